"""Writes a table of scripts/bench into docs/performance.md in place of the
last run's, and prints it as well:

    TABLE | /usr/bin/python3 bench/record.py NAME docs/performance.md

The lines between "<!-- scripts/bench: NAME -->" and the next
"<!-- end -->" become the table read from standard input, in a text fence,
each line without the blanks at its end; the rest of the file stays byte
for byte as it was. Where the file has no such block, or has it twice, or
standard input holds no table, the file is left alone and the command
fails, after printing what it read, so that a run's figures are never lost.
"""

import argparse
import pathlib
import sys

End = "<!-- end -->"


def begin(name):
    """The line that opens the block of the table named name."""
    return f"<!-- scripts/bench: {name} -->"


class BlockError(Exception):
    """The document has no single block to write the table in."""


def replaced(document, name, table):
    """The document with the block named name holding table instead."""
    lines = document.splitlines(keepends=True)
    starts = [i for i, line in enumerate(lines) if line.rstrip("\r\n") == begin(name)]
    if len(starts) != 1:
        raise BlockError(f"{len(starts)} lines {begin(name)!r}, not one")
    start = starts[0]
    ends = [i for i in range(start + 1, len(lines)) if lines[i].rstrip("\r\n") == End]
    if not ends:
        raise BlockError(f"no line {End!r} after {begin(name)!r}")
    if not table.strip():
        raise BlockError("no table to write")
    fenced = ["```text\n"] + [line.rstrip() + "\n" for line in table.strip("\n").split("\n")] + ["```\n"]
    return "".join(lines[: start + 1] + fenced + lines[ends[0] :])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("name", help="the block's name, as in its opening line")
    parser.add_argument("document", type=pathlib.Path, help="the Markdown file that holds the block")
    arguments = parser.parse_args()
    table = sys.stdin.read()
    sys.stdout.write(table)
    sys.stdout.flush()
    # newline="" keeps the file's own line ends, so that only the block changes.
    with arguments.document.open(encoding="utf-8", newline="") as file:
        document = file.read()
    try:
        written = replaced(document, arguments.name, table)
    except BlockError as error:
        sys.exit(f"{parser.prog}: {arguments.document}: {error}")
    with arguments.document.open("w", encoding="utf-8", newline="") as file:
        file.write(written)


if __name__ == "__main__":
    main()
