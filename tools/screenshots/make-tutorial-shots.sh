#!/usr/bin/env bash
# Makes the tutorial's screenshots again from the real programs, on a virtual X server without a window
# manager (so windows have no frames and stand where the viewer puts them).
#
#   tools/screenshots/make-tutorial-shots.sh [BUILD_DIR] [DISPLAY_NUMBER]
#
# Needs Xvfb, xdotool and imagemagick (apt-get install xvfb xdotool imagemagick) and a build of the viewer.
# Writes the PNG files of data/TUTORIAL/ that INDEX.HTML shows.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${1:-build}
DISPLAY_NUMBER=${2:-86}
OUT=data/TUTORIAL
REPORT=examples/grey_march_117_turn9.cli
SCREEN_W=1280
SCREEN_H=800
MENU_H=22          # the main window's menu bar
CELL_W=60          # one map cell in pixels
CELL_H=50

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$BUILD/bin/VrkMap" ] || { echo "no viewer in $BUILD/bin (run ./dev build)" >&2; exit 1; }

# The shots must not depend on the folders a real user has remembered.
SCRATCH=$(mktemp -d)
export XDG_CONFIG_HOME=$SCRATCH/config
export HOME=$SCRATCH
export DISPLAY=:$DISPLAY_NUMBER

PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$SCRATCH"
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
sleep 1

# A plain grey desktop, so that the shots show only the programs.
xsetroot -solid '#5a6a7a' 2>/dev/null || true

shot_root() { import -window root "$OUT/$1"; }
shot_crop() { import -window root -crop "$2" +repage "$OUT/$1"; }
window_named() {  # the visible window whose title contains $1
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        echo "$id"
        return 0
    done
    return 1
}
wait_for_window() {
    local i
    for i in $(seq 1 50); do
        window_named "$1" && return 0
        sleep 0.2
    done
    echo "no window named '$1'" >&2
    return 1
}
cell_x() { echo $(( $1 * CELL_W + CELL_W / 2 )); }
cell_y() { echo $(( MENU_H + $1 * CELL_H + CELL_H / 2 )); }
point_at_cell() {  # column and row, 0-based
    xdotool mousemove "$(cell_x "$1")" "$(cell_y "$2")"
    sleep 0.2
    xdotool mousemove_relative 3 2
    sleep 0.4
}
# Opens a menu of the menu bar by a click on its title and runs its item number $2 (separators do not count).
menu_item() {
    local title_x=$1 item=$2 i
    xdotool mousemove "$title_x" 8 click 1
    sleep 0.4
    for i in $(seq 1 "$item"); do xdotool key Down; done
    xdotool key Return
    sleep 0.6
}
FILE_MENU=19
ACTIONS_MENU=66
HELP_MENU=116

# A player's folder of reports: the dialogs start in the folder the viewer was started from.
PLAYER=$SCRATCH/Varnholt
mkdir -p "$PLAYER"
cp "$REPORT" examples/terre_di_varnholt_203_turn14.cli "$PLAYER"/
VIEWER=$(realpath "$BUILD/bin/VrkMap")
(cd "$PLAYER" && exec "$VIEWER" "$(basename "$REPORT")" >/dev/null 2>&1) &
PIDS+=($!)

# The splash stands in the middle of the screen for its first second and a half.
sleep 0.7
shot_crop 01-splash.png "333x362+$(( (SCREEN_W - 333) / 2 ))+$(( (SCREEN_H - 362) / 2 ))"

MAIN=$(wait_for_window "<<")
sleep 3
xdotool windowfocus "$MAIN" 2>/dev/null || true
import -window "$MAIN" "$OUT/02-main-window.png"

# Kestrel Ford, J4: the cell that the first movement of the log took.
point_at_cell 9 3
import -window "$MAIN" "$OUT/03-cell-info.png"

xdotool click 1
sleep 0.8
shot_root 04-info-window.png
INSPECTOR=$(window_named "J,4" || true)
[ -n "$INSPECTOR" ] && xdotool windowunmap "$INSPECTOR" 2>/dev/null || true
sleep 0.3

# The "Game Log" header sits at the bottom of the side panel.
read -r MAIN_W MAIN_H < <(xdotool getwindowgeometry --shell "$MAIN" | awk -F= '/WIDTH/{w=$2}/HEIGHT/{h=$2}END{print w, h}')
xdotool mousemove $(( MAIN_W - 90 )) $(( MAIN_H - 8 )) click 1
sleep 0.6
import -window "$MAIN" "$OUT/05-game-log.png"
# ... and back to the cell information.
xdotool mousemove $(( MAIN_W - 90 )) $(( MENU_H + 30 )) click 1
sleep 0.4

menu_item $ACTIONS_MENU 2   # Show Movements
import -window "$MAIN" "$OUT/06-movements.png"
menu_item $ACTIONS_MENU 1   # Redraw Game Map
menu_item $ACTIONS_MENU 3   # Show Battles
sleep 1.5                   # the markers come one after another
import -window "$MAIN" "$OUT/07-battles.png"
menu_item $ACTIONS_MENU 1
menu_item $ACTIONS_MENU 5   # Show Defense Factor
import -window "$MAIN" "$OUT/08-defense.png"
menu_item $ACTIONS_MENU 1

menu_item $FILE_MENU 2      # Save as...
sleep 0.6
shot_root 09-save.png
xdotool key Escape
sleep 0.4

menu_item $HELP_MENU 1      # Icon Info ...
if GALLERY=$(wait_for_window "Icon Information"); then
    sleep 0.8
    # Tooltips show over the active window only.
    xdotool windowfocus --sync "$GALLERY" 2>/dev/null || true
    xdotool mousemove --window "$GALLERY" 24 24
    sleep 0.3
    xdotool mousemove_relative 2 2
    sleep 1.5               # until the tooltip shows
    read -r GX GY GW GH < <(xdotool getwindowgeometry --shell "$GALLERY" |
        awk -F= '/^X/{x=$2}/^Y/{y=$2}/WIDTH/{w=$2}/HEIGHT/{h=$2}END{print x, y, w, h}')
    shot_crop 10-gallery.png "$(( GW + 220 ))x$(( GH ))+${GX}+${GY}"
    xdotool windowunmap "$GALLERY" 2>/dev/null || true
    pkill_gallery=$(xdotool getwindowpid "$GALLERY" 2>/dev/null || true)
    [ -n "$pkill_gallery" ] && kill "$pkill_gallery" 2>/dev/null || true
fi

menu_item $HELP_MENU 2      # About VRK...
shot_crop 11-about.png "333x362+$(( (SCREEN_W - 333) / 2 ))+$(( (SCREEN_H - 362) / 2 ))"
xdotool key Return

# Keep the files small: the shots have few colours.
for f in "$OUT"/*.png; do
    convert "$f" -strip -colors 256 PNG8:"$f"
done
echo "screenshots written to $OUT"
