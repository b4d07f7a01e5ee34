# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""A catalogue cannot change what the program does: a copy of the built program is given German
catalogues whose formatted texts carry other directives, and corrupt ones, in the place it
searches. Each time --version, --help and the About box show the source text or the good
translation, the program ends normally, and a corrupt file is named on standard error.

  catalogue_test.py PROGRAM VERSION GERMAN_PO GOOD_CATALOGUE
"""
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

import harness as h

program, version, german_po, good_catalogue = sys.argv[1:5]
h.start_session()
stage = tempfile.mkdtemp(prefix="radixmorph-catalogues.")
h.at_end(lambda: shutil.rmtree(stage, ignore_errors=True))
os.makedirs(os.path.join(stage, "bin"))
staged = os.path.join(stage, "bin", "radixmorph")
shutil.copy(program, staged)
# Where the staged program looks for its German catalogue.
catalogue = os.path.join(stage, "share", "locale", "de", "LC_MESSAGES", "radixmorph.mo")
os.makedirs(os.path.dirname(catalogue))
GERMAN = dict(LANG="C.UTF-8", LANGUAGE="de")
with open(good_catalogue, "rb") as good:
    GOOD = good.read()

TITLE = f"Radixmorph {version}"
# The About box names the major and minor version only.
ABOUT_TITLE = "Radixmorph " + ".".join(version.split(".")[:2])
SOURCE_COPYRIGHT = "Copyright (C) 2026 Kestrovane"
GOOD_COPYRIGHT = "Copyright © 2026 Kestrovane"
GERMAN_USAGE = "Aufruf: radixmorph [OPTION]"


with open(german_po, encoding="utf-8") as source:
    GERMAN_PO = source.read()


def translation_of(msgid):
    """The German catalogue's translation of a one-line msgid."""
    start = GERMAN_PO.index(f'msgid "{msgid}"\nmsgstr "') + len(f'msgid "{msgid}"\nmsgstr "')
    return GERMAN_PO[start:GERMAN_PO.index('"\n', start)]


def catalogue_with(title, copyright_line):
    """The German catalogue, with these translations of the About box's two formatted texts.
    msgfmt is not asked to check them: a catalogue made elsewhere need not have been."""
    po = os.path.join(stage, "test.po")
    text = GERMAN_PO
    for msgid, msgstr in (("Radixmorph %s", title), ("Copyright (C) %s %s", copyright_line)):
        text = text.replace(f'msgid "{msgid}"\nmsgstr "{translation_of(msgid)}"',
                            f'msgid "{msgid}"\nmsgstr "{msgstr}"')
    with open(po, "w", encoding="utf-8") as out:
        out.write(text)
    subprocess.run(["msgfmt", "-o", catalogue, po], check=True)


def run(arguments):
    return subprocess.run([staged] + arguments, env=dict(os.environ, **GERMAN),
                          capture_output=True, timeout=30, encoding="utf-8", errors="replace")


def expect_version_and_help(what, usage):
    result = run(["--version"])
    if result.returncode != 0 or result.stdout.splitlines()[:1] != [TITLE]:
        h.fail(f"{what}: --version gave {result.returncode} {result.stdout!r} {result.stderr!r}")
    result = run(["--help"])
    if result.returncode != 0 or result.stdout.splitlines()[:1] != [usage]:
        h.fail(f"{what}: --help gave {result.returncode} {result.stdout[:80]!r}")
    return result.stderr


def expect_about_box(what, copyright_line):
    process, dialog = h.start_converter(staged, env=dict(os.environ, **GERMAN))
    # The third of Exit, Help and About, whatever language its label is in.
    buttons = h.wait_for(lambda: [acc for acc in h.widgets(h.find_window())
                                  if acc.getRoleName() == "push button"][2:], "the buttons", 30)
    h.click(h.centre_of(buttons[0]))
    (about,) = h.wait_for_windows("About")
    names = lambda: [acc.name for acc in h.widgets(h.find_window("About"))]  # noqa: E731
    h.wait_for(lambda: ABOUT_TITLE in names() and copyright_line in names(),
               lambda: f"{what}: the About box to show {ABOUT_TITLE!r} and {copyright_line!r}, "
                       f"shows {names()}", 30)
    h.close_window(about)
    h.wait_for_windows("About", 0)
    h.close_and_expect_status(process, dialog, 0, what)


# A translation with other directives than its source's is not used; the good ones beside it are.
DIRECTIVES = {
    "changed": ("Radixmorph %d", "Copyright © %d %s"),
    "extra": ("Radixmorph %s %s", "Copyright © %s %s %s"),
    "missing": ("Radixmorph", "Copyright © %s"),
    "reordered": ("Radixmorph %1$s", "Copyright © %2$s %1$s"),
    "%n and %p": ("Radixmorph %n", "Copyright © %p %p"),
    "a huge width": ("Radixmorph %999999999s", "Copyright © %999999999s %s"),
}
for what, (title, copyright_line) in DIRECTIVES.items():
    catalogue_with(title, copyright_line)
    expect_version_and_help(f"{what} directives", GERMAN_USAGE)
    expect_about_box(f"{what} directives", SOURCE_COPYRIGHT)
    print(f"the source's texts for {what} directives")
catalogue_with("Radixmorph %s", "Copyright © %s %s")
expect_about_box("good directives", GOOD_COPYRIGHT)

# A corrupt catalogue is not used at all, and said so with its name; the program speaks the
# sources' English.
ENGLISH_USAGE = "Usage: radixmorph [OPTION]"


def corrupt_variants():
    yield "truncated", GOOD[:len(GOOD) // 2]
    yield "its string table moved outside", GOOD[:12] + struct.pack("<I", 0xFFFFFFF0) + GOOD[16:]
    yield "a string longer than the file", GOOD[:28] + struct.pack("<I", 0x7FFFFFFF) + GOOD[32:]
    generator = random.Random(20261217)
    for number in range(30):
        damaged = bytearray(GOOD)
        # The tables at the start, or anywhere in the file.
        reach = 64 if number % 2 else len(damaged)
        for _ in range(generator.randint(1, 8)):
            damaged[generator.randrange(0, reach)] = generator.randrange(256)
        yield f"random damage {number}", bytes(damaged)


refused = 0
for what, content in corrupt_variants():
    with open(catalogue, "wb") as out:
        out.write(content)
    # One start each: the sanitized program takes seconds to start.
    result = run(["--help"])
    if result.returncode != 0:
        h.fail(f"{what}: --help ended with {result.returncode}: {result.stderr!r}")
    first = result.stdout.splitlines()[:1]
    if first not in ([ENGLISH_USAGE], [GERMAN_USAGE]):
        h.fail(f"{what}: --help began with {first}")
    if first == [ENGLISH_USAGE]:
        refused += 1
        if catalogue not in result.stderr:
            h.fail(f"{what}: the refused catalogue was not named: {result.stderr!r}")
print(f"corrupt catalogues: {refused} refused and named, the rest used as far as they are sound")
with open(catalogue, "wb") as out:
    out.write(GOOD[:100])
expect_version_and_help("a truncated catalogue", ENGLISH_USAGE)
expect_about_box("a truncated catalogue", SOURCE_COPYRIGHT)
print("catalogues that cannot change what the program does: ok")
