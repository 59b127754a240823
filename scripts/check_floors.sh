#!/usr/bin/env bash
# Checks the floors of src/: a folder includes only its own floor and the floors to its left.
#
#   platform <- utils <- models <- session <- services <- components <- screens, view_screens <- app
#
# Prints every climbing include as "file:line: includes "header" (floor > floor)" and exits 1
# when there is one. The source folder is src/ of this checkout unless given as the argument.
set -euo pipefail

SRC_DIR="${1:-$(dirname "$0")/../src}"
cd "$SRC_DIR"

declare -A FLOOR=(
  [platform]=0 [utils]=1 [models]=2 [session]=3 [services]=4 [components]=5
  [screens]=6 [view_screens]=6 [app]=7
)

status=0
declare -A unplaced=()
# Every include line, as "./folder/file:line:text".
while IFS= read -r hit; do
  path="${hit%%:*}"
  rest="${hit#*:}"
  line_number="${rest%%:*}"
  line="${rest#*:}"
  path="${path#./}"
  [[ "$path" == */* ]] || continue  # files at the top (the precompiled header) belong to no floor
  folder="${path%%/*}"
  if [[ -z "${FLOOR[$folder]+set}" ]]; then
    if [[ -z "${unplaced[$folder]+set}" ]]; then
      echo "$path: the folder $folder/ is on no floor (scripts/check_floors.sh lists them)"
      unplaced[$folder]=1
    fi
    status=1
    continue
  fi
  [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"\<]([^\"\>]+)[\"\>] ]] || continue
  header="${BASH_REMATCH[1]}"
  target="${header%%/*}"
  [[ "$header" == */* && -n "${FLOOR[$target]+set}" ]] || continue
  if (( FLOOR[$target] > FLOOR[$folder] )); then
    echo "$path:$line_number: includes \"$header\" ($target/ is above $folder/)"
    status=1
  fi
done < <(grep -rn -E '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' . | sort -t: -k1,1 -k2,2n)

if (( status == 0 )); then
  echo "floors: no include climbs"
fi
exit "$status"
