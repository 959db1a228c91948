#!/usr/bin/env bash
# The installers as a Windows user and a school's IT meet them, under Wine:
#   installer_check.sh SETUP MSI SHIP WXS ICON VERSION PUBLISHER
# The NSIS installer for every user: installs silently, finds the program, its Start-menu
# entry and its Add/Remove Programs entry; starts the installed program on a virtual
# display and waits for its window; uninstalls silently and checks that the folder, the
# entry and the shortcut are gone. Then the same installer for the current user alone,
# and the MSI package: installed silently, upgraded in place by a newer package made from
# the same files (SHIP, with WXS, ICON and PUBLISHER), and uninstalled without a trace.
set -euo pipefail
setup=$1 msi=$2 ship=$3 wxs=$4 icon=$5 version=$6 publisher=$7
readonly KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Radovezu'
readonly USER_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Radovezu'
readonly UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/common.sh" # restart_wine_server
export WINEDEBUG=-all

fail() {
    echo "FAIL: $*"
    exit 1
}

# wait_gone FOLDER: an uninstaller runs on from a copy of itself.
wait_gone() {
    for _ in $(seq 60); do
        [ -d "$1" ] || break
        sleep 1
    done
    wineserver -w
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
restart_wine_server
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
wait_gone "$folder"
[ ! -d "$folder" ] || fail "$folder is still there: $(find "$folder" | head)"
[ ! -d "$menu" ] || fail "the Start-menu folder is still there"
if wine reg query "$KEY" >/dev/null 2>&1; then
    fail "the uninstall entry is still there"
fi
echo "uninstalled: nothing left"

# For the current user alone: into the user's own programs folder, with the user's own
# Start-menu entry and Add/Remove Programs entry; nothing of the machine's is touched.
wine "$setup" /S /CurrentUser
local_data=$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
user_folder=$(winepath -u "$local_data\\Programs\\Radovezu")
user_menu=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs\\Radovezu")
[ -f "$user_folder/radovezu.exe" ] || fail "no radovezu.exe in $user_folder"
[ -f "$user_menu/Radovezu.lnk" ] || fail "no Start-menu entry in $user_menu"
[ ! -d "$folder" ] || fail "a user's install wrote into $folder"
wine reg query "$USER_KEY" /v QuietUninstallString | grep -q "/CurrentUser" ||
    fail "no uninstall entry of the user's"
if wine reg query "$KEY" >/dev/null 2>&1; then fail "a user's install wrote the machine's entry"; fi
wine "$user_folder/uninstall.exe" /S /CurrentUser
wait_gone "$user_folder"
[ ! -d "$user_folder" ] || fail "$user_folder is still there"
[ ! -d "$user_menu" ] || fail "the user's Start-menu folder is still there"
if wine reg query "$USER_KEY" >/dev/null 2>&1; then fail "the user's uninstall entry is still there"; fi
echo "for the current user: installed and uninstalled, nothing left"

# products NAME: the Add/Remove Programs entries of the machine named NAME, one version a line.
products() {
    wine reg query "$UNINSTALL" /s 2>/dev/null | tr -d '\r' | awk -v name="$1" '
        /^HKEY_/ { shown = ""; version = "" }
        $1 == "DisplayName" { shown = substr($0, index($0, $3)) }
        $1 == "DisplayVersion" { version = $3 }
        shown == name && version != "" { print version; shown = "" }'
}

# The MSI package, as msiexec deploys it: silently, for every user of the machine.
wine msiexec /i "$(winepath -w "$msi")" /qn || fail "msiexec could not install $msi"
[ -f "$folder/radovezu.exe" ] || fail "the MSI put no radovezu.exe in $folder"
shipped=$(cd "$ship" && find . -type f | sort)
[ "$(cd "$folder" && find . -type f | sort)" = "$shipped" ] || fail "the MSI did not install what is shipped"
# Wine's Windows Installer puts a machine's Start-menu entries under the user's profile.
machine_menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Radovezu')
[ -f "$machine_menu/Radovezu.lnk" ] || [ -f "$user_menu/Radovezu.lnk" ] || fail "the MSI made no Start-menu entry"
[ "$(products Radovezu)" = "$version" ] || fail "Add/Remove Programs lists $(products Radovezu)"

# A newer package of the same files replaces the older one in place.
newer=${version%.*}.$((${version##*.} + 1))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$here/../../packaging/windows/make-msi.sh" "$ship" "$wxs" "$icon" "$newer" "$publisher" \
    "$work/newer.msi"
wine msiexec /i "$(winepath -w "$work/newer.msi")" /qn || fail "msiexec could not upgrade"
[ "$(products Radovezu)" = "$newer" ] || fail "after the upgrade Add/Remove Programs lists $(products Radovezu)"
[ "$(cd "$folder" && find . -type f | sort)" = "$shipped" ] || fail "the upgrade left other files"

wine msiexec /x "$(winepath -w "$work/newer.msi")" /qn || fail "msiexec could not uninstall"
wineserver -w
[ ! -d "$folder" ] || fail "$folder is still there: $(find "$folder" | head)"
[ ! -d "$machine_menu" ] && [ ! -d "$user_menu" ] || fail "a Start-menu folder is still there"
[ -z "$(products Radovezu)" ] || fail "Add/Remove Programs still lists Radovezu"
if wine reg query 'HKLM\Software\Radovezu' >/dev/null 2>&1; then fail "the MSI left its key"; fi
echo "MSI: installed, upgraded to $newer in place, uninstalled, nothing left"
