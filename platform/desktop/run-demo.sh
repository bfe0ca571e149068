#!/bin/sh
# `make run`: play in a window where there is a display; elsewhere run a short headless demo
# and leave a screenshot behind. $1 is the build folder.
set -eu
build="${1:-build/default}"
runner="$build/platform/desktop/runner"
if [ ! -x "$runner" ]; then
  echo "run-demo: $runner is missing; build first (make build)" >&2
  exit 1
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # A stale DISPLAY makes the window fail at once; fall through to the headless demo then.
  if "$runner"; then exit 0; fi
  echo "run-demo: no window could be opened; running the headless demo instead" >&2
fi

out="$build/demo"
mkdir -p "$out"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$runner" --headless --frames 150 \
  --profile "$out/profile.db" --screenshot "$out/screenshot.png" >/dev/null
echo "No display here: ran a 150-frame headless demo; screenshot at $(cd "$out" && pwd)/screenshot.png"
