#!/usr/bin/env bash
# Makes the Windows installers from a Windows build's bin/ folder, the NSIS installer and
# the MSI package, from one folder of the files to ship:
#   make-installer.sh BIN SCRIPT WXS ICON VERSION PUBLISHER OUTFILE MSIFILE SHIP FILE...
# SHIP is made anew and kept, so that a test can make another MSI of the same files.
# It ships the FILEs, as BIN names them (radovezu.exe, the program's sound module, the
# plugins Qt loads, e.g. plugins/platforms/qwindows.dll), and every DLL of bin/ that one of those
# imports, directly or through another (read with objdump, as windeployqt would); DLLs
# of Windows itself are not shipped. Then Qt's translations, qt.conf, and makensis.
set -euo pipefail
bin=$1 script=$2 wxs=$3 icon=$4 version=$5 publisher=$6 outfile=$7 msifile=$8 ship=$9
shift 9
readonly OBJDUMP=x86_64-w64-mingw32-objdump

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$ship"
mkdir -p "$ship"

imports() {
    "$OBJDUMP" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}

# Breadth first through the imports; a DLL not in bin/ is the system's.
queue=("$@")
declare -A shipped=()
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${shipped[$file]:-}" ] && continue
    shipped[$file]=1
    mkdir -p "$ship/$(dirname "$file")"
    cp "$bin/$file" "$ship/$file"
    while read -r dll; do
        [ -f "$bin/$dll" ] && queue+=("$dll")
    done < <(imports "$bin/$file")
done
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
echo "Shipping ${#shipped[@]} programs and libraries:" $(printf '%s\n' "${!shipped[@]}" | sort)
makensis -V2 -DVERSION="$version" -DPUBLISHER="$publisher" -DICON="$icon" \
    -DFILES="$work/files.nsh" -DUNFILES="$work/unfiles.nsh" -DOUTFILE="$outfile" "$script"
"$(dirname "$0")/make-msi.sh" "$ship" "$wxs" "$icon" "$version" "$publisher" "$msifile"
