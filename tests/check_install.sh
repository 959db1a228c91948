#!/usr/bin/env bash
# Installs the program into a temporary prefix and validates what a desktop reads of it,
# asks the installed program for its usage and version without any display, and checks
# the Debian package that cpack makes with lintian:
#   check_install.sh BUILD APP_ID LANGUAGE...
# with the languages the program speaks besides English.
# A missing validator fails the check: it never passes without having validated.
set -euo pipefail
build=$1
id=$2
shift 2
languages=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
    echo "$*"
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/radovezu \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" \
    "share/icons/hicolor/64x64/apps/$id.png" \
    share/man/man1/radovezu.1.gz \
    share/doc/radovezu/copyright \
    share/doc/radovezu/changelog.gz; do
    if [ ! -f "$prefix/$file" ]; then
        echo "not installed: $file"
        exit 1
    fi
done

require() {
    if ! command -v "$1" >/dev/null; then
        echo "cannot validate: $1 is not installed (Debian package $2)"
        exit 1
    fi
}
require desktop-file-validate desktop-file-utils
require appstreamcli appstream
require man man-db
require dpkg-shlibdeps dpkg-dev
require lintian lintian

desktop-file-validate "$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo"
# A software centre in any of the program's languages shows none of the English texts.
for element in summary p li caption; do
    english=$(grep -c "<$element>" "$metainfo")
    for language in "${languages[@]}"; do
        translated=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo" || true)
        [ "$translated" -eq "$english" ] ||
            fail "the metainfo has $english <$element> in English and $translated in $language"
    done
done
page=$(MANPATH="$prefix/share/man" man -w radovezu) || fail "man does not find radovezu"
[ "$page" = "$prefix/share/man/man1/radovezu.1.gz" ] || fail "man finds another page: $page"
echo "installed files are valid"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
debs=("$work"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb: ${debs[*]}"
fi
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)

# A terminal without any display, as over ssh: the answers must not need a window.
answer() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout 20 "$prefix/bin/radovezu" "$@" >"$work/out" 2>"$work/err"
}
answer --help || fail "--help exited with status $?: $(cat "$work/err")"
grep -q -- --version "$work/out" || fail "--help prints no usage: $(cat "$work/out")"
for arguments in --version -v "-style Fusion --version"; do
    # shellcheck disable=SC2086 # Qt's own option and its value are two arguments
    answer $arguments || fail "$arguments exited with status $?: $(cat "$work/err")"
    [ "$(cat "$work/out")" = "radovezu $version" ] ||
        fail "$arguments prints \"$(cat "$work/out")\", not \"radovezu $version\""
done
status=0
answer --no-such-option || status=$?
[ "$status" -ne 0 ] || fail "an unknown option exited with status 0"
[ "$status" -ne 124 ] || fail "an unknown option started the program"
[ ! -s "$work/out" ] || fail "an unknown option printed to standard output: $(cat "$work/out")"
head -n 1 "$work/err" | grep -q -- "--no-such-option" ||
    fail "an unknown option is not named on the first line of the error: $(cat "$work/err")"
grep -q -- --help "$work/err" || fail "an unknown option prints no usage: $(cat "$work/err")"
# The catalogues travel inside the program: it speaks German wherever it is installed.
LANGUAGE=de answer --help || fail "--help in German exited with status $?: $(cat "$work/err")"
grep -q "Diese Hilfe ausgeben" "$work/out" || fail "--help is not in German: $(cat "$work/out")"
echo "the command line answers without a display"

dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 ||
    fail "the package's dependencies were not computed: $(dpkg-deb -f "$deb" Depends)"
status=0
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v "running with root privileges" "$work/lintian" || true
[ "$status" -eq 0 ] || fail "lintian rejects the package"
echo "lintian accepts the package"
