"""Cross-validation folds over training rows that keep paraphrases together.

Rows of one label that share a rare run of words are near-duplicates (slot
variants of one template, or one row wrapped in different carriers); they go
into the same fold, so a row's own variants never vouch for it. Groups are
capped in size: unchecked, chaining through shared carrier text joins most
of a category into one component and leaves a fold without it.
"""

import numpy as np

import evaluate

SHINGLE = 6      # words in a shared run
MAX_SHARE = 4    # a run found in more rows than this is boilerplate, not kinship
GROUP_CAP = 60   # rows in one group at most


def near_duplicate_groups(texts, labels, shingle=SHINGLE, max_share=MAX_SHARE,
                          cap=GROUP_CAP):
    """Group number per row. Runs are joined rarest first, and two groups are
    joined only while the result stays within `cap` rows."""
    parent = list(range(len(texts)))
    size = [1] * len(texts)

    def find(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    owners = {}
    for i, text in enumerate(texts):
        toks = evaluate.tokens(text.lower())
        for j in range(len(toks) - shingle + 1):
            owners.setdefault((labels[i],) + tuple(toks[j:j + shingle]), []).append(i)
    shared = [rows for rows in owners.values() if 1 < len(rows) <= max_share]
    # Rarest runs first: they are the strongest sign of kinship. The sort is
    # stable, so the order among equals is the order rows were read in.
    shared.sort(key=len)
    for rows in shared:
        for i in rows[1:]:
            a, b = find(i), find(rows[0])
            if a != b and size[a] + size[b] <= cap:
                parent[a] = b
                size[b] += size[a]
    return [find(i) for i in range(len(texts))]


def folds_of(texts, labels, k, seed, groups=None):
    """Fold number per row: whole groups (near_duplicate_groups unless
    given), spread over the folds label by label, largest group first into
    the emptiest fold."""
    if groups is None:
        groups = near_duplicate_groups(texts, labels)
    count = {}
    for g in groups:
        count[g] = count.get(g, 0) + 1
    rng = np.random.RandomState(seed)
    fold = np.zeros(len(labels), dtype=int)
    for name in sorted(set(labels)):
        members = sorted({groups[i] for i, label in enumerate(labels) if label == name})
        rng.shuffle(members)  # ties in size break at random
        sizes = np.zeros(k)
        place = {}
        for g in sorted(members, key=lambda g: -count[g]):
            place[g] = int(np.argmin(sizes))
            sizes[place[g]] += count[g]
        for i, label in enumerate(labels):
            if label == name:
                fold[i] = place[groups[i]]
    return fold
