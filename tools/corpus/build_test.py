#!/usr/bin/python3
"""Checks the host rewrite of build.py: which names it takes, and that the
choice is stable and shared by every label."""

import os
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build  # noqa: E402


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

if __name__ == "__main__":
    unittest.main()
