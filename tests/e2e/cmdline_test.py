# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""The command line of the built program: each option and a bad one, with what it prints, its
status, and that it opens no window and takes no lock; and the same texts in other languages,
from the catalogue found beside the program.

  cmdline_test.py PROGRAM VERSION
"""
import os
import re
import subprocess
import sys

import harness as h

program, version = sys.argv[1:3]
scratch = h.start_session(accessibility=False, display_needed=False)
home = os.path.join(scratch, "home")
runtime = os.path.join(scratch, "runtime")
os.mkdir(home, 0o700)
os.mkdir(runtime, 0o700)


def run(arguments, **environment):
    """The program with these arguments, without a display (an option that would open a window
    fails there rather than hanging), in a home and runtime folder of its own."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, **environment)
    return subprocess.run([program] + arguments, env=env, capture_output=True, timeout=60,
                          encoding="utf-8", errors="replace")


USAGE = r"Usage: radixmorph \[OPTION\]"
VERSION = rf"Radixmorph {re.escape(version)}"
# arguments, status, what standard output starts with, what standard error starts with
TABLE = [
    (["--help"], 0, USAGE, None),
    (["-h"], 0, USAGE, None),
    (["--version"], 0, VERSION + "$", None),
    (["-V"], 0, VERSION + "$", None),
    (["--version", "--bogus"], 0, VERSION, None),
    (["--bogus"], 2, None, r"radixmorph: unknown option '--bogus'$"),
    (["-x"], 2, None, r"radixmorph: unknown option '-x'$"),
    (["--bogus", "--help"], 2, None, r"radixmorph: unknown option '--bogus'$"),
    (["stray"], 2, None, r"radixmorph: unexpected argument 'stray'$"),
    (["--display=:0", "--version"], 0, VERSION, None),
]
for arguments, status, first_out, first_err in TABLE:
    result = run(arguments, LANG="C.UTF-8")
    said = f"{arguments}: {result.stdout!r} {result.stderr!r}"
    if result.returncode != status:
        h.fail(f"{arguments} ended with {result.returncode}, not {status}: {said}")
    out_lines, err_lines = result.stdout.splitlines(), result.stderr.splitlines()
    if first_out:
        if not out_lines or not re.match(first_out, out_lines[0]):
            h.fail(f"standard output: {said}")
    elif result.stdout:
        h.fail(f"printed on standard output: {said}")
    if first_err:
        # One line of error, then the usage.
        if len(err_lines) < 2 or not re.match(first_err, err_lines[0]) or \
                not re.match(USAGE, err_lines[1]):
            h.fail(f"standard error: {said}")
    elif result.stderr:
        h.fail(f"printed on standard error: {said}")
    locks = [name for folder in (home, runtime) for name in os.listdir(folder)
             if name.startswith("Radixmorph-") or name == ".radixmorph"]
    if locks:
        h.fail(f"{arguments} made a lock file: {locks}")

# Without arguments the program opens its window as ever, which needs a display.
result = run([])
if result.returncode == 0 or "DISPLAY" not in result.stderr:
    h.fail(f"with no arguments and no display it said: {result.stderr!r}")

# In other languages, chosen by LANGUAGE, and by the locale alone where the C library has it
# (made here, in the scratch folder, so that the machine's locales stay as they are).
NBSP = "\u00a0"
CASES = [
    (["--help"], dict(LANG="C.UTF-8", LANGUAGE="de"), "out", "Aufruf: radixmorph [OPTION]"),
    (["--bogus"], dict(LANG="C.UTF-8", LANGUAGE="fr"), "err",
     f"radixmorph{NBSP}: option inconnue «{NBSP}--bogus{NBSP}»"),
    # In the plain C locale the C library ignores LANGUAGE, and so does the program.
    (["--help"], dict(LANG="C", LANGUAGE="es"), "out", "Usage: radixmorph [OPTION]"),
]
locales = os.path.join(scratch, "locales")
os.mkdir(locales)
made = subprocess.run(["localedef", "--no-archive", "-i", "es_ES", "-f", "UTF-8",
                       os.path.join(locales, "es_ES.UTF-8")], capture_output=True, text=True)
if made.returncode != 0:
    # The other cases ran; this one cannot, and the test says so rather than passing.
    print(f"no es_ES locale could be made here ({made.stderr.strip()})", file=sys.stderr)
CASES += [
    (["-V", "--x"], dict(LANG="es_ES.UTF-8", LOCPATH=locales), "out", f"Radixmorph {version}"),
    (["--x"], dict(LANG="es_ES.UTF-8", LOCPATH=locales), "err",
     "radixmorph: opción desconocida «--x»"),
] if made.returncode == 0 else []
for arguments, environment, stream, first_line in CASES:
    result = run(arguments, **environment)
    lines = (result.stdout if stream == "out" else result.stderr).splitlines()
    if not lines or lines[0] != first_line:
        h.fail(f"{arguments} with {environment} gave {lines[:1]}, not {first_line!r}")
if made.returncode != 0:
    h.skip("the language chosen by the locale alone was not checked: no es_ES locale")
print("the command line: ok")
