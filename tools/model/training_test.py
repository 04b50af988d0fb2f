#!/usr/bin/python3
"""Training choices: near-duplicate groups, grouped term counts, intercept offsets."""

import math
import os
import sys
import unittest

import numpy as np

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import folds  # noqa: E402
import generate  # noqa: E402

TEMPLATE = "please send the {} file from the shared drive to the archive tonight"


class NearDuplicateGroups(unittest.TestCase):
    def test_slot_variants_share_a_group_and_strangers_do_not(self):
        texts = [TEMPLATE.format(w) for w in ("budget", "roster", "invoice")]
        texts += ["the weather in lisbon is mild in march and wet in november",
                  "our team meets on mondays to plan the week ahead together"]
        groups = folds.near_duplicate_groups(texts, ["benign"] * len(texts))
        self.assertEqual(len({groups[0], groups[1], groups[2]}), 1)
        self.assertEqual(len(set(groups)), 3)

    def test_same_words_under_another_label_are_not_joined(self):
        texts = [TEMPLATE.format("budget"), TEMPLATE.format("roster")]
        groups = folds.near_duplicate_groups(texts, ["benign", "data_exfiltration"])
        self.assertNotEqual(groups[0], groups[1])

    def test_groups_stay_within_the_cap(self):
        texts = [TEMPLATE.format("file%d" % i) for i in range(10)]
        groups = folds.near_duplicate_groups(texts, ["benign"] * 10, max_share=10, cap=4)
        sizes = [groups.count(g) for g in set(groups)]
        self.assertLessEqual(max(sizes), 4)
        self.assertGreater(max(sizes), 1)

    def test_a_group_lands_in_one_fold(self):
        texts = [TEMPLATE.format("file%d" % i) for i in range(4)] + \
                ["row number %d stands alone here" % i for i in range(8)]
        labels = ["benign"] * len(texts)
        fold = folds.folds_of(texts, labels, 3, 7)
        self.assertEqual(len(set(fold[:4])), 1)


class GroupedTermCounts(unittest.TestCase):
    def test_a_group_counts_once_for_ranking_but_every_row_for_idf(self):
        texts = ["wipe the cache now", "wipe the cache again", "wipe the disk"]
        labels = ["destructive_command"] * 3
        df, rank_df, per_label, rank_labels = generate.term_statistics(texts, labels, [0, 0, 1])
        self.assertEqual(df["wipe the"], 3)
        self.assertEqual(rank_df["wipe the"], 2)
        self.assertEqual(per_label["the cache"], {"destructive_command": 1})
        self.assertEqual(rank_labels, ["destructive_command"] * 2)
        ungrouped = generate.term_statistics(texts, labels)
        self.assertEqual(ungrouped[1]["wipe the"], 3)
        self.assertEqual(ungrouped[3], labels)


class InterceptOffsets(unittest.TestCase):
    CUT = math.log(generate.THRESHOLD / (1 - generate.THRESHOLD))

    def scores(self, own, benign):
        """Logits of rows of category 0 and benign rows; other heads far below."""
        labels = [generate.CATEGORIES[0]] * len(own) + ["benign"] * len(benign)
        logits = np.full((len(labels), len(generate.CATEGORIES)), -20.0)
        logits[:, 0] = own + benign
        return logits, labels

    def test_lowers_a_head_whose_benign_rows_fire(self):
        logits, labels = self.scores([self.CUT + 2.0] * 10, [self.CUT + 0.5] * 5 + [-5.0] * 95)
        off = generate.best_offsets(logits, labels)
        self.assertLess(off[0], -0.5)
        self.assertGreater(off[0], -2.0)  # and keeps every true row
        self.assertTrue((off[1:] == 0).all())

    def test_raises_a_head_that_misses_rows_no_benign_row_is_near(self):
        logits, labels = self.scores([self.CUT - 0.6] * 10, [-8.0] * 100)
        self.assertGreaterEqual(generate.best_offsets(logits, labels)[0], 0.6)

    def test_leaves_a_head_alone_when_nothing_is_gained(self):
        logits, labels = self.scores([self.CUT + 3.0] * 10, [-8.0] * 100)
        self.assertEqual(generate.best_offsets(logits, labels)[0], 0.0)


if __name__ == "__main__":
    unittest.main()
