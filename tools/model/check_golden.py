#!/usr/bin/python3
"""Checks that the golden probabilities agree with a float32 evaluation of the model.

Usage: check_golden.py MODEL.onnx GOLDEN.jsonl. Exits 1 on any disagreement.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import evaluate  # noqa: E402

# The golden values were made by this same evaluation; only a change of the
# model, the file or the evaluation moves them by more than rounding.
TOLERANCE = 1e-7


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    scorer = evaluate.ModelScorer(argv[0])
    faults = 0
    lines = 0
    with open(argv[1], encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            lines += 1
            row = json.loads(line)
            want = row["probabilities"]
            got = [float(v) for v in scorer.probabilities(row["text"])]
            if len(want) != 6 or any(abs(a - b) > TOLERANCE for a, b in zip(want, got)):
                faults += 1
                print(f"check_golden: line {number} {row['text'][:40]!r}: file {want}, model {got}")
    if lines == 0:
        print("check_golden: empty golden file")
        return 1
    print("check_golden:", "ok" if not faults else f"{faults} lines disagree")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
