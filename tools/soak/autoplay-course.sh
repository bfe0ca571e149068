#!/bin/sh
# The built-in player over the nine course levels: each level on each seed is played headless by
# the runner with --autoplay from a fresh profile (hero 1, no car, no rockets or dashes), and how
# the run ended is read from its JSON dump. Writes the table as Markdown to OUT (default: stdout).
# Usage: autoplay-course.sh [-o OUT] [BUILD_DIR] [SEEDS...] (default: the default build and seeds
# 1 to 10; JOBS runs at once, 8 by default). Exits 1 when some level is won on fewer than 6 of 10
# seeds.
set -eu
out=/dev/stdout
if [ "${1:-}" = "-o" ]; then
  out="$2"
  shift 2
fi
build="${1:-build/default}"
[ $# -gt 0 ] && shift
seeds="${*:-1 2 3 4 5 6 7 8 9 10}"
runner="$build/platform/desktop/runner"
if [ ! -x "$runner" ]; then
  echo "autoplay-course: $runner is missing; build first (make build)" >&2
  exit 2
fi
if ! command -v jq >/dev/null 2>&1; then
  echo "autoplay-course: jq is needed to read the dumps" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export RUNNER="$runner" WORK="$work"

levels="1 2 3 4 5 6 7 8 9"
# Maps in each level; four pieces of 1400 units at 350 a second make 16 s a map.
maps() {
  set -- 4 3 5 7 5 8 6 10 6
  shift $(($1 - 1))
  echo "$1"
}

# play LEVEL SEED SECONDS: one headless run from its own fresh profile, its dump at
# $WORK/LEVEL-SEED.json.
cat >"$work/play.sh" <<'PLAY'
run="$WORK/$1-$2"
printf 'wait %s\ndump %s.json\n' "$3" "$run" >"$run.txt"
SDL_AUDIODRIVER=dummy "$RUNNER" --headless --run "course:$1" --autoplay --seed "$2" \
  --profile "$run.db" --script "$run.txt" >/dev/null 2>&1 || true
PLAY

for level in $levels; do
  # Room past the level's maps for the bonus stages, a boss fight and the win banner.
  seconds=$(($(maps "$level") * 16 + 120))
  for seed in $seeds; do
    echo "$level $seed $seconds"
  done
done | xargs -P "${JOBS:-8}" -n 3 sh "$work/play.sh"

# cell LEVEL SEED: "won, stars, gold, animals" of one run, or why it was lost.
cell() {
  dump="$WORK/$1-$2.json"
  if [ ! -s "$dump" ]; then
    echo "no dump"
    return
  fi
  jq -r --arg key "_levStar_$1" '
    (.profile[$key] // 0) as $stars
    | (.run.goals // []) as $goals
    | [ $goals[] | select(.[1] > 1 and .[1] < 100) | .[0] | tostring ] as $counted
    | (if $stars >= 1 then "won" elif .run.hero.life < 1 then "lost (hero)"
       elif .run.over then "lost" else "running" end) as $result
    | "\($result) | \($stars) | \(.run.gold) | \(if ($counted | length) > 0 then ($counted | join(" / ")) else "-" end)"
  ' "$dump"
}

failed=0
{
  echo "# The built-in player on the course levels"
  echo
  echo "Written by \`tools/soak/autoplay-course.sh -o docs/autoplay-course.md\`; do not edit by hand."
  echo "Each run starts from a fresh profile (hero 1, no car, no rockets or dashes). \"animals"
  echo "counted\" is each animal goal's count; levels 2, 5 and 9 are won by beating the boss."
  echo
  echo "| level | seed | result | stars | gold | animals counted |"
  echo "|---|---|---|---|---|---|"
  summary=""
  for level in $levels; do
    won=0
    count=0
    for seed in $seeds; do
      row=$(cell "$level" "$seed")
      case "$row" in won*) won=$((won + 1)) ;; esac
      count=$((count + 1))
      echo "| $level | $seed | $row |"
    done
    summary="$summary| $level | $won of $count |
"
    [ $((won * 10)) -ge $((count * 6)) ] || failed=1
  done
  echo
  echo "| level | won |"
  echo "|---|---|"
  printf '%s' "$summary"
  echo "$failed" >"$WORK/failed"
} >"$out"
[ "$(cat "$work/failed")" = 0 ]
