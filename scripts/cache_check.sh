#!/usr/bin/env bash
# Measures how much of a fresh clone's build comes from the compiler cache when another clone of the
# same commit, at another path, has been built before it (a second checkout, a CI runner).
#
#   scripts/cache_check.sh [cmake --build arguments]    e.g.  scripts/cache_check.sh --target lekora_core -j2
#
# Clones the current commit (committed work only) twice into a temporary folder, builds each with
# scripts/build.sh and one temporary ccache folder, and prints the second build's hit rate. Exits
# non-zero when fewer than 90% of the second build's compiles come from the cache, after naming the
# object of every compile that missed (from ccache's log of the second build). Both builds are
# full builds of what is asked for: on a 2-core machine, all of it takes about an hour.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v ccache >/dev/null || { echo "cache_check: ccache is not installed" >&2; exit 2; }
commit="$(git rev-parse HEAD)"
work="$(mktemp -d "${TMPDIR:-/tmp}/lekora-cache-check.XXXXXX")"
trap 'rm -rf "$work"' EXIT

export CCACHE_DIR="$work/ccache"
unset CCACHE_BASEDIR CCACHE_SLOPPINESS CCACHE_PCH_EXTSUM
stat() { ccache --print-stats | awk -v key="$1" '$1 == key { print $2 }'; }

# Two paths of different lengths, as two machines' checkouts would be.
for clone in "$work/first" "$work/second-clone"; do
  git clone --quiet --no-checkout . "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  ccache --zero-stats >/dev/null
  echo "cache_check: building $commit in $clone"
  log="$clone.ccache.log"
  (cd "$clone" && CCACHE_LOGFILE="$log" LEKORA_BUILD_DIR=build ./scripts/build.sh "$@" >"$work/build.log" 2>&1) || {
    tail -n 40 "$work/build.log" >&2
    exit 2
  }
done

hits=$(($(stat direct_cache_hit) + $(stat preprocessed_cache_hit)))
misses=$(stat cache_miss)
total=$((hits + misses))
if [ "$total" -eq 0 ]; then
  echo "cache_check: the second build compiled nothing" >&2
  exit 2
fi
# Each compile logs its object file and, later, its result, under its process id.
awk '{ pid = $2 } / Object file: / { object[pid] = $NF } / Result: cache_miss$/ { print "cache_check: missed " object[pid] }' "$log" | sort
percent=$((100 * hits / total))
echo "cache_check: the second clone took $hits of its $total compiles from the cache ($percent%)"
unusable=$(stat could_not_use_precompiled_header)
[ "$unusable" -eq 0 ] || echo "cache_check: $unusable compiles could not use the precompiled header"
[ "$percent" -ge 90 ]
