#!/bin/sh
# Runs every fuzz target side by side for SECONDS (default 20) from its seed corpus; new inputs
# go to a scratch folder so the checked-in corpus stays small. Fails on any crash, leak or UB.
set -eu
build="${1:-build/fuzz}"
seconds="${2:-20}"
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
targets="tmx plist armature image store"
for target in $targets; do
  mkdir -p "$scratch/$target"
  ( if "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -artifact_prefix="$scratch/$target-" "$scratch/$target" "$here/corpus/$target" \
        >"$scratch/$target.log" 2>&1; then
      touch "$scratch/$target.ok"
    fi ) &
done
wait
status=0
for target in $targets; do
  if [ -f "$scratch/$target.ok" ]; then
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs' "$scratch/$target.log" || echo done) in $seconds s, clean"
  else
    echo "fuzz_$target: FAILED" >&2
    tail -n 40 "$scratch/$target.log" >&2
    status=1
  fi
done
exit $status
