#!/usr/bin/env bash
# The whole game through its front door: the real binary on a fresh data folder, in a window on a
# virtual X server, driven with keys and clicks as a player would. The first run passes the splash,
# starts the story from the title, reads a few lines, saves into the first slot from the menu, goes
# back to the title, loads the slot and quits in the middle of the story; the second run finds the
# automatic save, resumes it, and quits again. Outcomes are read from the files the game writes.
#
# Usage: FrontDoorBinaryTest.sh GAME_BINARY WORK_FOLDER
set -euo pipefail

game=$1
work=$2

for tool in Xvfb xdotool jq; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps installs it)"; exit 1; }
done

rm -rf "$work"
mkdir -p "$work"
data="$work/data/.PleaseDoNotModify"
log="$work/game.log"
xvfb_pid=""
game_pid=""

cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  # What the screen showed, when a screen grabber is at hand.
  if command -v import >/dev/null; then
    import -window root "$work/failure.png" 2>/dev/null && echo "the screen: $work/failure.png"
  fi
  echo "---- the game's log"
  cat "$log" 2>/dev/null || true
  exit 1
}

# True once a command succeeds, polling every tenth of a second for at most $1 seconds.
holds_within() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits until a command succeeds, polling every tenth of a second, for at most $1 seconds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  holds_within "$seconds" "$@" || fail "waited ${seconds} s for $what"
}

# Xvfb picks a free display itself and tells which one on the given descriptor.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_known() { [ -s "$work/display" ]; }
wait_for 10 "the virtual X server" display_known
export DISPLAY=":$(head -n1 "$work/display")"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

window=""
# The game's window, found again each time: the window settings may resize it after start-up. It
# opens centred, which on this screen is the corner; anywhere else it is moved there, all of it visible.
find_window() {
  window=$(xdotool search --name '^Oskelt' 2>/dev/null | head -n1) && [ -n "$window" ] || return 1
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$window") || return 1
  if ! grep -qx 'X=0' <<<"$geometry" || ! grep -qx 'Y=0' <<<"$geometry"; then
    xdotool windowmove "$window" 0 0
    sleep 0.2
  fi
}

# Positions on the game's 2400 x 1350 reference canvas (origin at the centre, y up), scaled to the
# window's size as it is now, relative to it.
click() {
  local width x y
  find_window || fail "the game's window is gone"
  width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
  x=$(awk -v w="$width" -v x="$1" 'BEGIN { printf "%d", (x + 1200) * w / 2400 }')
  y=$(awk -v w="$width" -v y="$2" 'BEGIN { printf "%d", (675 - y) * w / 2400 }')
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.05
  xdotool click 1
}
key() { find_window && xdotool key --window "$window" "$1"; }

logged() { grep -qF -- "$1" "$log"; }
scene_loaded_times() { grep -cF -- "Scene $1 loaded" "$log" || true; }
# Waits for the scene to be loaded once more than it was when the step began.
wait_for_scene() {
  local name=$1 before=$2
  loaded_again() { [ "$(scene_loaded_times "$name")" -gt "$before" ]; }
  wait_for 20 "the scene $name" loaded_again
  sleep 0.5  # its first frames: the entries and pages wake and fade in
}

start_game() {
  : >"$log"
  "$game" --data-dir "$work/data" --windowed >>"$log" 2>&1 &
  game_pid=$!
  wait_for 15 "the game's window" find_window
}

# Quits the way a session ends (the window system's quit), then waits for the process to leave.
quit_game() {
  kill -TERM "$game_pid"
  gone() { case "$(ps -o stat= -p "$game_pid")" in "" | Z*) true ;; *) false ;; esac; }
  wait_for 15 "the game to quit" gone
  wait "$game_pid" || fail "the game left with status $?"
  game_pid=""
}

slot_used() { [ "$(jq '.[0] != null' "$data/Archive/ArchiveInfo.json" 2>/dev/null)" = true ]; }
slot_files() { [ -s "$data/Archive/0/Archive.json" ] && [ -s "$data/Archive/0/Screenshot.png" ]; }
saved_index() { jq -r '.TargetIndex' "$1"; }

# Clicks at a position until the scene is loaded once more: a click that lands while the page or
# box under it is still fading in is simply made again.
click_until_scene() {
  local x=$1 y=$2 name=$3 before
  before=$(scene_loaded_times "$name")
  local deadline=$((SECONDS + 20))
  until [ "$(scene_loaded_times "$name")" -gt "$before" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "clicking at $x,$y never loaded the scene $name"
    click "$x" "$y"
    sleep 0.5
  done
  sleep 0.5  # its first frames: entries and pages wake and fade in
}
# Chooses the first slot and presses the button under it ($1, $2) until the outcome ($4, a command)
# shows, the way a patient player does: a click made while the page still fades in chooses nothing,
# and the button is only there under a chosen slot. A click on the chosen slot un-chooses it, which
# the next round chooses again. The button's work is done in the frame that takes the click, so a
# round waits $3 seconds for the outcome (a loaded machine draws slowly) before it is made again; and
# the outcome is looked at once more just before pressing, so that a used slot is never pressed a
# second time (that would ask whether to overwrite it).
slot_step() {
  local x=$1 y=$2 patience=$3 outcome=$4 rounds=0
  local deadline=$((SECONDS + 45))
  until "$outcome"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "choosing the first slot and pressing at $x,$y never gave $outcome"
    rounds=$((rounds + 1))
    click "${first_slot[@]}"
    sleep 0.5
    "$outcome" && break
    click "$x" "$y"
    holds_within "$patience" "$outcome" || true
  done
  [ "$rounds" -le 1 ] || echo "note: $outcome took $rounds rounds"
  sleep 0.5  # what follows its first frames: a scene's entries and pages wake and fade in
}
# Positions on the reference canvas.
title_start=(-850 140)      # "开始游戏"
title_archive=(-870 22)     # "档案管理"
story_text=(0 -200)         # the dialog box
toolbar_archive=(350 -617)  # "存档"
first_slot=(-325 487)       # "#01"
slot_save=(-680 307)        # "保存" under the chosen slot
slot_load=(-330 307)        # "读取"
settings_tab=(-1040 -300)   # "系统设置"
back_to_title=(630 -597)    # "返回标题"
box_left=(-220 -160)        # a message box's left button: "确定", "是"

# ---- first run: a fresh data folder
start_game
wait_for 20 "the splash" logged "Scene SplashScene loaded"
until [ "$(scene_loaded_times TitleScene)" -gt 0 ]; do
  key space  # skips the splash pictures
  [ "$SECONDS" -lt 40 ] || fail "the splash was never passed"
  sleep 0.3
done
sleep 0.5

click_until_scene "${title_start[@]}" GameplayScene
for _ in 1 2 3 4 5 6; do
  click "${story_text[@]}"
  sleep 0.3
done

# The save page from the toolbar; the first slot is empty, so it saves without a question.
click "${toolbar_archive[@]}"
sleep 1
slot_saved() { slot_files && slot_used; }
slot_step "${slot_save[@]}" 5 slot_saved
saved=$(saved_index "$data/Archive/0/Archive.json")
[ "$(jq -r .ScriptName "$data/Archive/0/Archive.json")" = E01 ] || fail "the slot does not hold E01"
[ "$saved" -gt 0 ] || fail "the slot was saved at the script's start, not after the lines read"
[ "$(jq -r '.[0].Content | length > 0' "$data/Archive/ArchiveInfo.json")" = true ] || fail "the slot shows no line"
[ "$(head -c 8 "$data/Archive/0/Screenshot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the thumbnail is not a PNG"

# Back to the title through the settings page and its question.
click "${settings_tab[@]}"
sleep 1
click "${back_to_title[@]}"
sleep 1
click_until_scene "${box_left[@]}" TitleScene

# Load the slot from the title: its save page opens over the title.
click "${title_archive[@]}"
sleep 1
gameplay_before=$(scene_loaded_times GameplayScene)
gameplay_loaded_again() { [ "$(scene_loaded_times GameplayScene)" -gt "$gameplay_before" ]; }
slot_step "${slot_load[@]}" 10 gameplay_loaded_again
[ ! -e "$data/Playing.json" ] || fail "an automatic save exists before the game was left"

quit_game
[ -s "$data/Playing.json" ] || fail "quitting in the story wrote no automatic save"
[ "$(jq -r .ScriptName "$data/Playing.json")" = E01 ] || fail "the automatic save does not hold E01"
[ "$(saved_index "$data/Playing.json")" -eq "$saved" ] || fail "the loaded game is not where the slot was saved"
grep -q "^\[error\]" "$log" && fail "the first run logged errors"

# ---- second run: the automatic save is offered and resumed
start_game
playing_gone() { [ ! -e "$data/Playing.json" ]; }
wait_for 20 "the automatic save to be taken" playing_gone
click_until_scene "${box_left[@]}" GameplayScene  # "是"
[ "$(scene_loaded_times TitleScene)" -eq 0 ] || fail "the resumed game passed through the title"
quit_game
[ "$(saved_index "$data/Playing.json")" -eq "$saved" ] || fail "the resumed game is not where it was left"
grep -q "^\[error\]" "$log" && fail "the second run logged errors"
echo "PASS"
