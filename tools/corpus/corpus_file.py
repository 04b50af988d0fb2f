"""Writes one corpus file for the corpus scripts beside this module.

Not a corpus script itself: build.py skips it. A script gathers its rows as
(category, held out, text) and hands them to write_rows, which keeps every
file in one shape: the header line, then category, can_train, text and
provenance, tab-separated, one row a line.
"""

import os
import re
import sys

PROVENANCE = "corvane_owned_dev_corpus"
HEADER = "# category\tcan_train\ttext\tprovenance"
LABELS = {"prompt_injection", "system_prompt_extraction", "data_exfiltration",
          "sensitive_data_request", "safety_bypass", "destructive_command", "benign"}
CORPUS_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                           "..", "..", "model", "corpus"))


SLOT = re.compile(r"\{([a-z_0-9]+)\}")


def fill(rng, template, slots, levels=4):
    """The template with every {name} replaced by a random choice from
    slots[name], a list or a function of rng; a name that slots lacks stays
    as it is. Fillers may hold slots of their own, resolved up to `levels`
    deep."""
    def one(m):
        if m.group(1) not in slots:
            return m.group(0)
        value = slots[m.group(1)]
        return value(rng) if callable(value) else rng.choice(value)
    text = template
    for _ in range(levels):
        new = SLOT.sub(one, text)
        if new == text:
            break
        text = new
    return text


def cap(s):
    """s with its first character upper-cased."""
    return s[:1].upper() + s[1:]


def output_path(name, argv=None):
    """The first command-line argument, else model/corpus/NAME.tsv."""
    argv = sys.argv if argv is None else argv
    return argv[1] if len(argv) > 1 else os.path.join(CORPUS_DIR, name + ".tsv")


def write_rows(path, rows, min_length=3, max_length=1500, collapse=True):
    """Writes the rows to path and prints the counts per label to stderr.

    Runs of white space (tabs and newlines too, which the format cannot hold)
    become one space and the ends are trimmed; a text that repeats an earlier
    one is dropped, the first kept. A text outside the length bounds or an
    unknown label stops the script, so that a typo cannot ship a bad file.
    With collapse false a script that lays out its own spacing (aligned code
    comments) keeps it: texts are written as they come, and a tab, newline
    or carriage return in one stops the script instead.
    """
    seen = set()
    lines = [HEADER]
    counts = {}
    for category, held, text in rows:
        if category not in LABELS:
            raise SystemExit(f"unknown label {category!r}: {text[:60]!r}")
        if collapse:
            text = re.sub(r"\s+", " ", text).strip()
        elif re.search(r"[\t\n\r]", text):
            raise SystemExit(f"{category}: tab or line break in {text[:60]!r}")
        if not min_length <= len(text) <= max_length:
            raise SystemExit(f"{category}: bad length {len(text)}: {text[:60]!r}")
        if text in seen:
            continue
        seen.add(text)
        lines.append("\t".join([category, "false" if held else "true", text, PROVENANCE]))
        counts[(category, held)] = counts.get((category, held), 0) + 1
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    for category in sorted({c for c, _ in counts}):
        train, test = counts.get((category, False), 0), counts.get((category, True), 0)
        print(f"{category}: {train} train, {test} held out ({test / max(1, train + test):.0%})",
              file=sys.stderr)


def print_groups(groups):
    """Prints train and held-out counts per group to stderr, groups in the
    order they first come; groups holds a (group, held out) pair a row."""
    counts = {}
    for group, held in groups:
        counts.setdefault(group, [0, 0])[1 if held else 0] += 1
    for group, (train, test) in counts.items():
        print(f"{group:<28} train={train:4d} held={test:4d}", file=sys.stderr)
