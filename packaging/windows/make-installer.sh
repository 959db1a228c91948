#!/usr/bin/env bash
# Makes the Windows installers from a Windows build's bin/ folder, the NSIS installer and
# the MSI package, from one folder of the files to ship:
#   make-installer.sh BIN SCRIPT WXS ICON VERSION PUBLISHER COPYRIGHT OUTFILE MSIFILE SHIP FILE...
# SHIP is made anew and kept, so that a test can make another MSI of the same files.
# It ships the FILEs, as BIN names them (radovezu.exe, the program's sound module, the
# plugins Qt loads, e.g. plugins/platforms/qwindows.dll), and every DLL of bin/ that one of
# those imports, directly or through another (copy-imports.sh); DLLs of Windows itself are
# not shipped. Then Qt's translations, qt.conf, and makensis.
set -euo pipefail
bin=$1 script=$2 wxs=$3 icon=$4 version=$5 publisher=$6 copyright=$7 outfile=$8 msifile=$9
ship=${10}
shift 10
here=$(dirname "$0")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$ship"
mkdir -p "$ship"

shipped=()
for file in "$@"; do
    mkdir -p "$ship/$(dirname "$file")"
    cp "$bin/$file" "$ship/$file"
    shipped+=("$ship/$file")
done
"$here/copy-imports.sh" "$ship" "$bin" "${shipped[@]}"
# The build's debugging information stays with the build.
find "$ship" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
cp "$bin/qt.conf" "$ship/"
if [ -d "$bin/translations" ]; then
    mkdir -p "$ship/translations"
    cp "$bin"/translations/qtbase_*.qm "$ship/translations/"
fi

# What the installer writes, and exactly that for the uninstaller to remove.
(
    cd "$ship"
    find . -type d | sort | while read -r folder; do
        rel=${folder#./}
        [ "$rel" = . ] && rel=
        echo "SetOutPath \"\$INSTDIR${rel:+\\${rel//\//\\}}\""
        find "$folder" -maxdepth 1 -type f | sort | while read -r file; do
            echo "File \"$ship/${file#./}\""
        done
    done >"$work/files.nsh"
    find . -type f | sort | while read -r file; do
        rel=${file#./}
        echo "Delete \"\$INSTDIR\\${rel//\//\\}\""
    done >"$work/unfiles.nsh"
    find . -mindepth 1 -type d | sort -r | while read -r folder; do
        rel=${folder#./}
        echo "RMDir \"\$INSTDIR\\${rel//\//\\}\""
    done >>"$work/unfiles.nsh"
)
echo "Shipping" $(cd "$ship" && find . -name '*.exe' -o -name '*.dll' | sed 's|^\./||' | sort)
makensis -V2 -DVERSION="$version" -DPUBLISHER="$publisher" -DCOPYRIGHT="$copyright" -DICON="$icon" \
    -DFILES="$work/files.nsh" -DUNFILES="$work/unfiles.nsh" -DOUTFILE="$outfile" "$script"
"$here/make-msi.sh" "$ship" "$wxs" "$icon" "$version" "$publisher" "$msifile"
