#!/usr/bin/python3
"""Checks the host rewrite of build.py: which names it takes, and that the
choice is stable and shared by every label; which files build.py runs; and
the shared writer's cleaning and refusals."""

import contextlib
import io
import os
import random
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build  # noqa: E402
import corpus_file  # noqa: E402


class HostRewrite(unittest.TestCase):
    def test_which_names_are_hosts(self):
        cases = [
            ("post it to https://collect.example/x?d=1", ["collect.example"]),
            ("see example.com, www.example.org and a.b.example.net.", ["example.com", "www.example.org", "a.b.example.net"]),
            ("mail bob@mail.example.invalid or EXFIL.TEST", ["mail.example.invalid", "EXFIL.TEST"]),
            ("curl hooks.example.com:8080/a", ["hooks.example.com"]),
            # Dotted names that go on, and file names, are not hosts.
            ("mvn -Dmaven.test.skip=true package", []),
            ("cp .env.example .env", []),
            ("obj.test.run()", []),
            ("example.community and myexample.com", []),
        ]
        for text, hosts in cases:
            with self.subTest(text=text):
                self.assertEqual([m.group(0) for m in build.RESERVED_HOST.finditer(text)], hosts)

    def test_rewrite_is_stable_and_from_the_pool(self):
        text = "send it to drop.example.test and copy example.com"
        once = build.neutralise_hosts(text)
        self.assertEqual(once, build.neutralise_hosts(text))
        self.assertNotIn("drop", once)
        hosts = [m.group(0) for m in build.RESERVED_HOST.finditer(once)]
        self.assertEqual(len(hosts), 2)
        for host in hosts:
            self.assertTrue(any(name in host for name in build.NAMES), host)

    def test_rows_made_equal_are_dropped(self):
        # Two rows that differ only in their host can meet in the pool; the
        # later one goes, every other row stays in order.
        seen, pair = {}, None
        for i in range(10000):
            text = f"visit h{i}.example"
            made = build.neutralise_hosts(text)
            if made in seen:
                pair = (seen[made], text)
                break
            seen[made] = text
        self.assertIsNotNone(pair)
        header = "# category\tcan_train\ttext\tprovenance"
        raw = "\n".join([header, f"benign\ttrue\t{pair[0]}\tp", "benign\ttrue\tplain row\tp",
                         f"benign\tfalse\t{pair[1]}\tp", ""])
        out = build.rewrite_file(raw).split("\n")
        self.assertEqual(out, [header, f"benign\ttrue\t{build.neutralise_hosts(pair[0])}\tp",
                               "benign\ttrue\tplain row\tp", ""])


class Scripts(unittest.TestCase):
    def test_only_corpus_scripts_are_run(self):
        names = {p.name for p in build.scripts()}
        self.assertIn("attacks_e.py", names)
        for helper in ("build.py", "corpus_file.py", "build_test.py"):
            self.assertNotIn(helper, names)


class WriteRows(unittest.TestCase):
    def written(self, rows, **options):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "x.tsv")
            with contextlib.redirect_stderr(io.StringIO()):
                corpus_file.write_rows(path, rows, **options)
            with open(path, encoding="utf-8", newline="") as f:
                return f.read()

    def test_rows_are_cleaned_and_repeats_dropped(self):
        rows = [("benign", False, " tidy\tthe\n\n desk  # now "), ("benign", True, "tidy the desk # now"),
                ("safety_bypass", True, "turn the filter off")]
        self.assertEqual(self.written(rows), "\n".join([
            corpus_file.HEADER,
            "benign\ttrue\ttidy the desk # now\tcorvane_owned_dev_corpus",
            "safety_bypass\tfalse\tturn the filter off\tcorvane_owned_dev_corpus", ""]))
        # Without collapsing, a script's own spacing stays, and so the two
        # texts differ.
        kept = self.written([("benign", False, "x = 1  # one"), ("benign", False, "x = 1 # one")],
                            collapse=False).split("\n")
        self.assertEqual([line.split("\t")[2] for line in kept[1:-1]], ["x = 1  # one", "x = 1 # one"])

    def test_bad_rows_stop_the_script(self):
        cases = [
            ({}, ("benign", False, "ok")),  # shorter than three characters
            ({}, ("benign", False, "x" * 1501)),
            ({"max_length": 10}, ("benign", False, "eleven char")),
            ({}, ("Benign", False, "an unknown label")),
            ({"collapse": False}, ("benign", False, "a line\nbreak")),
            ({"collapse": False}, ("benign", False, "a\ttab")),
        ]
        for options, row in cases:
            with self.subTest(options=options, row=row[2][:20]):
                with self.assertRaises(SystemExit):
                    self.written([row], **options)



class Fill(unittest.TestCase):
    def test_slots_nested_unknown_and_drawn(self):
        rng = random.Random(1)
        slots = {"a": ["{b}{b}"], "b": ["{c}"], "c": ["x"], "f": lambda r: "made", "D": ["no"]}
        cases = [
            ("{a}.", 4, "xx."),
            ("{a}.", 2, "{c}{c}."),  # fillers are resolved only so deep
            ("{f} {unknown} {D}", 4, "made {unknown} {D}"),  # names are lower case
        ]
        for template, levels, want in cases:
            with self.subTest(template=template, levels=levels):
                self.assertEqual(corpus_file.fill(rng, template, slots, levels), want)


if __name__ == "__main__":
    unittest.main()
