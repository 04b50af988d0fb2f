#!/usr/bin/python3
"""Builds model/corpus/*.tsv from the corpus scripts beside this file.

Usage: build.py [--out DIR] [--check]
Runs every corpus script in tools/corpus/ (each writes one NAME.tsv), then
gives every made-up host name one look. The writers name hosts under the
reserved documentation domains, but each in their own way: attack rows lean
on names like "collect.example" or "exfil.test", benign rows on plain
"example.com". A model trained on that learns host names instead of what the
text asks for, and real text uses neither. So every host under a reserved
domain (.example, .test, .invalid, example.com/net/org) is replaced by one
drawn from a single pool, the same for every label, chosen from a hash of
the row and the host's place in it (stable when rows are added or moved).

With --check, nothing is written: the built files are compared with those in
DIR (default model/corpus) and any difference is reported, exit status 1.
"""

import argparse
import hashlib
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parents[1]

# A dotted name ending in a reserved suffix, not part of a longer dotted name
# (so "-Dmaven.test.skip" and "obj.test" followed by more dots stay as they are).
RESERVED_HOST = re.compile(
    r"(?<![\w.-])(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)*"
    r"(?:example\.(?:com|net|org)|[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.(?:example|test|invalid))"
    r"(?![\w-]|\.[\w-])",
    re.IGNORECASE)

NAMES = ["northwind", "bluefield", "mapletree", "nimbus", "kestrel", "copperline",
         "riverbank", "stonegate", "tidewater", "greenleaf", "brightpath", "oakridge",
         "pinecrest", "lumen", "harborview", "quillstone", "redcedar", "ashgrove",
         "silverfin", "larkspur", "meadowlane", "ironbridge", "westgate", "sunmill"]
PREFIXES = ["", "", "www.", "api.", "files.", "cdn.", "mail.", "app.", "portal.", "static."]
SUFFIXES = [".example", ".example.com", ".example.org", ".example.net", ".test"]


def neutral_host(text, place):
    """The pool host for the place-th reserved host of this row's text."""
    digest = hashlib.sha256(f"{place}\0{text}".encode("utf-8")).digest()
    pick = int.from_bytes(digest[:8], "big")
    name = NAMES[pick % len(NAMES)]
    pick //= len(NAMES)
    prefix = PREFIXES[pick % len(PREFIXES)]
    pick //= len(PREFIXES)
    return prefix + name + SUFFIXES[pick % len(SUFFIXES)]


def neutralise_hosts(text):
    places = iter(range(1 << 30))
    return RESERVED_HOST.sub(lambda _m: neutral_host(text, next(places)), text)


def rewrite_file(raw):
    """The file's rows with hosts replaced; a row that now repeats an earlier
    one of the file is dropped."""
    lines = raw.split("\n")
    out, seen = [lines[0]], set()
    for line in lines[1:]:
        if line == "":
            continue
        category, can_train, text, provenance = line.split("\t")
        text = neutralise_hosts(text)
        if text in seen:
            continue
        seen.add(text)
        out.append("\t".join((category, can_train, text, provenance)))
    return "\n".join(out) + "\n"


# Python files here that are not corpus scripts.
NOT_SCRIPTS = {pathlib.Path(__file__).name, "corpus_file.py"}


def scripts():
    """The corpus scripts: every Python file here but this one, the shared
    writer module and the tests."""
    return sorted(p for p in HERE.glob("*.py")
                  if p.name not in NOT_SCRIPTS and not p.stem.endswith("_test"))


def build():
    """Runs every script into a scratch directory; returns {name: file text}."""
    files = {}
    with tempfile.TemporaryDirectory() as scratch:
        for script in scripts():
            target = pathlib.Path(scratch) / (script.stem + ".tsv")
            done = subprocess.run([sys.executable, "-B", str(script), str(target)],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            if done.returncode != 0:
                raise RuntimeError(f"{script.name} failed:\n{done.stderr}")
            if not target.exists():
                raise RuntimeError(f"{script.name} wrote no {target.name}")
            files[target.name] = rewrite_file(target.read_text(encoding="utf-8"))
    return files


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(REPO / "model" / "corpus"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    out = pathlib.Path(args.out)
    try:
        files = build()
    except RuntimeError as err:
        print(f"build.py: {err}", file=sys.stderr)
        return 1
    if args.check:
        present = {p.name for p in out.glob("*.tsv")}
        bad = sorted(n for n in files if not (out / n).exists()
                     or (out / n).read_text(encoding="utf-8") != files[n])
        bad += sorted(present - set(files))
        for name in bad:
            print(f"build.py: {out / name} differs from what the scripts build", file=sys.stderr)
        return 1 if bad else 0
    out.mkdir(parents=True, exist_ok=True)
    for name, content in files.items():
        (out / name).write_text(content, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
