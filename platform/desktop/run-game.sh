#!/bin/sh
# `make run`: play in a window where there is a display; elsewhere run the game headless for a
# few seconds and leave a screenshot behind. $1 is the build folder.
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

# No display: a classic run with the built-in player for 30 s of play, then its distance, its
# gold and a screenshot of where it ended.
out="$build/headless-run"
mkdir -p "$out"
shot="$(cd "$out" && pwd)/screenshot.png"
dump="$out/run.json"
cat >"$out/classic.script" <<SCRIPT
wait 30
screenshot $shot
dump $dump
SCRIPT
rm -f "$out/profile.db"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$runner" --headless --run classic --autoplay \
  --profile "$out/profile.db" --script "$out/classic.script" >/dev/null 2>&1
# The run report sits in the dump's "run" object; its distance and gold are the first of their names.
distance=$(grep -o '"distance": *[0-9]*' "$dump" | head -n 1 | grep -o '[0-9]*$')
gold=$(grep -o '"gold": *[0-9]*' "$dump" | head -n 1 | grep -o '[0-9]*$')
echo "No display here: played a headless classic run for 30 s: distance ${distance:-?} m, gold ${gold:-?}"
echo "screenshot at $shot"
