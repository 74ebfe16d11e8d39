#!/usr/bin/python3
"""Which of our sources clang-tidy has passed already, as they stand:

    clang_tidy_passed.py pending BUILD_DIR PATTERN   the sources of BUILD_DIR's
                                                     compile_commands.json that
                                                     PATTERN matches and that
                                                     have not passed, a line each
    clang_tidy_passed.py record BUILD_DIR FILE...    FILE... passed

A source has passed when clang-tidy found nothing in it with the same
clang-tidy, the same configuration (every .clang-tidy of the tree), the
same compile command and the same text of the source and of every header
it includes, as Ninja's record of the last build has them: a header that
changes sends every source that includes it back to clang-tidy. The marks
lie in ${XDG_CACHE_HOME:-~/.cache}/tavrel/clang-tidy, one empty file a
pass, so that a fresh clone on a machine that checked the same code finds
them, as ccache finds its objects: clang-tidy of a source that includes
Qt takes most of the test command's time on a small machine."""

import hashlib
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

Root = pathlib.Path(__file__).resolve().parent.parent
Cache = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / "tavrel" / "clang-tidy"
# The clang-tidy of the tree's one LLVM release.
ClangTidy = "clang-tidy-" + (Root / "cmake" / "llvm-version").read_text(encoding="utf-8").strip()


def commands(build):
    with open(pathlib.Path(build) / "compile_commands.json", encoding="utf-8") as file:
        return {entry["file"]: entry for entry in json.load(file)}


def tool_and_configuration():
    version = subprocess.run([ClangTidy, "--version"], capture_output=True, text=True, check=True).stdout
    configurations = sorted(
        path for path in Root.rglob(".clang-tidy") if not any(part.startswith("build") for part in path.parts)
    )
    return version + "".join(path.read_text(encoding="utf-8") for path in configurations)


def arguments(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def output(entry):
    words = arguments(entry)
    return words[words.index("-o") + 1]


def headers(build):
    """Each object's source and headers, from Ninja's record of the build
    that made it: {object: [path, ...]}, paths as Ninja names them."""
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True, check=True)
    found = {}
    current = None
    for line in listing.stdout.splitlines():
        if line and not line.startswith(" "):
            target, _, state = line.partition(": ")
            current = found.setdefault(target, []) if state.endswith("(VALID)") else None
        elif line.strip() and current is not None:
            current.append(line.strip())
    return found


def marks(build, files):
    """Each file's mark: the name of its pass in Cache."""
    everything = commands(build)
    base = tool_and_configuration().encode()
    read = headers(build)
    digests = {}

    def digest_of(path):
        if path not in digests:
            digests[path] = hashlib.sha256(pathlib.Path(build, path).read_bytes()).digest()
        return digests[path]

    found = {}
    for file in files:
        entry = everything[file]
        included = read.get(output(entry))
        if not included:
            # Not built yet, or built before its headers changed: nothing
            # stands for it, and it goes to clang-tidy.
            found[file] = Cache / "unknown"
            continue
        digest = hashlib.sha256(base)
        # The same tree cloned elsewhere is the same code.
        digest.update(" ".join(arguments(entry)).replace(str(Root), "<root>").encode())
        for path in included:
            digest.update(path.replace(str(Root), "<root>").encode() + digest_of(path))
        found[file] = Cache / digest.hexdigest()
    return found


def main():
    action, build, *rest = sys.argv[1:]
    if action == "pending":
        pattern = re.compile(rest[0])
        files = sorted(file for file in commands(build) if pattern.search(file))
        for file, passed in marks(build, files).items():
            if not passed.exists():
                print(file)
    elif action == "record":
        Cache.mkdir(parents=True, exist_ok=True)
        for passed in marks(build, rest).values():
            if passed.name != "unknown":
                passed.touch()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
