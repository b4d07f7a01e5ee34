# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""The language the built program speaks, for a table of environments: the program's own texts
(a caption), the toolkit's (the refusal box's title, from its catalogue) and GTK's (that box's
button) all speak the language gettext would choose among the program's catalogues, with
LANGUAGE before the locale, LANGUAGE ignored in the C locale, and a region falling back to its
language. The locales are made here, in a scratch folder, so that the machine's stay as they are.

  language_test.py PROGRAM
"""
import os
import sys

import harness as h

program = sys.argv[1]
h.start_session()
locales = h.make_locales("en_US", "de_DE", "fr_FR", "es_MX")

# What each language shows: the hexadecimal field's caption, the error box's title and its
# button, as GTK names it for a screen reader (without the mnemonic's underscore).
SHOWN = {
    "en": ("Hexadecimal Number:", "Radixmorph Error", "OK"),
    "de": ("Hexadezimalzahl:", "Radixmorph Fehler", "OK"),
    "fr": ("Nombre hexadécimal\u00a0:", "Radixmorph Erreur", "Valider"),
    "es": ("Número hexadecimal:", "Error de Radixmorph", "Aceptar"),
}
# The environment (over one with no locale settings at all) and the language it asks for.
CASES = [
    ("LANGUAGE before LANG", dict(LANGUAGE="fr:de", LANG="en_US.UTF-8"), "fr"),
    ("LANGUAGE before another language's LANG", dict(LANGUAGE="fr", LANG="de_DE.UTF-8"), "fr"),
    ("the first entry with a catalogue", dict(LANGUAGE="ko:es", LANG="en_US.UTF-8"), "es"),
    ("English first, though GTK has no English catalogue",
     dict(LANGUAGE="en:fr", LANG="fr_FR.UTF-8"), "en"),
    ("LANG alone, a region falling back to its language", dict(LANG="es_MX.UTF-8"), "es"),
    ("LC_MESSAGES alone", dict(LC_MESSAGES="fr_FR.UTF-8", LANG="C.UTF-8"), "fr"),
    ("LC_ALL=C ignores LANGUAGE", dict(LC_ALL="C", LANGUAGE="es", LANG="fr_FR.UTF-8"), "en"),
    ("a locale that is not generated is the C locale",
     dict(LANG="es_ES.UTF-8", LANGUAGE="fr"), "en"),
]


def environment(changes):
    env = {name: value for name, value in os.environ.items()
           if name not in ("LANGUAGE", "LANG") and not name.startswith("LC_")}
    env["LOCPATH"] = locales
    env.update(changes)
    return env


def refusal_box(process):
    """The title of the refused copy's window, once it has one."""
    def look():
        titles = [title for _, title, pid in h.windows() if pid == process.pid]
        return titles[0] if titles else None
    return h.wait_for(look, "the refused copy's error box")


def button_of_alert():
    pyatspi = h.atspi()

    def look():
        alert = h.find_window("alert")
        buttons = [acc for acc in h.widgets(alert) if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        return buttons[0] if buttons else None
    return h.wait_for(look, "the error box's button", 30)


for what, changes, language in CASES:
    env = environment(changes)
    caption, title, button = SHOWN[language]
    first, dialog = h.start_converter(program, env=env)
    pyatspi = h.atspi()
    h.wait_for(lambda: any(acc.getRole() == pyatspi.ROLE_LABEL and acc.name == caption
                           for acc in h.widgets(h.find_window())),
               lambda: f"{what}: the caption {caption!r}; the labels are "
                       f"{[a.name for a in h.widgets(h.find_window()) if a.getRole() == pyatspi.ROLE_LABEL]}")
    second = h.start([program], env=env)
    shown_title = refusal_box(second)
    if shown_title != title:
        h.fail(f"{what}: the toolkit's error box is titled {shown_title!r}, not {title!r}")
    ok = button_of_alert()
    if ok.name != button:
        h.fail(f"{what}: GTK's button says {ok.name!r}, not {button!r}")
    h.press(ok)
    h.wait_for_exit(second)
    h.close_and_expect_status(first, dialog, 0, what)
    print(f"{language}: {what}")
print("the language: ok")
