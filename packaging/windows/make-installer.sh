#!/usr/bin/env bash
# Makes the Windows installer from a Windows build's bin/ folder:
#   make-installer.sh BIN SCRIPT ICON VERSION PUBLISHER OUTFILE PLUGIN...
# It ships radovezu.exe, the plugins Qt loads (as bin/plugins/ names them, e.g.
# platforms/qwindows.dll), and every DLL of bin/ that one of those
# imports, directly or through another (read with objdump, as windeployqt would); DLLs
# of Windows itself are not shipped. Then Qt's translations, qt.conf, and makensis.
set -euo pipefail
bin=$1 script=$2 icon=$3 version=$4 publisher=$5 outfile=$6
shift 6
readonly OBJDUMP=x86_64-w64-mingw32-objdump

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ship=$work/ship
mkdir -p "$ship"

imports() {
    "$OBJDUMP" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}

# Breadth first through the imports; a DLL not in bin/ is the system's.
queue=(radovezu.exe "${@/#/plugins/}")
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
