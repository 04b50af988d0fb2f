#!/usr/bin/python3
"""Regenerates the model from the committed corpus into a temporary directory
and checks that the result is byte-identical to the committed model files.

Usage: check_reproducible.py. Exits 1 when a file differs.
"""

import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parents[1]
FILES = ["classifier.onnx", "golden.jsonl", "REPORT.md"]


def main():
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([sys.executable, "-B", str(HERE / "generate.py"), "--out", out],
                             stdout=subprocess.DEVNULL)
        if run.returncode != 0:
            print("check_reproducible: generate.py failed")
            return 1
        differ = [name for name in FILES
                  if (pathlib.Path(out) / name).read_bytes()
                  != (REPO / "model" / name).read_bytes()]
    for name in differ:
        print(f"check_reproducible: model/{name} differs from a fresh build of the corpus")
    print("check_reproducible:", "ok" if not differ else "stale or non-deterministic model")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
