#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# The program as a desktop application: the install tree passes the desktop validators, its icon
# is the compiled-in picture, and the Debian package installs, pulls its libraries and starts.
# Installing a package changes the machine, so this needs root, and it leaves the machine as it
# found it: a radixmorph the user had installed is never replaced or removed, and whatever the
# test installs it removes again.
set -euo pipefail
build=$1
source=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "skipped: $*" >&2
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installs the Debian package, which needs root"
[ -n "${DISPLAY:-}" ] || skip "starts the installed program, which needs an X display"

scratch=$(mktemp -d)
cleanup() {
    rm -rf "$scratch"
}
trap cleanup EXIT
# Installed as a package installs it, under /usr in a tree of its own (DESTDIR).
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
prefix=$root/usr

[ -x "$prefix/bin/radixmorph" ] || fail "no bin/radixmorph"
desktop-file-validate "$prefix/share/applications/radixmorph.desktop"
# Clean even to the pedantic eye; the one note left says the validator does not know the
# reserved top-level domain .example that the maker's address, and so the id, is under.
appstreamcli validate --pedantic --no-net "$prefix"/share/metainfo/*.metainfo.xml \
    >"$scratch/validate.log" 2>&1 || { cat "$scratch/validate.log"; fail "the metainfo is not valid"; }
if grep -E '^[EWIP]: ' "$scratch/validate.log" | grep -v ': cid-maybe-not-rdns '; then
    fail "the metainfo draws remarks"
fi

# The icon at every size a desktop asks for, drawn once as a scalable picture; the 32 px one is
# the compiled-in logo, pixel for pixel, with transparent corners.
icons=$prefix/share/icons/hicolor
for size in 16 24 32 48 64 128 256; do
    icon=$icons/${size}x${size}/apps/radixmorph.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "no ${size} px icon"
done
[ -s "$icons/scalable/apps/radixmorph.svg" ] || fail "no scalable icon"
icon=$icons/32x32/apps/radixmorph.png
[ "$(compare -metric AE "$icon" "$source/res/logo.xpm" null: 2>&1)" = 0 ] ||
    fail "the 32 px icon differs from the logo"
[ "$(convert "$icon" -alpha extract -format '%[fx:p{0,0}]' info:)" = 0 ] ||
    fail "the icon's corner is not transparent"

# What a software centre shows: the composed catalogue lists the program with its icons.
compose=$scratch/compose
appstreamcli compose --no-color --origin=radixmorph --result-root="$compose" "$root" \
    >"$scratch/compose.log" 2>&1 || { cat "$scratch/compose.log"; fail "appstreamcli compose failed"; }
catalogue=$(find "$compose" -name '*.xml.gz' | head -1)
[ -n "$catalogue" ] || fail "compose wrote no catalogue"
zcat "$catalogue" | grep -q '<id>example.kestrovane.radixmorph</id>' ||
    fail "the catalogue does not list the program"
for size in 64x64 128x128; do
    zcat "$catalogue" | grep -q "<icon type=\"cached\" width=\"${size%x*}\"" ||
        fail "the catalogue has no ${size} icon"
done
grep -qi 'error' "$scratch/compose.log" && { cat "$scratch/compose.log"; fail "compose reported an error"; }

# The manual page reads without a warning.
MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/radixmorph.1.gz" 2>"$scratch/man.log" >/dev/null
[ ! -s "$scratch/man.log" ] || { cat "$scratch/man.log"; fail "the manual page has warnings"; }

# The translations are installed, and translate the menu entry and the metainfo.
for language in de es fr; do
    [ -s "$prefix/share/locale/$language/LC_MESSAGES/radixmorph.mo" ] ||
        fail "no $language catalogue installed"
    grep -q "^Comment\[$language\]=" "$prefix/share/applications/radixmorph.desktop" ||
        fail "the desktop entry has no $language comment"
    grep -q "<summary xml:lang=\"$language\">" "$prefix"/share/metainfo/*.metainfo.xml ||
        fail "the metainfo has no $language summary"
done

# The README's install and uninstall lines, in order, into a prefix of their own that holds
# folders of its own before: they leave it as it was, those folders included.
readme_prefix=$scratch/prefix
mkdir -p "$readme_prefix/share/man" "$readme_prefix/bin"
before=$(cd "$readme_prefix" && find . | sort)
cmake --install "$build" --strip --prefix "$readme_prefix" >/dev/null
[ -x "$readme_prefix/bin/radixmorph" ] || fail "the README's install put no program in"
file "$readme_prefix/bin/radixmorph" | grep -q 'not stripped' && fail "the README's install is not stripped"
"$source/scripts/uninstall.sh" "$build" || fail "the uninstall script failed"
after=$(cd "$readme_prefix" && find . | sort)
[ "$before" = "$after" ] || fail "install and uninstall left: $(diff <(echo "$before") <(echo "$after"))"

# The source package holds the files git tracks and nothing else.
if git -C "$source" rev-parse >/dev/null 2>&1; then
    cpack --config "$build/CPackSourceConfig.cmake" -B "$scratch/source" -G TGZ >/dev/null
    listed=$(tar -tzf "$scratch"/source/radixmorph-*.tar.gz | sed 's|^[^/]*/||' | grep -v '/$' |
        grep . | sort)
    tracked=$(git -C "$source" ls-files | sort)
    [ "$listed" = "$tracked" ] ||
        fail "the source package differs from git ls-files: $(diff <(echo "$listed") <(echo "$tracked"))"
fi

# The Debian packages, twice: the two builds are the same bytes. One cpack run makes both the
# program's and the development package.
rm -f "$build"/radixmorph_*.deb "$build"/libradixmorph-maskedit-dev_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$scratch/again" -G DEB >/dev/null
cpack --config "$build/CPackConfig.cmake" -B "$build" -G DEB >/dev/null
deb=$(realpath "$build"/radixmorph_*.deb)
dev=$(realpath "$build"/libradixmorph-maskedit-dev_*.deb)
cmp -s "$deb" "$scratch"/again/radixmorph_*.deb || fail "two package builds differ"
cmp -s "$dev" "$scratch"/again/libradixmorph-maskedit-dev_*.deb ||
    fail "two development package builds differ"
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
*libwxgtk3.2-1*) ;;
*) fail "the package does not depend on the toolkit: $depends" ;;
esac
contents=$(dpkg-deb -c "$deb")
grep -q './usr/share/applications/radixmorph.desktop' <<<"$contents" || fail "no desktop entry"
grep -q './usr/share/locale/de/LC_MESSAGES/radixmorph.mo' <<<"$contents" || fail "no catalogues"
grep -q './usr/include/' <<<"$contents" && fail "the program's package holds headers"
[ "$(dpkg-deb -f "$deb" Section)" = math ] || fail "the package is not in the section math"
# The development package: the headers, the static libraries without their debugging
# information, the CMake package and the pkg-config file where the distribution's are, and
# what a program built with them needs.
contents=$(dpkg-deb -c "$dev")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for file in include/radixmorph/maskedtextctrl.h include/radixmorph/numerictextctrl.h \
    include/radixmorph/maskeditversion.h include/radixmorph/maskeditxrc.h \
    "lib/$multiarch/libradixmorph-maskedit.a" "lib/$multiarch/libradixmorph-maskcore.a" \
    "lib/$multiarch/cmake/RadixmorphMaskedit/RadixmorphMaskeditConfig.cmake" \
    "lib/$multiarch/pkgconfig/radixmorph-maskedit.pc" \
    share/doc/libradixmorph-maskedit-dev/copyright \
    share/doc/libradixmorph-maskedit-dev/examples/maskdemo/maskdemo.cpp; do
    grep -q "\./usr/$file\$" <<<"$contents" || fail "the development package has no $file"
done
grep -qE '\./usr/(bin|share/applications)/' <<<"$contents" &&
    fail "the development package holds the program"
[ "$(dpkg-deb -f "$dev" Section)" = libdevel ] || fail "the development package is not in libdevel"
for package in libwxgtk3.2-dev libgtk-3-dev pkg-config; do
    dpkg-deb -f "$dev" Depends | grep -q "$package" ||
        fail "the development package does not depend on $package"
done
mkdir "$scratch/dev" && dpkg-deb -x "$dev" "$scratch/dev"
readelf --debug-dump=info "$scratch/dev/usr/lib/$multiarch/libradixmorph-maskedit.a" 2>/dev/null |
    grep -q DW_TAG && fail "the development package's libraries keep their debugging information"

# Debian's own checks find nothing to warn about, let alone an error. Lintian leaves a database
# file of its own in the temporary folder, so it gets this test's scratch folder as that.
TMPDIR=$scratch lintian --tag-display-limit 0 "$deb" "$dev" >"$scratch/lintian.log" 2>&1 || true
if grep -E '^(E|W): ' "$scratch/lintian.log"; then
    fail "lintian reports errors or warnings"
fi

# Starts the installed program $1 with a home of its own and closes it again, as the end-to-end
# tests do, expecting status 0.
start_and_close() {
    /usr/bin/python3 "$source/tests/e2e/harness.py" start-and-close "$1" ||
        fail "the installed program did not start and end cleanly"
}

# Builds another project's program against the development package installed under the root
# $1 ("/" for the machine's own, found where the distribution looks, with no path given), through
# find_package and through pkg-config, and runs it; and builds the package's example.
build_against() {
    local root=$1 finds paths=()
    if [ "$root" != / ]; then
        paths=(-DCMAKE_PREFIX_PATH="$root/usr")
        export PKG_CONFIG_PATH=$root/usr/lib/$multiarch/pkgconfig
    fi
    for finds in package pkg-config; do
        if ! cmake -S "$source/tests/consumer" -B "$scratch/consumer-$finds" -DCONSUMER_FINDS=$finds \
            "${paths[@]}" >"$scratch/consumer.log" 2>&1 ||
            ! cmake --build "$scratch/consumer-$finds" -j"$(nproc)" >>"$scratch/consumer.log" 2>&1; then
            cat "$scratch/consumer.log"
            fail "a program does not build against the development package through $finds"
        fi
        "$scratch/consumer-$finds/consumer" ||
            fail "the program built against the development package through $finds failed"
    done
    local example=${root%/}/usr/share/doc/libradixmorph-maskedit-dev/examples/maskdemo
    if ! cmake -S "$example" -B "$scratch/example" "${paths[@]}" >"$scratch/example.log" 2>&1 ||
        ! cmake --build "$scratch/example" >>"$scratch/example.log" 2>&1; then
        cat "$scratch/example.log"
        fail "the development package's example does not build"
    fi
    unset PKG_CONFIG_PATH
}

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

if installed radixmorph || installed libradixmorph-maskedit-dev; then
    # The user's own copies stay: the packages must resolve their dependencies, and they run
    # and build from a tree of their own.
    echo "radixmorph or its development package is installed here and is left alone;" \
        "checking the built packages without installing them"
    apt-get install --simulate -qq "$deb" "$dev" >/dev/null ||
        fail "the packages' dependencies do not resolve"
    dpkg-deb -x "$deb" "$scratch/root"
    start_and_close "$scratch/root/usr/bin/radixmorph"
    build_against "$scratch/dev"
else
    # What the install will bring, as apt plans it before anything changes: the packages and the
    # libraries they pull. Exactly those are removed again; a package that something else
    # installs meanwhile is not this test's.
    brought=$(apt-get install --simulate "$deb" "$dev" 2>/dev/null | awk '$1 == "Inst" { print $2 }')
    # Their state before, in dpkg's words ("" where dpkg never heard of one).
    states() {
        local package
        for package in radixmorph libradixmorph-maskedit-dev $brought; do
            echo "$package $(dpkg-query -W -f='${Version} ${Status}' "$package" 2>/dev/null)"
        done | sort -u
    }
    before=$(states)
    # Another apt-get (unattended upgrades, say) may hold dpkg's lock for a while: wait for it
    # rather than fail, up to a deadline.
    apt=(apt-get -o DPkg::Lock::Timeout=600)
    restore() {
        "${apt[@]}" remove -y -qq radixmorph libradixmorph-maskedit-dev >/dev/null 2>&1 || true
        local package others=()
        for package in $brought; do
            [ "$package" != radixmorph ] && [ "$package" != libradixmorph-maskedit-dev ] &&
                installed "$package" && others+=("$package")
        done
        if [ ${#others[@]} -gt 0 ]; then
            "${apt[@]}" remove -y -qq "${others[@]}" >/dev/null 2>&1 || true
        fi
    }
    trap 'restore; cleanup' EXIT
    "${apt[@]}" install -y -qq "$deb" "$dev" >/dev/null
    start_and_close /usr/bin/radixmorph
    build_against /
    # The uninstall script never removes a file that a package owns, even one its record names.
    mkdir "$scratch/owned"
    printf 'file /usr/share/doc/radixmorph/copyright\nfolder /usr/share/doc/radixmorph\n' \
        >"$scratch/owned/installed.txt"
    "$source/scripts/uninstall.sh" "$scratch/owned" 2>/dev/null && fail "the uninstall script kept nothing"
    [ -f /usr/share/doc/radixmorph/copyright ] || fail "the uninstall script removed a package's file"
    # Removed again, the packages leave the machine's packages and folders as they were.
    restore
    trap cleanup EXIT
    after=$(states)
    [ "$before" = "$after" ] ||
        fail "removing the packages left: $(diff <(echo "$before") <(echo "$after"))"
    for left in /usr/include/radixmorph "/usr/lib/$multiarch/cmake/RadixmorphMaskedit" \
        /usr/share/doc/libradixmorph-maskedit-dev /usr/bin/radixmorph; do
        [ ! -e "$left" ] || fail "removing the packages left $left"
    done
fi
echo "install tree and Debian packages: ok"
