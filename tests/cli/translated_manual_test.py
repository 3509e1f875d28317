"""The manual page in Czech and Slovak (i18n/man/, translated by po4a at build time) against the
English page: each renders without a warning, names every command and option the English page
names in the same section, and its examples are the English ones; and the build refuses a
catalogue with a paragraph left untranslated or fuzzy.

    translated_manual_test.py CMAKE PO4A SOURCE_DIR ENGLISH_PAGE TRANSLATED_PAGE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CMAKE, PO4A, SOURCE_DIR, ENGLISH = sys.argv[1:5]
TRANSLATED = sys.argv[5:]


def render(page):
    """The page as man shows it, one paragraph a line (no breaks inside a name or a number), and
    what groff said on standard error."""
    run = subprocess.run(
        ["groff", "-k", "-man", "-Tutf8", "-P-c", "-ww", "-rLL=4000n", page],
        capture_output=True, check=False)
    return run.returncode, run.stdout.decode("utf-8"), run.stderr.decode("utf-8")


def sections(text):
    """The rendered page's sections, the heading and the page's head and foot lines each
    starting one, as lists of lines; bold is kept as the terminal's overstrike."""
    parts = []
    for line in text.split("\n"):
        if line and not line[0].isspace():
            parts.append([])
        if parts:
            parts[-1].append(line)
    return parts


BOLD = re.compile(r"(?:(.)\x08\1)+")
NAME = re.compile(r"^(--)?[a-z][a-z0-9-]*$")


def names(lines):
    """The command and option names set in bold: destimer-calc, batch, --decimal-comma ..."""
    found = set()
    for line in lines:
        for run in BOLD.finditer(line):
            bold = re.sub(r".\x08", "", run.group(0))
            found.update(word for word in bold.split() if NAME.match(word))
    return found


def plain(lines):
    return [re.sub(r".\x08", "", line) for line in lines]


class TranslatedManualPage(unittest.TestCase):
    def setUp(self):
        status, text, errors = render(ENGLISH)
        self.assertEqual((status, errors), (0, ""), ENGLISH)
        self.english = sections(text)
        # The examples are the last section before the foot line.
        self.examples = plain(self.english[-2])
        self.assertTrue(any(line.strip().startswith("$ destimer-calc") for line in self.examples))

    def test_renders_without_warnings(self):
        for page in TRANSLATED:
            status, _, errors = render(page)
            self.assertEqual((status, errors), (0, ""), page)

    def test_names_every_command_and_option_in_each_section(self):
        english = [names(section) for section in self.english]
        self.assertIn("--language", set().union(*english))
        self.assertIn("ttb-table", set().union(*english))
        for page in TRANSLATED:
            translated = sections(render(page)[1])
            self.assertEqual(len(translated), len(self.english), page)
            for number, (wanted, section) in enumerate(zip(english, translated)):
                self.assertEqual(wanted - names(section), set(), f"{page}, section {number}")

    def test_the_examples_are_the_english_ones(self):
        commands = [line for line in self.examples if line.strip().startswith("$")]
        numbers = re.findall(r"[0-9]+", "\n".join(self.examples[1:]))
        for page in TRANSLATED:
            examples = plain(sections(render(page)[1])[-2])
            self.assertEqual([line for line in examples if line.strip().startswith("$")],
                             commands, page)
            self.assertEqual(re.findall(r"[0-9]+", "\n".join(examples[1:])), numbers, page)
            # ...under a heading of the page's own language.
            self.assertNotEqual(examples[0], self.examples[0], page)


def translate(catalogue_text):
    """Runs the build's translation of the page (packaging/translate-man.cmake) with `catalogue_text`
    as the Czech catalogue; its status and whether it wrote the page."""
    with tempfile.TemporaryDirectory() as work:
        catalogue = os.path.join(work, "cs.po")
        with open(catalogue, "w", encoding="utf-8") as file:
            file.write(catalogue_text)
        config = os.path.join(work, "po4a.cfg")
        with open(config, "w", encoding="utf-8") as file:
            file.write("[po4a_langs] cs\n"
                       f"[po4a_paths] i18n/man/destimer-calc.pot $lang:{work}/$lang.po\n"
                       '[options] opt:"--master-charset=UTF-8 --localized-charset=UTF-8"\n'
                       "[type: man] packaging/destimer-calc.1.in $lang:$lang/destimer-calc.1.in\n")
        out = os.path.join(work, "out")
        run = subprocess.run(
            [CMAKE, f"-DPO4A={PO4A}", f"-DCONFIG={config}", f"-DSOURCE_DIR={SOURCE_DIR}",
             f"-DOUTPUT_DIR={out}", "-DLANGUAGES=cs", "-DPROJECT_VERSION=0",
             "-P", os.path.join(SOURCE_DIR, "packaging", "translate-man.cmake")],
            capture_output=True, check=False)
        return run.returncode, os.path.exists(os.path.join(out, "cs", "destimer-calc.1"))


class TheBuildRefusesAPageNotWhollyTranslated(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(SOURCE_DIR, "i18n", "man", "cs.po"), encoding="utf-8") as file:
            self.catalogue = file.read()

    def test_the_whole_catalogue_is_taken(self):
        self.assertEqual(translate(self.catalogue), (0, True))

    def test_a_paragraph_untranslated_or_fuzzy_is_refused(self):
        paragraph = '#, no-wrap\nmsgid "OPTIONS"\nmsgstr "VOLBY"\n'
        self.assertIn(paragraph, self.catalogue)
        for case, changed in {
                "untranslated": 'msgid "OPTIONS"\nmsgstr ""\n',
                "fuzzy": '#, fuzzy\nmsgid "OPTIONS"\nmsgstr "VOLBY"\n',
                "missing": ""}.items():
            status, written = translate(self.catalogue.replace(paragraph, changed))
            self.assertNotEqual(status, 0, case)
            self.assertFalse(written, case)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
