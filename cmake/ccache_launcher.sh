#!/usr/bin/env bash
# Compiler launcher of every build: runs each compile through ccache with the settings under which
# a clone of the same commit at another path finds its objects in the cache.
#
#   ccache_launcher.sh <ccache> <base dir> <compiler> <arguments...>
#
# ccache rewrites absolute paths under the base dir (the source tree) to relative ones before it
# hashes a command line. A precompiled header, though, holds the absolute paths of the tree it was
# made in, so the same header made in two clones never has the same bytes, and every file compiled
# against it would miss. With pch_external_checksum ccache hashes "<header>.pch.sum" instead when
# that file exists: after each precompiled header this script writes it, a hash of the compile's
# arguments and of every file the compile read (names and contents with the base dir cut out).
# The precompiled header itself is made again in each clone: its command names it by absolute path.
# Settings already in the environment win.
set -euo pipefail
ccache="$1"
base="$2"
shift 2

: "${CCACHE_BASEDIR:=$base}"
: "${CCACHE_SLOPPINESS:=pch_defines,time_macros,include_file_mtime,include_file_ctime}"
: "${CCACHE_PCH_EXTSUM:=true}"
export CCACHE_BASEDIR CCACHE_SLOPPINESS CCACHE_PCH_EXTSUM

out=""
depfile=""
prev=""
for arg in "$@"; do
  case "$prev" in
    -o) out="$arg" ;;
    -MF) depfile="$arg" ;;
  esac
  prev="$arg"
done
case "$out" in
  *.pch | *.gch) ;;
  *) exec "$ccache" "$@" ;;
esac

# A checksum left from an earlier header must never stand for this one.
rm -f "$out.sum"
"$ccache" "$@"
# Without the list of files it read there is no checksum, and ccache hashes the header itself.
[ -n "$depfile" ] && [ -f "$depfile" ] || exit 0

# Paths under the base dir lose it; the base dir itself (as in -fdebug-prefix-map=<base dir>=.) is ".".
relative() { sed -e "s|$CCACHE_BASEDIR/||g" -e "s|$CCACHE_BASEDIR|.|g"; }
{
  printf '%s\n' "$@" | relative
  # The dependency file holds "target: file file \" lines: one file a line, the target dropped.
  sed -e 's/\\$//' -e 's/^[^ ]*: *//' "$depfile" | tr -s ' \t' '\n\n' | sed '/^$/d' |
    while IFS= read -r file; do
      printf '%s ' "$file" | relative
      case "$file" in
        "$CCACHE_BASEDIR"/* | [!/]*) relative <"$file" | sha256sum ;;
        *) sha256sum <"$file" ;;
      esac
    done
} | sha256sum | cut -d' ' -f1 >"$out.sum.tmp"
mv "$out.sum.tmp" "$out.sum"
