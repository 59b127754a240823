#!/usr/bin/env bash
# The sanitizer gate of a change: runs ./scripts/sanitize.sh whole when the change touches the
# platform layer (src/platform/) or the request layer (src/services/), and passes at once when it
# touches neither. The change is everything since the branch left <base> (default: main), what is
# staged, what is edited and not yet staged, and new files. Extra arguments go to sanitize.sh.
#
#   scripts/sanitizer_gate.sh [base] [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

base="${1:-main}"
shift || true
fork=$(git merge-base "$base" HEAD)
changed=$({
  git diff --name-only "$fork"
  git diff --name-only --cached
  git ls-files --others --exclude-standard
} | sort -u)

touched=$(grep -E '^src/(platform|services)/' <<<"$changed" || true)
if [ -z "$touched" ]; then
  echo "sanitizer gate: nothing under src/platform/ or src/services/ changed since $base; not needed"
  exit 0
fi
echo "sanitizer gate: $(wc -l <<<"$touched") files of the platform or request layer changed since $base:"
sed 's/^/  /' <<<"$touched"
exec ./scripts/sanitize.sh "$@"
