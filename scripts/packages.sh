# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# The Debian packages each README command needs; sourced by the scripts.
# shellcheck shell=bash disable=SC2034
# gettext makes the translations; wx3.2-i18n holds the toolkit's own (its buttons, its boxes).
BUILD_PACKAGES=(g++ make cmake pkg-config dpkg-dev libwxgtk3.2-dev libgtk-3-dev libx11-dev gettext wx3.2-i18n)
# The fonts let the tests see every language's texts drawn (DejaVu has Hebrew and Arabic, WenQuanYi
# Micro Hei Chinese and Japanese) and so check that they fit. IBus, with its GTK module and XIM
# server, is the input method that the keys are typed through in the end-to-end tests, and anthy
# its Japanese engine, whose compositions and candidate windows they type through.
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" libgtest-dev xvfb xauth openbox xdotool x11-utils
    libx11-dev libxtst-dev imagemagick procps dbus at-spi2-core python3-pyatspi desktop-file-utils appstream dpkg-dev
    file python3-xlib locales shellcheck clang-format strace lintian appstream-compose man-db
    fonts-dejavu-core fonts-wqy-microhei x11-xkb-utils ibus ibus-gtk3 ibus-anthy)
FUZZ_PACKAGES=(clang libclang-rt-14-dev cmake pkg-config libwxgtk3.2-dev libgtk-3-dev gettext)
