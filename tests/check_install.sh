#!/usr/bin/env bash
# Installs the program into a temporary prefix and validates what a desktop reads of it.
# A missing validator fails the check: it never passes without having validated.
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/radovezu \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" \
    "share/icons/hicolor/64x64/apps/$id.png"; do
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

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed files are valid"
