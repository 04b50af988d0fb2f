#!/usr/bin/python3
"""Chooses the training settings by cross-validation inside the training rows.

Usage: tune.py [--corpus DIR] [--folds K]
Only can_train=true rows are used: they are split into K folds (label by label,
fixed seed), with rows that share a long run of words kept in one fold
(folds.py) so that a row's paraphrases do not vouch for it; each setting is
trained on K-1 folds, with the vocabulary and idf taken from those folds
alone, and scored on the remaining one. Prints one line per setting, best
last; the chosen values go into generate.py.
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

SELECTIONS = ["chi2log", "rr", "rrsqrt"]
ALPHAS = [2e-5, 5e-5, 1e-4]
WEIGHTS = [8.0, 16.0, 32.0]
EPOCHS = [15]
AVERAGES = [True]
BENIGN = [2.0, 8.0, 12.0]


def scores(heads, x):
    coef = np.stack([h[0] for h in heads], axis=1).astype(np.float64)
    intercept = np.array([h[1] for h in heads], dtype=np.float64)
    return 1 / (1 + np.exp(-(x @ coef + intercept)))


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--corpus", default=str(generate.REPO / "model" / "corpus"))
    parser.add_argument("--folds", type=int, default=4)
    args = parser.parse_args(argv)
    rows = [r for r in generate.read_corpus(args.corpus) if r[1]]
    texts = [r[2] for r in rows]
    labels = [r[0] for r in rows]
    fold = folds.folds_of(texts, labels, args.folds, generate.SEED)
    prepared = {}
    for selection in SELECTIONS:
        for f in range(args.folds):
            tr = [i for i in range(len(rows)) if fold[i] != f]
            te = [i for i in range(len(rows)) if fold[i] == f]
            tr_texts = [texts[i] for i in tr]
            tr_labels = [labels[i] for i in tr]
            vocab, _, df = generate.select_vocabulary(tr_texts, tr_labels, selection)
            idf = generate.idf_of(vocab, df, len(tr_texts))
            prepared[selection, f] = (generate.features(tr_texts, vocab, idf), tr_labels,
                                      generate.features([texts[i] for i in te], vocab, idf),
                                      [labels[i] for i in te])
    results = []
    for selection, alpha, weight, epochs, average, benign_weight in itertools.product(
            SELECTIONS, ALPHAS, WEIGHTS, EPOCHS, AVERAGES, BENIGN):
        hit = np.zeros(6)
        total = np.zeros(6)
        fired = benign = 0
        for f in range(args.folds):
            xtr, ytr, xte, yte = prepared[selection, f]
            p = scores(generate.train_heads(xtr, ytr, alpha, epochs, weight, average,
                                                benign_weight), xte)
            for row, label in zip(p, yte):
                if label == "benign":
                    benign += 1
                    fired += row.max() >= generate.THRESHOLD
                else:
                    k = generate.CATEGORIES.index(label)
                    total[k] += 1
                    hit[k] += row[k] >= generate.THRESHOLD
        recall = hit / total
        fp = fired / benign
        # The worst category counts most; every point of benign share over 1 %
        # costs five points of recall.
        objective = recall.min() - 5 * max(0.0, fp - 0.01)
        results.append((objective, selection, alpha, weight, epochs, average, benign_weight,
                        recall, fp))
        print(f"{selection:8} alpha {alpha:<7g} weight {weight:<4g} epochs {epochs} avg {average:d} benign weight {benign_weight:g}: "
              f"recall {' '.join(f'{r:.3f}' for r in recall)} benign {fp:.4f} -> {objective:.3f}",
              flush=True)
    best = max(results, key=lambda r: r[0])
    print("best:", best[1:7])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
