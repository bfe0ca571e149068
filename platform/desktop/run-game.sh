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

out="$build/headless-run"
mkdir -p "$out"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$runner" --headless --frames 150 \
  --profile "$out/profile.db" --screenshot "$out/screenshot.png" >/dev/null
echo "No display here: ran the game headless for 150 frames; screenshot at $(cd "$out" && pwd)/screenshot.png"
