"""Writes what the tests expect as the C++ headers the C++ tests and the
benchmark include, from tests/data/, where it is written once for the C++
and the Python tests alike:

    python3 -B -m tests.expected.headers GENERATED HEADER...

from the project's root writes each HEADER, one of the four below, under
the folder GENERATED, which the build puts on the include path
(cmake/ExpectedHeaders.cmake):

- tests/shown.hpp: what the windows must show (tavrel::shown), the types of
  its tables in tests/shown_types.hpp;
- tests/cases.hpp: the cases of the Calculate command that the page's and
  the window's tests share (tavrel::cases; tests/case_types.hpp);
- tests/language_choice.hpp: which catalogue speaks the languages a user
  asks for (tavrel::language_choice);
- bench/engine_cases.hpp: the cases the benchmark times (tavrel::bench;
  bench/engine_case.hpp).

It reads the files through the Python tests' own readers (shown, cases and
language_choice of this package), so that the tests of both languages take
the same texts and rows in the same way. A header is written only where it
changes, so that a change elsewhere in the files rebuilds nothing."""

import pathlib
import sys

from tests.expected import cases, language_choice, shown

Preamble = """#pragma once

// {what}.
// Written by tests/expected/headers.py at build time from
// tests/data/{source}; edit that, not this.
"""


def literal(text):
    """text as a C++ string literal, its UTF-8 as it is: a raw one where it
    holds a quotation mark, a backslash or a trigraph's "??", as clang-tidy
    asks, unless it holds a control character, which only an escape says."""
    if all(ord(character) >= 0x20 and ord(character) != 0x7F for character in text):
        if any(mark in text for mark in ('"', "\\", "??")):
            delimiter = ""
            while f'){delimiter}"' in text:
                delimiter += "*"
            return f'R"{delimiter}({text}){delimiter}"'
        return f'"{text}"'
    out = []
    for index, character in enumerate(text):
        if character in '"\\':
            out.append("\\" + character)
        elif ord(character) < 0x20 or ord(character) == 0x7F:
            out.append(f"\\{ord(character):03o}")
        elif character == "?" and index > 0 and text[index - 1] == "?":
            out.append("\\?")  # no trigraph
        else:
            out.append(character)
    return '"' + "".join(out) + '"'


def named(table):
    """A table of Named rows from (name, text) pairs."""
    return "".join(f"    Named{{{literal(name)}, {literal(text)}}},\n" for name, text in table)


def strings(items):
    return "std::to_array<std::string_view>({" + ", ".join(literal(item) for item in items) + "})"


def shown_header():
    languages = "".join(
        "    InLanguage{" + ", ".join(f".{field} = {literal(row[field])}" for field in shown.LanguageTexts) + "},\n"
        for row in shown.Languages.values()
    )
    return (
        Preamble.format(what="What the windows must show, for the C++ tests", source="shown.json")
        + """
#include "tests/shown_types.hpp"

#include <array>
#include <string_view>

namespace tavrel::shown {

// The windows' titles and the "Error" box's.
"""
        + f"inline constexpr std::string_view MainTitle = {literal(shown.MainTitle)};\n"
        + f"inline constexpr std::string_view HelpTitle = {literal(shown.HelpTitle)};\n"
        + f"inline constexpr std::string_view ErrorTitle = {literal(shown.ErrorTitle)};\n"
        + "\n// The main window's captions and buttons, by the design's names.\n"
        + f"inline constexpr std::array Captions{{\n{named(shown.Captions.items())}}};\n"
        + f"inline constexpr std::array Buttons{{\n{named(shown.Buttons.items())}}};\n"
        + "\n// What a screen reader says for each entry control, by its name.\n"
        + "inline constexpr std::array AccessibleNames{\n"
        + named((name, shown.AccessibleNames[name]) for name in shown.Entries)
        + "};\n"
        + "\n// The message of each kind of failure, by the engine's name for the kind.\n"
        + f"inline constexpr std::array Messages{{\n{named(shown.Messages.items())}}};\n"
        + "\n// The lists' items, in their order: both scale lists, then the item that\n"
        + "// only the target scale list offers after them; both unit lists.\n"
        + f"inline constexpr auto Scales = {strings(shown.Scales)};\n"
        + f"inline constexpr std::string_view FindScale = {literal(shown.FindScale)};\n"
        + f"inline constexpr auto Units = {strings(shown.Units)};\n"
        + "\n// The six entry controls as the window opens, by their names, in the window's order.\n"
        + f"inline constexpr std::array Started{{\n{named(shown.Started.items())}}};\n"
        + "\n// The help window: its headings and instructions in their order, each by\n"
        + "// the design's name, and its button.\n"
        + f"inline constexpr std::array Help{{\n{named(shown.Help)}}};\n"
        + f"inline constexpr auto HelpHeadings = {strings(shown.HelpHeadings)};\n"
        + f"inline constexpr std::string_view Close = {literal(shown.Close)};\n"
        + "\n// The same few texts in each language the windows are tried in: English as\n"
        + "// above, the others as their translators wrote them.\n"
        + f"inline constexpr std::array Languages{{\n{languages}}};\n"
        + "\n} // namespace tavrel::shown\n"
    )


def shared_case(case):
    entries = ", ".join(f"Named{{{literal(name)}, {literal(text)}}}" for name, text in cases.entries(case).items())
    kind, first, second = case.expected
    outcome = "Writes" if kind == "writes" else "Fails"
    return f"    Case{{{literal(case.name)}, {{{{{entries}}}}}, {outcome}{{{literal(first)}, {literal(second)}}}}},\n"


def cases_header():
    def table(name, rows):
        return f"inline constexpr std::array {name}{{\n" + "".join(shared_case(case) for case in rows) + "};\n"

    return (
        Preamble.format(what="The cases of the Calculate command that the C++ tests share", source="cases.json")
        + """
#include "tests/case_types.hpp"

#include <array>

namespace tavrel::cases {

using shown::Named;

"""
        + "// Conversions of a dimension from one scale and unit to another.\n"
        + table("Conversions", cases.Conversions)
        + "\n// Scales found from two dimensions.\n"
        + table("FoundScales", cases.FoundScales)
        + "\n// Failures, each the first of its run.\n"
        + table("Failures", cases.Failures)
        + "\n} // namespace tavrel::cases\n"
    )


def language_choice_header():
    # A row's languages as one text, separated by commas, which no language
    # tag holds: a table of constant rows of as many texts as each asks.
    rows = "".join(
        f"    LanguageChoice{{{literal(','.join(row.asked))}, {literal(row.speaks)}}},\n"
        for row in language_choice.Rows
    )
    return (
        Preamble.format(what="Which catalogue speaks the languages a user asks for", source="language_choice.json")
        + """
#include <array>
#include <string_view>

namespace tavrel::language_choice {

// The languages asked for, most wanted first and separated by commas, and
// the catalogue that speaks them ("en" for English, which has none).
struct LanguageChoice {
    std::string_view asked;
    std::string_view speaks;
};

inline constexpr std::array Rows{
"""
        + rows
        + "};\n\n} // namespace tavrel::language_choice\n"
    )


def bench_case(case):
    # NamedEntries spells each control's name with a small first letter.
    entries = ", ".join(f".{name[0].lower()}{name[1:]} = {literal(text)}" for name, text in cases.entries(case).items())
    kind, first, second = case.expected
    control, result = (first, second) if kind == "writes" else (second, shown.Messages[first])
    return (
        f"    EngineCase{{{literal(case.name)}, NamedEntries{{{entries}}}, Control::{control}, {literal(result)}}},\n"
    )


def bench_header():
    return (
        Preamble.format(what="The cases the benchmark times", source="cases.json, its benchmarked rows")
        + """
#include "bench/engine_case.hpp"

#include <array>

namespace tavrel::bench {

inline constexpr std::array EngineCases{
"""
        + "".join(bench_case(case) for case in cases.Benchmarked)
        + "};\n\n} // namespace tavrel::bench\n"
    )


Headers = {
    "tests/shown.hpp": shown_header,
    "tests/cases.hpp": cases_header,
    "tests/language_choice.hpp": language_choice_header,
    "bench/engine_cases.hpp": bench_header,
}


def main(generated, *headers):
    for header in headers:
        if header not in Headers:
            sys.exit(f"tests/expected/headers.py: no header {header}; it writes {', '.join(Headers)}")
        path = pathlib.Path(generated) / header
        text = Headers[header]()
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: python3 -B -m tests.expected.headers GENERATED HEADER...")
    main(*sys.argv[1:])
