"""The page's rule for its language (web/site/languages.js,
chosenLanguage), under Node.js, on every row of the table of cases that
the desktop program's rule runs too (tests/data/language_choice.json),
with the languages the site has. No browser: the rule alone, as the
desktop's test takes its own; test_language.py sees the page apply it."""

import json
import pathlib
import subprocess
import unittest

from tests.expected import language_choice
from web.builder import catalogues

Root = pathlib.Path(__file__).resolve().parents[2]
Rule = Root / "web" / "site" / "languages.js"

# Reads [codes, [asked, ...]] on its standard input and writes the rule's
# answer for each list asked.
_Choose = f"""
import {{ chosenLanguage }} from {json.dumps(Rule.as_uri())};
let input = '';
for await (const chunk of process.stdin) input += chunk;
const [codes, lists] = JSON.parse(input);
console.log(JSON.stringify(lists.map((asked) => chosenLanguage(codes, asked))));
"""


def rows():
    """(asked, the site's code of the catalogue expected, None for English)."""
    return [
        (list(row.asked), None if row.speaks == "en" else language_choice.tag(row.speaks))
        for row in language_choice.Rows
    ]


class LanguageRuleTest(unittest.TestCase):
    def test_every_row_of_the_table(self):
        cases = rows()
        self.assertTrue(cases)
        answer = subprocess.run(
            ["node", "--input-type=module", "-e", _Choose],
            input=json.dumps([catalogues.languages(), [asked for asked, _ in cases]]),
            capture_output=True,
            text=True,
            check=True,
        )
        for (asked, expected), chosen in zip(cases, json.loads(answer.stdout), strict=True):
            with self.subTest(asked=asked):
                self.assertEqual(chosen, expected)


if __name__ == "__main__":
    unittest.main()
