#!/usr/bin/env bash
# The installer as a Windows user meets it, under Wine:
#   installer_check.sh SETUP VERSION
# installs silently, finds the program, its Start-menu entry and its Add/Remove Programs
# entry; starts the installed program on a virtual display and waits for its window;
# uninstalls silently and checks that the folder, the entry and the shortcut are gone.
set -euo pipefail
setup=$1 version=$2
readonly KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Radovezu'
export WINEDEBUG=-all

fail() {
    echo "FAIL: $*"
    exit 1
}

wine "$setup" /S
folder=$(winepath -u 'C:\Program Files\Radovezu')
menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Radovezu')
[ -f "$folder/radovezu.exe" ] || fail "no radovezu.exe in $folder"
[ -f "$folder/plugins/platforms/qwindows.dll" ] || fail "no windows platform plugin"
[ -f "$menu/Radovezu.lnk" ] || fail "no Start-menu entry in $menu"
wine reg query "$KEY" /v DisplayVersion | grep -q "$version" || fail "no uninstall entry"
wine reg query "$KEY" /v Publisher | grep -q "Radovezu Project" || fail "no publisher"
echo "installed: $(find "$folder" -type f | wc -l) files, $(du -sk "$folder" | cut -f1) kB"

# The installed program shows its frame on a virtual display, from its own folder's DLLs.
# Wine's processes started so far know no display: they end first.
wineserver -k || true
wineserver -w
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    (cd "$1" && WINEQT_QPA_PLATFORM= wine radovezu.exe) &
    for _ in $(seq 90); do
        if xdotool search --name "^Radovezu" >/dev/null 2>&1; then
            echo "window: $(xdotool search --name "^Radovezu" getwindowname | head -n 1)"
            wineserver -k
            exit 0
        fi
        sleep 1
    done
    wineserver -k
    exit 1' _ "$folder" || fail "the installed program showed no window"

wine "$folder/uninstall.exe" /S
# The uninstaller runs on from a copy of itself; wait until it has finished.
for _ in $(seq 60); do
    [ -d "$folder" ] || break
    sleep 1
done
wineserver -w
[ ! -d "$folder" ] || fail "$folder is still there: $(find "$folder" | head)"
[ ! -d "$menu" ] || fail "the Start-menu folder is still there"
if wine reg query "$KEY" >/dev/null 2>&1; then
    fail "the uninstall entry is still there"
fi
echo "uninstalled: nothing left"
