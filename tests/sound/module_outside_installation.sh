#!/usr/bin/env bash
# The sound test program copied out of the build tree, as an installation that lacks its
# sound module would be, with the module laid where a careless search would find it: in a
# folder on Qt's library paths and in the working folder.
# Usage: module_outside_installation.sh TST_SOUND SOUND_MODULE
set -euo pipefail
test_program=$1 module=$2
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
mkdir -p "$place/bin" "$place/plugins" "$place/work"
cp "$test_program" "$place/bin/"
cp "$module" "$place/plugins/"
cp "$module" "$place/work/"
cd "$place/work"
RADOVEZU_PLANTED_SOUND_MODULE=$place/work/$(basename "$module") \
    QT_PLUGIN_PATH=$place/plugins LD_LIBRARY_PATH=$place/plugins \
    "$place/bin/$(basename "$test_program")" aModuleOutsideTheInstallationIsNeverLoaded
