#!/usr/bin/env bash
# Checks that every compile of a build can come from the compiler cache in a clone of the same
# commit at another path. ccache makes a checkout's absolute paths relative where a path stands as
# an argument of its own (-I, the source file), but not inside a definition's value, and it hashes
# the build folder of every compile that writes debug information unless that folder is mapped
# away. So it names, one line each:
#   file: defines NAME with a path of the checkout      (a file not named as allowed below)
#   file: writes debug information naming the checkout (no -fdebug-prefix-map=<checkout>=...)
# and exits 1 when there is one.
#
#   scripts/check_cache_paths.sh <compile_commands.json> <checkout> [allowed file...]
#
# Allowed files (paths under the checkout) exist to hold such paths, one small file per program.
set -euo pipefail

commands="$1"
root="${2%/}"
shift 2
allowed=" $* "

status=0
# CMake writes each entry's "command" line before its "file" line.
while IFS=$'\t' read -r file command; do
  relative="${file#"$root"/}"
  if [[ "$allowed" != *" $relative "* ]]; then
    for token in $command; do
      if [[ "$token" == -D*=*"$root"/* || "$token" == -D*=*"$root"\\* ]]; then
        name="${token#-D}"
        echo "$relative: defines ${name%%=*} with a path of the checkout"
        status=1
      fi
    done
  fi
  if [[ " $command " =~ \ -g[a-z0-9-]*\  && " $command " != *" -fdebug-prefix-map=$root="* ]]; then
    echo "$relative: writes debug information naming the checkout"
    status=1
  fi
done < <(awk '
  /^ *"command": / { sub(/^ *"command": "/, ""); sub(/",?$/, ""); command = $0 }
  /^ *"file": /    { sub(/^ *"file": "/, "");    sub(/",?$/, ""); print $0 "\t" command }
' "$commands")
exit "$status"
