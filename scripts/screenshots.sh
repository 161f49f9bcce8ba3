#!/usr/bin/env bash
# Takes screenshots of Sheldara's windows on a virtual X display, as a new installation sees them: sets the
# maintenance access code in a temporary settings folder, goes through the set-up wizard Primewell, logs in to
# Sheld (main window with the statistics report) and opens the calendar.
# Usage: scripts/screenshots.sh [folder for the PNG files, default screenshots/ in the repository]
# SHELDARA_BUILD_DIR names another build folder than build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/screenshots}")"
cd "$root"

# What the screenshots need beyond the build: a virtual display, a keyboard and mouse driver, a screen grabber.
tools=(xvfb xdotool imagemagick)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

./scripts/install-deps.sh
build="${SHELDARA_BUILD_DIR:-build}"
if [ "$build" = build ]; then
  ./scripts/build.sh
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target Primewell Sheld Calender
fi
bin="$root/$build/bin"

# A new installation of its own: settings, databases and single-instance locks never meet another one.
work="$(mktemp -d)"
export SHELDARA_SYSTEM_DIR="$work/settings" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$SHELDARA_SYSTEM_DIR" "$work/databases" "$out"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  # The programs first, the display last.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the given descriptor once it is ready.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb

maintenance_code="screenshot-maintenance"
password="SHOTS1"

# Waits for a window whose title matches, prints its id.
wait_window() {
  local id
  for _ in $(seq 300); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)" && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  import -window root "$out/failed.png"
  echo "No window \"$1\" appeared; the screen at that moment is in $out/failed.png." >&2
  return 1
}
# Clicks at a place in a window, counted from its top left corner (positive) or its right/bottom edge (negative).
click_in() {
  local id="$1" x="$2" y="$3" w h
  eval "$(xdotool getwindowgeometry --shell "$id")"
  w=$WIDTH h=$HEIGHT
  [ "$x" -lt 0 ] && x=$((w + x))
  [ "$y" -lt 0 ] && y=$((h + y))
  xdotool mousemove --window "$id" "$x" "$y" click 1
  sleep 0.4
}
type_text() { xdotool type --delay 20 "$1"; }
press() { xdotool key "$@"; sleep 0.4; }
shoot() { import -window "${2:-root}" "$out/$1.png"; echo "wrote $out/$1.png"; }

printf '%s\n%s\n' "$maintenance_code" "$maintenance_code" | "$bin/Primewell" --set-maintenance-code

# The wizard asks for the maintenance code when it first appears.
"$bin/Primewell" &
pids+=($!)
wait_window "Enter your Product ID Password" >/dev/null
sleep 0.5
type_text "$maintenance_code"
press Return
wizard="$(wait_window "^Database Initialisation$")"
sleep 0.5

# Places in the wizard: its Next button, second from the right in the bottom row, and the entry box of the
# path pages, right of the side picture and the box labels.
next_x=-130 next_y=-25 box_x=450 box_y=217
next() { click_in "$wizard" "$next_x" "$next_y"; }
# A path page: the box opens a save dialog, which takes the whole path typed into its file name.
choose_path() {
  click_in "$wizard" "$box_x" "$box_y"
  wait_window "Specify the location" >/dev/null
  sleep 0.5
  type_text "$1"
  press Return
  next
}

next                                            # Introduction
type_text "Sheldara Library"; next              # Step 1: owner's name
type_text "Librarian"; press Tab
type_text "$password"; press Tab
type_text "$password"; next                     # Step 2: user 1
choose_path "$work/databases/main.mdb"          # Step 3
choose_path "$work/databases/transactions.mdb"  # Step 4
choose_path "$work/databases/working.mdb"       # Step 5
next                                            # Step 6: the offered subscriber ID mask
shoot wizard-finishing "$wizard"
next                                            # Step 7: Finish
sleep 1
shoot wizard-complete "$wizard"
next                                            # Exit
if [ ! -f "$SHELDARA_SYSTEM_DIR/Sheldcfg.ini" ]; then
  echo "The wizard made no installation; see $out/wizard-*.png." >&2
  exit 1
fi

# Sheld: log-in, the date question (answered Yes), then the statistics report over the main window.
"$bin/Sheld" &
pids+=($!)
wait_window "Enter your User Password" >/dev/null
sleep 0.5
type_text "$password"
press Return
wait_window "Confirm date and time" >/dev/null
sleep 0.5
press Return
wait_window "^Report$" >/dev/null
sleep 1
shoot main-window-statistics

"$bin/Calender" &
pids+=($!)
calendar="$(wait_window "^Sheldara Calender$")"
# With no window manager nothing activates the calendar, and it shows this month at its first activation.
xdotool windowfocus "$calendar"
sleep 1
shoot calendar "$calendar"
