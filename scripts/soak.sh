#!/usr/bin/env bash
# Seeded AI-vs-AI soak: N four-player matches of computer players over the shipped maps, each up
# to a round limit, with the board invariants checked after every turn. Any crash, sanitizer
# report or broken invariant fails the run and prints the seed that shows it.
#
#   scripts/soak.sh N [--max-rounds R] [--first-seed S] [--binary PATH] [--jobs J]
#
# Without --binary the sanitizer build (build-asan) is configured and built first.
set -u

usage() { echo "usage: $0 N [--max-rounds R] [--first-seed S] [--binary PATH] [--jobs J]" >&2; exit 2; }

[ $# -ge 1 ] || usage
COUNT=$1; shift
case "$COUNT" in ''|*[!0-9]*) usage ;; esac
MAX_ROUNDS=400
FIRST_SEED=1
BINARY=""
# At most six cores: the machine is shared.
JOBS=$(nproc 2>/dev/null || echo 2)
[ "$JOBS" -gt 6 ] && JOBS=6
while [ $# -gt 0 ]; do
  case "$1" in
    --max-rounds) MAX_ROUNDS=${2:?}; shift 2 ;;
    --first-seed) FIRST_SEED=${2:?}; shift 2 ;;
    --binary) BINARY=${2:?}; shift 2 ;;
    --jobs) JOBS=${2:?}; shift 2 ;;
    *) usage ;;
  esac
done

ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "$BINARY" ]; then
  BUILD=${ASAN_BUILD:-$ROOT/build-asan}
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DTIANXIA_SANITIZE=ON -DTIANXIA_BUILD_BENCH=OFF >/dev/null || exit 1
  cmake --build "$BUILD" -j "$JOBS" --target tianxia >/dev/null || exit 1
  BINARY=$BUILD/tianxia
fi
[ -x "$BINARY" ] || { echo "soak: no binary at $BINARY" >&2; exit 2; }

export TIANXIA_ASSETS_DIR=${TIANXIA_ASSETS_DIR:-$ROOT/assets}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TIANXIA_DATA_DIR=$(mktemp -d)

# The shipped maps by id.
MAPS=()
for f in "$TIANXIA_ASSETS_DIR"/MapsJson/*.json; do
  [ -e "$f" ] || continue
  id=$(grep -o '"mapId"[[:space:]]*:[[:space:]]*-\?[0-9]*' "$f" | head -1 | grep -o -- '-\?[0-9]*$')
  [ -n "$id" ] && MAPS+=("$id")
done
[ ${#MAPS[@]} -gt 0 ] || { echo "soak: no maps under $TIANXIA_ASSETS_DIR/MapsJson" >&2; exit 2; }

OUT=$(mktemp -d)
trap 'rm -rf "$OUT" "$TIANXIA_DATA_DIR"' EXIT

run_one() {
  local seed=$1 map=$2 log="$OUT/$1.log"
  # The winning influence varies with the seed so that some matches run long enough for wars
  # and conquests.
  local victory=$((130 + (seed % 4) * 90))
  local args="--headless --players ai,ai,ai,ai --map $map --seed $seed --victory $victory --max-rounds $MAX_ROUNDS --check-invariants"
  "$BINARY" $args >"$log" 2>&1
  local rc=$?
  local why=""
  if [ $rc -ne 0 ]; then why="exit code $rc"; fi
  if grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then why="sanitizer report"; fi
  if grep -q '^\[E\] invariant' "$log"; then why="broken invariant"; fi
  if ! grep -q '^RESULT ' "$log"; then why=${why:-"no RESULT line"}; fi
  if [ -n "$why" ]; then
    echo "FAIL seed $seed map $map: $why"
    grep -m 5 -E 'ERROR:|runtime error:|^\[E\] invariant' "$log" | sed 's/^/    /'
    echo "    rerun: $BINARY $args"
    return 1
  fi
  echo "ok   seed $seed map $map victory $victory: $(grep '^RESULT ' "$log" | head -1 | cut -c8-60)"
}
export -f run_one
export BINARY MAX_ROUNDS OUT

LIST=""
for ((i = 0; i < COUNT; i++)); do
  seed=$((FIRST_SEED + i))
  LIST+="$seed ${MAPS[$((seed % ${#MAPS[@]}))]}"$'\n'
done
printf '%s' "$LIST" | xargs -P "$JOBS" -n 2 bash -c 'run_one "$0" "$1"' >"$OUT/summary" 2>&1
STATUS=$?
sort -k3 -n "$OUT/summary"
FAILS=$(grep -c '^FAIL' "$OUT/summary" || true)
echo "soak: $COUNT matches, $FAILS failed (max rounds $MAX_ROUNDS)"
[ "$FAILS" -eq 0 ] && [ $STATUS -eq 0 ]
