#!/usr/bin/env bash
# Counts the instructions of benchmarks' measured steps with callgrind (Debian `valgrind`), one
# benchmark a process, collecting only inside the functions whose names hold "measured" (each
# benchmark's measured step), and prints them per step (the total over the benchmark's
# iterations). A pair SUBJECT/REFERENCE prints both and the subject's ratio to the reference.
#
#   bench/count_instructions.sh BM_ProductListPageAtTenThousand/BM_BareProductTreePageAtTenThousand
#   bench/count_instructions.sh BM_ContactListPage2 BM_ContactListPage100
#
# LEKORA_BENCH (default build/bench/lekora_bench) names the benchmark program, LEKORA_CG_DIR (a new
# temporary folder by default) where callgrind's files are kept. A benchmark that fails, or whose
# measured step ran no instruction, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bench="${LEKORA_BENCH:-build/bench/lekora_bench}"
out="${LEKORA_CG_DIR:-$(mktemp -d /tmp/lekora-cg.XXXXXX)}"
mkdir -p "$out"
command -v valgrind >/dev/null || { echo "count_instructions: valgrind is not installed (apt-get install valgrind)" >&2; exit 2; }
[ -x "$bench" ] || { echo "count_instructions: no $bench (./scripts/build.sh --target lekora_bench)" >&2; exit 2; }
[ $# -gt 0 ] || { sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }

declare -A counted
failed=0

# Instructions a measured step of benchmark $1, from one run of it alone under callgrind.
count() {
  local name="$1"
  [ -n "${counted[$name]:-}" ] && return 0
  local cg="$out/$name.cg" json="$out/$name.json"
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$cg" \
    --toggle-collect='*measured*' "$bench" --benchmark_filter="^$name(/|\$)" \
    --benchmark_format=json --benchmark_out="$json" >"$out/$name.log" 2>&1 || true
  local iterations events
  iterations=$(grep -m1 '"iterations"' "$json" 2>/dev/null | tr -dc '0-9' || true)
  events=$(grep -m1 -E '^(summary|totals):' "$cg" 2>/dev/null | awk '{print $2}' || true)
  if grep -q '"error_occurred": true' "$json" 2>/dev/null; then
    echo "  $name failed: $(grep -m1 '"error_message"' "$json" | sed 's/.*: "//; s/",\{0,1\}$//')"
    counted[$name]=0
    failed=1
    return 0
  fi
  if [ -z "$iterations" ] || [ "$iterations" -eq 0 ] || [ -z "$events" ] || [ "$events" -eq 0 ]; then
    echo "  $name did not run its measured step (see $out/$name.log)"
    counted[$name]=0
    failed=1
    return 0
  fi
  counted[$name]=$((events / iterations))
  awk -v n="$name" -v e="${counted[$name]}" -v i="$iterations" \
    'BEGIN { printf "  %-48s %10.2fM instructions a step (%d steps)\n", n, e / 1e6, i }'
}

for arg in "$@"; do
  if [[ "$arg" == */* ]]; then
    subject="${arg%%/*}" reference="${arg#*/}"
    count "$subject"
    count "$reference"
    if [ "${counted[$subject]}" -gt 0 ] && [ "${counted[$reference]}" -gt 0 ]; then
      awk -v n="$subject / $reference" -v s="${counted[$subject]}" -v r="${counted[$reference]}" \
        'BEGIN { printf "  %-48s %10.2fx by instructions\n", n, s / r }'
    else
      printf '  %-48s not measured\n' "$subject / $reference"
    fi
  else
    count "$arg"
  fi
done
echo "callgrind's files: $out"
exit "$failed"
