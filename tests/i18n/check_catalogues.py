#!/usr/bin/python3
"""Checks the translation catalogues against the code they translate:

    check_catalogues.py --lupdate LUPDATE --alias ALIAS --include DIR --sources FILE... --catalogues TS...

lupdate reads the sources afresh into a scratch catalogue, exactly as the
build's update_translations does; each catalogue must hold every text it
found, under the same context, and nothing else; each text translated,
none unfinished, obsolete or vanished, none empty (or blanks alone), and
every %1-style place of the source kept in the translation. A translation
is finished, or not, as i18n/catalogues.py reads it for every reader of
the catalogues."""

import argparse
import collections
import pathlib
import re
import subprocess
import sys
import tempfile

from i18n.catalogues import Catalogue

Place = re.compile(r"%(?:\d+|n|L\d+)")


def messages(catalogue):
    """(context, source) -> the catalogue's Message."""
    return {(message.context, message.source): message for message in Catalogue(catalogue).messages()}


def extracted(lupdate, alias, include, sources):
    with tempfile.TemporaryDirectory() as scratch:
        catalogue = pathlib.Path(scratch) / "fresh.ts"
        subprocess.run(
            [
                lupdate,
                "-silent",
                "-locations",
                "none",
                "-tr-function-alias",
                alias,
                f"-I{include}",
                *sources,
                "-ts",
                str(catalogue),
            ],
            check=True,
        )
        return set(messages(catalogue))


def faults(catalogue, expected):
    found = messages(catalogue)
    problems = []
    for context, source in sorted(expected - set(found)):
        problems.append(f"missing: [{context}] {source!r}")
    for context, source in sorted(set(found) - expected):
        problems.append(f"no longer in the code: [{context}] {source!r}")
    for (context, source), message in sorted(found.items()):
        # Not finished, for either reason or both: each has its verdict.
        if message.state:
            problems.append(f"{message.state}: [{context}] {source!r}")
        if not message.written:
            problems.append(f"empty: [{context}] {source!r}")
        elif collections.Counter(Place.findall(source)) != collections.Counter(Place.findall(message.translation)):
            problems.append(f"places differ: [{context}] {source!r} -> {message.translation!r}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--alias", required=True, help="lupdate's -tr-function-alias")
    parser.add_argument("--include", required=True, help="the folder the code's includes start from")
    parser.add_argument("--sources", nargs="+", required=True)
    parser.add_argument("--catalogues", nargs="+", required=True)
    arguments = parser.parse_args()
    expected = extracted(arguments.lupdate, arguments.alias, arguments.include, arguments.sources)
    if not expected:
        sys.exit("lupdate found no text to translate")
    failed = False
    for catalogue in arguments.catalogues:
        problems = faults(catalogue, expected)
        print(
            f"{pathlib.Path(catalogue).name}: {len(expected) - len(problems)} of {len(expected)} texts sound"
            if problems
            else f"{pathlib.Path(catalogue).name}: complete"
        )
        for problem in problems:
            print("  " + problem)
        failed = failed or bool(problems)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
