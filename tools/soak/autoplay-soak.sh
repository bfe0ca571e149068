#!/bin/sh
# The built-in player's soak: for each seed, three minutes of a classic run and one course level 1,
# played headless by the runner with --autoplay; each run's state is read from its JSON dump.
# Prints one table row per seed. Usage: autoplay-soak.sh [BUILD_DIR] [SEEDS...] (default: the
# default build and seeds 1 to 10). Exits 1 when course level 1 is finished on fewer than 8 seeds.
set -eu
build="${1:-build/default}"
[ $# -gt 0 ] && shift
seeds="${*:-1 2 3 4 5 6 7 8 9 10}"
runner="$build/platform/desktop/runner"
if [ ! -x "$runner" ]; then
  echo "autoplay-soak: $runner is missing; build first (make build)" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# number FIELD FILE: the first number written after "FIELD": in the dump.
number() {
  sed -n "s/^ *\"$1\": \([0-9.-]*\).*/\1/p" "$2" | head -n 1
}
flag() {
  sed -n "s/^ *\"$1\": \(true\|false\).*/\1/p" "$2" | head -n 1
}

# play SEED MODE SECONDS: one headless run, its dump at $work/MODE-SEED.json.
play() {
  out="$work/$2-$1"
  printf 'wait %s\ndump %s.json\n' "$3" "$out" >"$out.txt"
  SDL_AUDIODRIVER=dummy "$runner" --headless --run "$2" --autoplay --seed "$1" \
    --profile "$out.db" --script "$out.txt" >/dev/null 2>&1
}

for seed in $seeds; do
  play "$seed" classic 180 &
  play "$seed" course:1 120 &
done
wait

echo "| seed | classic: metres in 3:00 | gold | still running | course level 1 | stars |"
echo "|---|---|---|---|---|---|"
finished=0
count=0
for seed in $seeds; do
  classic="$work/classic-$seed.json"
  course="$work/course:1-$seed.json"
  running=no
  [ "$(flag over "$classic")" = false ] && running=yes
  stars=$(number _levStar_1 "$course")
  result=lost
  if [ -n "$stars" ] && [ "$stars" -ge 1 ]; then
    result=finished
    finished=$((finished + 1))
  fi
  count=$((count + 1))
  echo "| $seed | $(number distance "$classic") | $(number gold "$classic") | $running | $result | ${stars:-0} |"
done
echo
echo "course level 1 finished on $finished of $count seeds"
[ $((finished * 10)) -ge $((count * 8)) ]
