#!/usr/bin/env bash
# Makes the MSI package from a folder of the files to ship, with Debian's wixl:
#   make-msi.sh SHIP WXS ICON VERSION PUBLISHER OUTFILE
# make-installer.sh calls it with what it ships; the installer test calls it again with a
# higher version, to upgrade an installed package in place.
set -euo pipefail
ship=$(realpath "$1") wxs=$(realpath "$2") icon=$(realpath "$3") version=$4 publisher=$5
outfile=$(realpath -m "$6")

# wixl finds sources by paths relative to where it runs: it runs in a folder of its own
# that links to the files.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$ship" "$work/ship"
ln -s "$icon" "$work/radovezu.ico"
cd "$work"
# Every shipped file a component of its own, its GUID derived from its path.
find ship/ -type f | sort |
    wixl-heat -p ship/ --directory-ref INSTALLDIR --component-group ShippedFiles --var var.Ship \
        --win64 >files.wxs
wixl -a x64 -D Version="$version" -D Publisher="$publisher" -D Icon=radovezu.ico -D Ship=ship \
    -D Win64=yes -o "$outfile" "$wxs" files.wxs 2> >(grep -v "GLib-GObject" >&2)
