#!/usr/bin/env bash
# Windows' high-contrast black theme, set in Wine's registry as the Control Panel sets it,
# and every window of the program read under it on Wine's own window system:
#   high_contrast.sh TST_CONTRAST SCREENSHOTS
# The test program measures every text of every window against what lies behind it
# (at least 4.5:1) and saves a picture of each window, frame and menu bar included, as
# the program draws it, into SCREENSHOTS. Wine's desktop here has no display of its own
# (a test program's windows are not created on Wine's X11 one), which changes nothing of
# the colours: those come from the registry.
# It runs in a copy of the build's Wine prefix, so that no other test sees the colours.
set -euo pipefail
program=$1 pictures=$2
export WINEDEBUG=-all

work=$(mktemp -d)
trap 'WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
if [ -n "${WINEPREFIX:-}" ] && [ -f "$WINEPREFIX/system.reg" ]; then
    cp -a "$WINEPREFIX" "$work/wine"
fi
export WINEPREFIX=$work/wine
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1

# The colours of Windows' "High Contrast Black", by the names Wine reads them under.
colors=(
    Background "0 0 0"         Window "0 0 0"             WindowText "255 255 255"
    WindowFrame "255 255 255"  ButtonFace "0 0 0"         ButtonText "255 255 255"
    ButtonHilight "255 255 255" ButtonLight "255 255 255" ButtonShadow "128 128 128"
    ButtonDkShadow "255 255 255" ButtonAlternateFace "0 0 0"
    Hilight "26 235 255"       HilightText "0 0 0"        GrayText "63 242 63"
    HotTrackingColor "255 255 0" InfoWindow "0 0 0"       InfoText "255 255 255"
    Menu "0 0 0"               MenuText "255 255 255"     MenuBar "0 0 0"
    MenuHilight "26 235 255"   ActiveTitle "0 0 0"        TitleText "255 255 255"
    InactiveTitle "0 0 0"      InactiveTitleText "63 242 63" AppWorkSpace "0 0 0"
    ActiveBorder "0 0 0"       InactiveBorder "0 0 0"     Scrollbar "0 0 0"
    GradientActiveTitle "0 0 0" GradientInactiveTitle "0 0 0"
)
for ((i = 0; i < ${#colors[@]}; i += 2)); do
    wine reg add 'HKCU\Control Panel\Colors' /v "${colors[i]}" /d "${colors[i + 1]}" /f \
        >/dev/null
done
wineserver -w

rm -rf "$pictures"
mkdir -p "$pictures"
# The window system's own platform, which reads the system's colours, not the offscreen
# one the other tests draw on.
env -u WINEQT_QPA_PLATFORM RADOVEZU_SYSTEM_SCHEME_ASKS_FOR_CONTRAST=1 \
    RADOVEZU_SCREENSHOTS="$(winepath -w "$pictures")" wine "$program" systemSchemeReads
count=$(find "$pictures" -name '*.png' | wc -l)
echo "$count pictures of the windows under high contrast in $pictures"
[ "$count" -ge 7 ]
