#!/usr/bin/env bash
# Seeded fuzzing in the sanitizer build: N mutated data files, N mutated map files, N random
# scenarios and N mutated window-settings files, spread over the cores in runs of consecutive
# seeds. Any crash, sanitizer report or failed check fails the run and prints the seeds of the
# run that shows it (TIANXIA_FUZZ_SEED and TIANXIA_FUZZ_INPUTS repeat it).
#
#   scripts/fuzz.sh N [--first-seed S] [--build DIR] [--jobs J]
#
# Without --build the sanitizer build (build-asan) is configured and built first.
set -u

usage() { echo "usage: $0 N [--first-seed S] [--build DIR] [--jobs J]" >&2; exit 2; }

[ $# -ge 1 ] || usage
COUNT=$1; shift
case "$COUNT" in ''|*[!0-9]*) usage ;; esac
[ "$COUNT" -ge 1 ] || usage
FIRST_SEED=1
BUILD=""
JOBS=$(nproc 2>/dev/null || echo 2)
[ "$JOBS" -gt 6 ] && JOBS=6
while [ $# -gt 0 ]; do
  case "$1" in
    --first-seed) FIRST_SEED=${2:?}; shift 2 ;;
    --build) BUILD=${2:?}; shift 2 ;;
    --jobs) JOBS=${2:?}; shift 2 ;;
    *) usage ;;
  esac
done
case "$FIRST_SEED$JOBS" in *[!0-9]*) usage ;; esac

ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "$BUILD" ]; then
  BUILD=${ASAN_BUILD:-$ROOT/build-asan}
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DTIANXIA_SANITIZE=ON -DTIANXIA_BUILD_BENCH=OFF >/dev/null || exit 1
  cmake --build "$BUILD" -j "$JOBS" --target game_tests client_tests >/dev/null || exit 1
fi
for t in game_tests client_tests; do
  [ -x "$BUILD/tests/$t" ] || { echo "fuzz: no test program $BUILD/tests/$t" >&2; exit 2; }
done

export TIANXIA_ASSETS_DIR=${TIANXIA_ASSETS_DIR:-$ROOT/assets}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/tests/lsan.supp:print_suppressions=0}
export TIANXIA_DATA_DIR=$(mktemp -d)
OUT=$(mktemp -d)
trap 'rm -rf "$OUT" "$TIANXIA_DATA_DIR"' EXIT

# One run: a block of consecutive seeds through both test programs.
run_block() {
  local first=$1 inputs=$2 log="$OUT/$1.log" why=""
  for t in game_tests client_tests; do
    TIANXIA_FUZZ_SEED=$first TIANXIA_FUZZ_INPUTS=$inputs "$BUILD/tests/$t" --gtest_filter='Fuzz.*' >>"$log" 2>&1 || why="exit code $? ($t)"
  done
  if grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then why="sanitizer report"; fi
  if [ -n "$why" ]; then
    echo "FAIL seeds $first..$((first + inputs - 1)): $why"
    grep -m 8 -E 'ERROR:|runtime error:|Failure|seed [0-9]+' "$log" | sed 's/^/    /'
    echo "    rerun: TIANXIA_FUZZ_SEED=$first TIANXIA_FUZZ_INPUTS=$inputs $BUILD/tests/game_tests --gtest_filter='Fuzz.*'"
    return 1
  fi
  echo "ok   seeds $first..$((first + inputs - 1))"
}
export -f run_block
export BUILD OUT

# Blocks of at most 50 seeds, so that the cores share the work and a failure names a short run.
LIST=""
for ((start = FIRST_SEED; start < FIRST_SEED + COUNT; start += 50)); do
  left=$((FIRST_SEED + COUNT - start))
  LIST+="$start $((left < 50 ? left : 50))"$'\n'
done
printf '%s' "$LIST" | xargs -P "$JOBS" -n 2 bash -c 'run_block "$0" "$1"' >"$OUT/summary" 2>&1
STATUS=$?
sort -k3 -n "$OUT/summary"
FAILS=$(grep -c '^FAIL' "$OUT/summary" || true)
echo "fuzz: $COUNT inputs of each kind (data files, map files, scenarios, window settings), seeds $FIRST_SEED..$((FIRST_SEED + COUNT - 1)), $FAILS runs failed"
[ "$FAILS" -eq 0 ] && [ $STATUS -eq 0 ]
