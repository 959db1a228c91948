#!/usr/bin/env bash
# Copies into a folder every DLL that Windows programs and libraries import, directly or
# through another, from the folders where the DLLs they were linked against lie (read with
# objdump, as windeployqt would); a DLL found in none of those folders is Windows' own and
# is not copied:
#   copy-imports.sh TO FOLDERS FILE...
# FOLDERS is a list separated by colons, searched in its order. A DLL that TO already holds
# as it is stays untouched; one that differs is replaced whole, so that nothing running
# beside the copy ever finds half a file.
set -euo pipefail
to=$1
IFS=: read -ra folders <<<"$2"
shift 2
readonly OBJDUMP=x86_64-w64-mingw32-objdump

imports() {
    "$OBJDUMP" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}

# where DLL: the DLL in the first folder that holds it.
where() {
    local folder
    for folder in "${folders[@]}"; do
        if [ -f "$folder/$1" ]; then
            echo "$folder/$1"
            return 0
        fi
    done
    return 1
}

mkdir -p "$to"
queue=("$@")
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        [ -n "${seen[$dll]:-}" ] && continue
        seen[$dll]=1
        found=$(where "$dll") || continue
        if ! cmp -s "$found" "$to/$dll"; then
            cp "$found" "$to/$dll.$$"
            mv -f "$to/$dll.$$" "$to/$dll"
        fi
        queue+=("$found")
    done < <(imports "$file")
done
