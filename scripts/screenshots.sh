#!/usr/bin/env bash
# Takes screenshots of Sheldara's windows on a virtual X display, as a new installation sees them: sets the
# maintenance access code in a temporary settings folder, goes through the set-up wizard Primewell, fills the
# new main database with a small sample library, logs in to Sheld (main window with the statistics report),
# works its borrow and return desks and its searches by keyboard, opens the calendar, and shows the book record
# form and the viewer of deregistered books; then starts Report in a mail merge session over the subscribers, and
# prints a columnar report of the books and the merge letters into PDF files (the test program `report_samples`),
# whose first pages are turned into pictures, with the report session's Trim Report Fields dialog; after a few more
# loans and returns, shows the Main log in the log viewer Logscope; last, a result page of the SQL console
# Querydesk over the Main log.
# Usage: scripts/screenshots.sh [folder for the PNG files, default screenshots/ in the repository]
# SHELDARA_BUILD_DIR names another build folder than build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/screenshots}")"
cd "$root"

# What the screenshots need beyond the build: a virtual display, a keyboard and mouse driver, a screen grabber.
tools=(xvfb xdotool imagemagick poppler-utils)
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
  cmake --build "$build" --target Primewell Sheld Calender Report Logscope Querydesk sample_library report_samples
fi
bin="$root/$build/bin"

# A new installation of its own: settings, databases and single-instance locks never meet another one.
work="$(mktemp -d)"
export SHELDARA_SYSTEM_DIR="$work/settings" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$SHELDARA_SYSTEM_DIR" "$work/databases" "$out"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  # The programs first, the display last; a program paused for a screenshot is woken so that it can end. Each is
  # waited for (it writes its session's end into the databases) before the next goes, and the files go last.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -CONT "${pids[i]}" 2>/dev/null || true
    kill "${pids[i]}" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
  done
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

# A few books and subscribers, an overdue loan of "The Salt Road" that another subscriber has requested, and
# enough further books for the substring search's progress bar to be seen on its way.
"$root/$build/tests/sample_library" "$work/databases/main.mdb" 150000

# Sheld: log-in, the date question (answered Yes), then the statistics report over the main window.
"$bin/Sheld" &
sheld=$!
pids+=("$sheld")
wait_window "Enter your User Password" >/dev/null
sleep 0.5
type_text "$password"
press Return
wait_window "Confirm date and time" >/dev/null
sleep 0.5
press Return
report="$(wait_window "^Report$")"
sleep 1
shoot main-window-statistics
xdotool windowfocus "$report"
press Escape

# The Task menu's items, by their access keys; with no window manager the main window is given the focus.
main_window="$(wait_window "^Sheldara$")"
task() {
  xdotool windowfocus "$main_window"
  sleep 0.3
  press alt+t
  press "$1"
}
# A subscriber ID and Enter show the borrower; the focus moves on to the book box.
serve() {
  type_text "$1"
  press Return
  sleep 0.5
}

# Borrow: one book lent (Enter twice), a second one pending with its fee in the running total.
task b
borrow="$(wait_window "^Borrow$")"
sleep 0.5
serve 10001ABC
type_text 1001; press Return; press Return
type_text 1005; press Return
shoot borrow-desk "$borrow"
press Escape

# Return: the overdue book pending, with its fine.
task r
return_desk="$(wait_window "^Return$")"
sleep 0.5
serve 10002DEF
type_text 1003; press Return
shoot return-desk "$return_desk"
press Escape

# Search: a whole-word search on the title (the last field of the list) of the book on loan and requested.
task s
search="$(wait_window "^Search$")"
sleep 0.5
press shift+Tab End Tab
type_text "The Salt Road"
press Return
results="$(wait_window "^Search Results$")"
sleep 0.5
shoot search-results "$results"

# An embedded-string search over the whole catalogue: its progress window, caught while the pass runs. The pass
# takes a few hundredths of a second, too short to be taken as it runs: Sheld is paused before the search starts,
# then let run a couple of milliseconds at a time until its window shows with the bar's fill past a third of
# the window's width. A paused Sheld cannot close the window while it is being taken.
xdotool windowfocus "$search"
sleep 0.3
press ctrl+a
type_text "Rain"
# True when the column a third of the way across the window holds the bar's blue fill.
bar_filled() {
  convert "$1" -crop "1x$HEIGHT+$((WIDTH / 3))+0" -depth 8 txt:- |
    awk -F'[(,)]' 'NR > 1 && $5 > $3 + 64 { found = 1 } END { exit !found }'
}
kill -STOP "$sheld"
xdotool key Tab Down Return
progress="" caught=""
for _ in $(seq 1000); do
  kill -CONT "$sheld"; sleep 0.002; kill -STOP "$sheld"
  if [ -z "$progress" ]; then
    progress="$(xdotool search --onlyvisible --name "^Embedded Search$" 2>/dev/null | tail -1)" || true
    [ -n "$progress" ] && eval "$(xdotool getwindowgeometry --shell "$progress")"
    continue
  fi
  xdotool search --onlyvisible --name "^Embedded Search$" 2>/dev/null | grep -qx "$progress" || break
  import -window "$progress" "$work/progress.png"
  if bar_filled "$work/progress.png"; then caught=1; break; fi
done
kill -CONT "$sheld"
if [ -n "$caught" ]; then
  mv "$work/progress.png" "$out/substring-search-progress.png"
  echo "wrote $out/substring-search-progress.png"
else
  echo "The substring search ended before its progress window could be taken; no substring-search-progress.png." >&2
fi

# The pass runs on to its end and Sheld brings its results window forward; only then the calendar opens, so
# that nothing of Sheld's comes up over it.
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "^Embedded Search$" >/dev/null 2>&1 || break
  sleep 0.1
done
sleep 0.5

"$bin/Calender" &
pids+=($!)
calendar="$(wait_window "^Sheldara Calender$")"
# With no window manager nothing raises or activates the calendar; it shows this month at its first activation.
# A window taken while another covers it comes out black.
xdotool windowraise "$calendar"
xdotool windowfocus "$calendar"
sleep 1
shoot calendar "$calendar"

# The Database menu's record windows, by their access keys: the book record form on the first book (lent at the
# borrow desk above, so its "Loan data ..." link shows), then the viewer of deregistered books. Both are modal and
# close with Esc.
database_item() {
  xdotool windowfocus "$main_window"
  sleep 0.3
  press alt+d
  press "$1"
}
database_item b
books="$(wait_window "^Books$")"
xdotool windowraise "$books"
sleep 1
shoot book-form "$books"
press Escape
database_item d
deregistered="$(wait_window "^Deregistered Books$")"
xdotool windowraise "$deregistered"
sleep 1
shoot deregistered-books "$deregistered"
press Escape

# Report: log-in, a mail merge session (the second option of the session dialog) over a statement file of the
# subscribers, and a letter typed into the editor.
statement="$work/subscribers.sql"
printf 'SELECT [Subscriber title], [Surname], [Expiry date]\r\nFROM [Subscriber table] ORDER BY [Surname]\r\n' >"$statement"
"$bin/Report" &
pids+=($!)
wait_window "Enter your User Password" >/dev/null
sleep 0.5
type_text "$password"
press Return
wait_window "^Specify Session$" >/dev/null
sleep 0.5
press Down
press Return
wait_window "^Set Query Text File$" >/dev/null
sleep 0.5
type_text "$statement"
press Return
report_maker="$(wait_window "^Sheldara' Report Maker")"
sleep 0.5
xdotool windowfocus "$report_maker"
type_text "Dear {Subscriber title} {Surname},"
press Return Return
type_text "Your subscription runs until {Expiry date}. Please call at the desk to renew it."
press ctrl+Home
sleep 0.5
shoot report-maker-merge "$report_maker"

# A report session over the books (the third option of the session dialog, the editor emptied first so that no
# save question comes), and its Trim Report Fields dialog from the Report menu (its second item).
books_statement="$work/books.sql"
printf 'SELECT [Book number], [Book Title], [Book author], [Borrowing fee], [Date registered]\r\nFROM [Books Table] ORDER BY [Book Title]\r\n' >"$books_statement"
press ctrl+a Delete
press alt+f
press n
wait_window "^Specify Session$" >/dev/null
sleep 0.5
press Down Down
press Return
wait_window "^Set Query Text File$" >/dev/null
sleep 0.5
type_text "$books_statement"
press Return
sleep 1
xdotool windowfocus "$report_maker"
press alt+r
press Down
press Return
trim="$(wait_window "^Trim Report Fields$")"
xdotool windowraise "$trim"
sleep 1
shoot report-trim-fields "$trim"
press Escape

# What Report prints: a columnar report and the merge letters, through its own printing, into PDF files.
"$root/$build/tests/report_samples" "$work/databases/main.mdb" "$work/databases/transactions.mdb" \
  "$work/report.pdf" "$work/letters.pdf"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/report.pdf" "$out/report-columnar"
echo "wrote $out/report-columnar.png"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/letters.pdf" "$out/report-merge-letter"
echo "wrote $out/report-merge-letter.png"

# A few more loans and returns at Sheld's desks, for the log viewer: the book left pending at the borrow desk is
# lent, and both books of the first borrower come back.
task b
borrow="$(wait_window "^Borrow$")"
sleep 0.5
serve 10001ABC
type_text 1005; press Return; press Return
press Escape
task r
return_desk="$(wait_window "^Return$")"
sleep 0.5
serve 10001ABC
for book in 1001 1005; do
  type_text "$book"; press Return; press Return
done
press Escape

# Logscope: log-in, then the Main log from its Transactions menu (the first item).
"$bin/Logscope" &
pids+=($!)
wait_window "Enter your User Password" >/dev/null
sleep 0.5
type_text "$password"
press Return
logscope="$(wait_window "^Sheldara Transactions")"
sleep 0.5
xdotool windowfocus "$logscope"
press alt+t
press Return
main_log="$(wait_window "^Main Transaction Log$")"
xdotool windowraise "$main_log"
sleep 1
shoot logscope-main-log "$main_log"

# Querydesk: log-in, a statement over the Main log typed into the console (a one-letter alias among its columns)
# and run from the File menu's Build SQL (its third item); the result window shows its first page.
"$bin/Querydesk" &
pids+=($!)
wait_window "Enter your User Password" >/dev/null
sleep 0.5
type_text "$password"
press Return
console="$(wait_window "^Direct SQL$")"
sleep 0.5
xdotool windowfocus "$console"
press ctrl+a
type_text "SELECT [Date], [Type], [Subscriber ID] AS S, [Book number], [Amount] FROM [Main log]"
press alt+f
press Down Down
press Return
result="$(wait_window "^SQL Result$")"
xdotool windowraise "$result"
sleep 1
shoot querydesk-result "$result"
