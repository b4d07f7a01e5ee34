#!/bin/bash
# The program as a desktop application: the install tree passes the desktop validators, its icon
# is the compiled-in picture, and the Debian package installs, pulls its libraries and starts.
# Installing a package changes the machine, so this needs root, and it leaves the machine as it
# found it: a radixmorph the user had installed is never replaced or removed, and whatever the
# test installs it removes again.
set -euo pipefail
build=$1
source=$2
# shellcheck source=../e2e/lib.sh
source "$source/tests/e2e/lib.sh"
[ "$(id -u)" -eq 0 ] || skip "installs the Debian package, which needs root"
need_display

scratch=$(mktemp -d)
cleanup() {
    end_own_processes
    rm -rf "$scratch"
}
trap cleanup EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/radixmorph" ] || fail "no bin/radixmorph"
desktop-file-validate "$prefix/share/applications/radixmorph.desktop"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
icon="$prefix/share/icons/hicolor/32x32/apps/radixmorph.png"
[ "$(identify -format '%wx%h' "$icon")" = 32x32 ] || fail "the icon is not 32 x 32"
[ "$(compare -metric AE "$icon" "$source/res/logo.xpm" null: 2>&1)" = 0 ] ||
    fail "the icon differs from the logo"
[ "$(convert "$icon" -format '%[pixel:p{0,0}]' info:)" = "none" ] ||
    [ "$(convert "$icon" -alpha extract -format '%[fx:p{0,0}]' info:)" = 0 ] ||
    fail "the icon's corner is not transparent"

# The Debian package.
(cd "$build" && rm -f radixmorph_*.deb && cpack -G DEB >/dev/null)
deb=$(realpath "$build"/radixmorph_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
*libwxgtk3.2-1*) ;;
*) fail "the package does not depend on the toolkit: $depends" ;;
esac
contents=$(dpkg-deb -c "$deb")
grep -q './usr/share/applications/radixmorph.desktop' <<<"$contents" || fail "no desktop entry"

# Starts the installed program $1 with a home of its own and closes it again.
start_and_close() {
    HOME=$scratch/home-$RANDOM "$1" &
    local started=$!
    local dialog
    dialog=$(wait_for_windows Radixmorph)
    close_window "$dialog"
    wait_for_exit "$started"
    [ "$exit_status" -eq 0 ] || fail "the installed program ended with status $exit_status"
}

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

if installed radixmorph; then
    # The user's own copy stays: the package must resolve its dependencies, and it runs from a
    # tree of its own.
    echo "radixmorph $(dpkg-query -W -f='${Version}' radixmorph) is installed here and is left alone;" \
        "checking the built package without installing it"
    apt-get install --simulate -qq "$deb" >/dev/null || fail "the package's dependencies do not resolve"
    dpkg-deb -x "$deb" "$scratch/root"
    start_and_close "$scratch/root/usr/bin/radixmorph"
else
    dpkg-query -W -f='${Package}\n' | sort >"$scratch/before"
    # Whatever the install brings is removed again, the package itself and any library it pulled.
    restore() {
        apt-get remove -y -qq radixmorph >/dev/null 2>&1 || true
        dpkg-query -W -f='${Package}\n' | sort >"$scratch/after"
        local added
        added=$(comm -13 "$scratch/before" "$scratch/after")
        if [ -n "$added" ]; then
            # shellcheck disable=SC2086
            apt-get remove -y -qq $added >/dev/null 2>&1 || true
        fi
        cleanup
    }
    trap restore EXIT
    apt-get install -y -qq "$deb" >/dev/null
    start_and_close /usr/bin/radixmorph
fi
echo "install tree and Debian package: ok"
