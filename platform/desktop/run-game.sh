#!/bin/sh
# `make run`: play in a window where there is a display; elsewhere the built-in player plays a
# classic run headless for 30 s of game time, and the distance, the gold and a screenshot of the
# last frame are shown. $1 is the build folder.
set -eu
build="${1:-build/default}"
runner="$build/platform/desktop/runner"
if [ ! -x "$runner" ]; then
  echo "run-game: $runner is missing; build first (make build)" >&2
  exit 1
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # A stale DISPLAY makes the window fail at once; fall through to the headless run then.
  if "$runner"; then exit 0; fi
  echo "run-game: no window could be opened; running the game headless instead" >&2
fi

out="$(mkdir -p "$build/headless-run" && cd "$build/headless-run" && pwd)"
rm -f "$out/profile.db" "$out/state.json" "$out/screenshot.png"
cat >"$out/script.txt" <<SCRIPT
wait 30
dump $out/state.json
screenshot $out/screenshot.png
SCRIPT
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$runner" --headless --run classic --autoplay \
  --profile "$out/profile.db" --script "$out/script.txt" >/dev/null 2>&1

# The first distance and gold of the dump are the run's.
read_number() {
  sed -n "s/^ *\"$1\": \([0-9]*\).*/\1/p" "$out/state.json" | head -n 1
}
echo "No display here: the built-in player ran a classic run headless for 30 s of game time."
echo "distance: $(read_number distance) m"
echo "gold: $(read_number gold)"
echo "screenshot: $out/screenshot.png"
