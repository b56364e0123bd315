#!/usr/bin/env bash
# Installs the built game into a temporary prefix and plays level 1's solution with the installed
# program, started from an unrelated folder, so it must find its data from where it is installed.
set -euo pipefail
build=$1
source_tree=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
game="$prefix/bin/ricochet-ninja"
[ -x "$game" ] || fail "no program at $game"
desktop="$prefix/share/applications/ricochet-ninja.desktop"
grep -qx "Exec=$game" "$desktop" || fail "$desktop does not start $game"
icon="$prefix/share/icons/hicolor/256x256/apps/ricochet-ninja.png"
# A PNG's signature, then its header's width and height.
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "$header" = 89504e470d0a1a0a0000000d494844520000010000000100 ] || fail "$icon is not a 256x256 PNG"

# A level taken out of the install must be missing from what the installed game sees, although
# the source tree still has it.
rm "$prefix/share/ricochet-ninja/levels/30.json"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
levels=$(RICOCHET_NINJA_DATA= "$game" --check-levels || true)
echo "$levels" | grep -q "^01.json: ok" || fail "the installed game does not see its levels: $levels"
if echo "$levels" | grep -q "^30.json"; then fail "the installed game reads the source tree's levels"; fi

summary=$("$game" --headless --data-dir "$work/data" --replay "$source_tree/data/levels/solutions/01.play.json")
echo "$summary"
case "$summary" in *'"outcome":"win"'*'"failed":[]'*) ;; *) fail "the installed game did not win level 1" ;; esac
