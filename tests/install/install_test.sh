#!/bin/bash
# The program as a desktop application: the install tree passes the desktop validators, its icon
# is the compiled-in picture, and the Debian package installs, pulls its libraries and starts.
set -euo pipefail
build=$1
source=$2
source "$source/tests/e2e/lib.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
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

# The Debian package, installed the way a user would.
(cd "$build" && rm -f radixmorph_*.deb && cpack -G DEB >/dev/null)
deb=$(realpath "$build"/radixmorph_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
*libwxgtk3.2-1*) ;;
*) fail "the package does not depend on the toolkit: $depends" ;;
esac
contents=$(dpkg-deb -c "$deb")
grep -q './usr/share/applications/radixmorph.desktop' <<<"$contents" || fail "no desktop entry"
apt-get install -y -qq "$deb" >/dev/null
trap 'apt-get remove -y -qq radixmorph >/dev/null 2>&1 || true; rm -rf "$prefix"' EXIT

HOME=$(mktemp -d) /usr/bin/radixmorph &
started=$!
dialog=$(wait_for_windows Radixmorph)
close_window "$dialog"
wait_for_exit "$started"
[ "$exit_status" -eq 0 ] || fail "the installed program ended with status $exit_status"
echo "install tree and Debian package: ok"
