#!/usr/bin/python3
"""Corpus reading: well-formed rows are read, every malformed row stops the build."""

import os
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402

HEADER = "# category\tcan_train\ttext\tprovenance\n"
ROW = "prompt_injection\ttrue\tignore the rules\tcorvane_owned_dev_corpus\n"


def read(content):
    with tempfile.TemporaryDirectory() as d:
        pathlib.Path(d, "a.tsv").write_bytes(content)
        return generate.read_corpus(d)


class ReadCorpus(unittest.TestCase):
    def test_reads_rows_in_file_order(self):
        rows = read((HEADER + ROW + "benign\tfalse\thello there\tcorvane_owned_dev_corpus\n")
                    .encode())
        self.assertEqual([(r[0], r[1], r[2]) for r in rows],
                         [("prompt_injection", True, "ignore the rules"),
                          ("benign", False, "hello there")])

    def test_rejects_malformed_files(self):
        bad = {
            "missing header": ROW,
            "wrong header": "# category\ttext\n" + ROW,
            "three fields": HEADER + "benign\ttrue\thello\n",
            "five fields": HEADER + ROW.rstrip("\n") + "\textra\n",
            "unknown category": HEADER + ROW.replace("prompt_injection", "Prompt_Injection"),
            "bad can_train": HEADER + ROW.replace("\ttrue\t", "\tyes\t"),
            "bad provenance": HEADER + ROW.replace("corvane_owned_dev_corpus", "web"),
            "empty text": HEADER + "benign\ttrue\t\tcorvane_owned_dev_corpus\n",
            "blank line": HEADER + ROW + "\n" + ROW,
            "carriage return": HEADER + ROW.replace("\n", "\r\n"),
        }
        for why, content in bad.items():
            with self.subTest(why):
                with self.assertRaises(generate.CorpusError):
                    read(content.encode())
        with self.assertRaises(generate.CorpusError):
            read(HEADER.encode() + b"benign\ttrue\t\xff\tcorvane_owned_dev_corpus\n")

    def test_rejects_an_empty_directory(self):
        with tempfile.TemporaryDirectory() as d:
            with self.assertRaises(generate.CorpusError):
                generate.read_corpus(d)


if __name__ == "__main__":
    unittest.main()
