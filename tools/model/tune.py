#!/usr/bin/python3
"""Chooses the training settings by cross-validation inside the training rows.

Usage: tune.py [--corpus DIR] [--folds K] [--files A.tsv,B.tsv]
Only can_train=true rows are used: they are split into K folds (label by label,
fixed seed), with rows that share a long run of words kept in one fold
(folds.py) so that a row's paraphrases do not vouch for it; each setting is
trained on K-1 folds, with the vocabulary and idf taken from those folds
alone, and scored on the remaining one. Prints one line per setting, best
last; the chosen values go into generate.py.

With --files, the training rows of the named corpus files are scored by
heads trained on those of the other files alone, a rough view of how the
settings carry over to text written elsewhere. Only the named rows are
scored (a single file rarely holds every label, so heads cannot be trained
on it), and without offsets, since no out-of-fold scores exist to choose
them from.
"""

import argparse
import itertools
import os
import sys

import numpy as np

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import folds  # noqa: E402
import generate  # noqa: E402

# (ranking method, rank over near-duplicate groups)
SELECTIONS = [("chi2log", False), ("rr", False), ("rrsqrt", False), ("rrsqrt", True)]
ALPHAS = [1e-5, 2e-5, 5e-5]
WEIGHTS = [8.0, 16.0, 24.0]
EPOCHS = [15]
AVERAGES = [True]
BENIGN = [4.0, 8.0, 16.0]


def rates(logits, labels):
    """Recall per category present among the labels (categories without rows
    are left out), and the benign share that fires (0 without benign rows)."""
    cut = np.log(generate.THRESHOLD / (1 - generate.THRESHOLD))
    labels = np.array(labels)
    recall = [float((logits[labels == name, k] >= cut).mean())
              for k, name in enumerate(generate.CATEGORIES) if (labels == name).any()]
    benign = labels == "benign"
    fired = float((logits[benign].max(axis=1) >= cut).mean()) if benign.any() else 0.0
    return recall, fired


def with_offsets(logits, labels, fold):
    """The scores after the intercept calibration generate.py applies, each
    fold's offsets chosen on the other folds' scores alone."""
    out = np.array(logits)
    labels = np.array(labels)
    for f in sorted(set(fold)):
        inside = fold == f
        out[inside] += generate.best_offsets(logits[~inside], list(labels[~inside]))
    return out


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--corpus", default=str(generate.REPO / "model" / "corpus"))
    parser.add_argument("--folds", type=int, default=4)
    parser.add_argument("--files", default="")
    args = parser.parse_args(argv)
    rows = [r for r in generate.read_corpus(args.corpus) if r[1]]
    texts = [r[2] for r in rows]
    labels = [r[0] for r in rows]
    groups = folds.near_duplicate_groups(texts, labels)
    if args.files:
        named = set(args.files.split(","))
        fold = np.array([0 if r[3].split(":")[0] in named else 1 for r in rows])
        scored_folds = [0]
    else:
        fold = folds.folds_of(texts, labels, args.folds, generate.SEED, groups)
        scored_folds = list(range(args.folds))
    scored = np.isin(fold, scored_folds)
    scored_labels = [label for label, keep in zip(labels, scored) if keep]
    prepared = {}
    for selection, grouped in SELECTIONS:
        for f in scored_folds:
            tr = [i for i in range(len(rows)) if fold[i] != f]
            te = [i for i in range(len(rows)) if fold[i] == f]
            tr_texts = [texts[i] for i in tr]
            tr_labels = [labels[i] for i in tr]
            vocab, _, df = generate.select_vocabulary(
                tr_texts, tr_labels, selection, [groups[i] for i in tr] if grouped else None)
            idf = generate.idf_of(vocab, df, len(tr_texts))
            prepared[selection, grouped, f] = (
                generate.features(tr_texts, vocab, idf), tr_labels,
                generate.features([texts[i] for i in te], vocab, idf), te)
    results = []
    for (selection, grouped), alpha, weight, epochs, average, benign_weight in itertools.product(
            SELECTIONS, ALPHAS, WEIGHTS, EPOCHS, AVERAGES, BENIGN):
        logits = np.zeros((len(rows), len(generate.CATEGORIES)))
        for f in scored_folds:
            xtr, ytr, xte, te = prepared[selection, grouped, f]
            heads = generate.train_heads(xtr, ytr, alpha, epochs, weight, average, benign_weight)
            logits[te] = generate.head_scores(heads, xte)
        line = f"{selection:8} grouped {grouped:d} alpha {alpha:<7g} weight {weight:<4g} " \
               f"epochs {epochs} avg {average:d} benign weight {benign_weight:g}:"
        logits = logits[scored]
        calibrated = logits if args.files else with_offsets(logits, labels, fold)
        for name, scores in (("raw", logits), ("offsets", calibrated)):
            recall, fired = rates(scores, scored_labels)
            line += (f" {name} recall {' '.join(f'{r:.3f}' for r in recall)}"
                     f" benign {fired:.4f} -> {generate.objective(recall, fired):.3f}")
        # Settings are compared as generate.py uses them: with the offsets.
        value = generate.objective(*rates(calibrated, scored_labels))
        results.append((value, selection, grouped, alpha, weight, epochs, average,
                        benign_weight))
        print(line, flush=True)
    best = max(results, key=lambda r: r[0])
    print("best:", best[1:])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
