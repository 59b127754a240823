#!/usr/bin/env bash
# Checks that the screens and the kit never spell a colour: their looks come from the palette
# (utils/palette.h, read through UIColorExt and Constants::Color) and the kit's presets.
#
# Fails on a colour literal in src/screens, src/view_screens and src/components:
#   colorWithHex(0x..., colorWithHexString("..."), QColor(<digit>... (also as a declaration),
#   QColor::fromRgb..., qRgb(...,
#   a QRgb constant, a #RGB / #RRGGBB / #AARRGGBB text, and a style sheet that names a colour
#   (rgb()/rgba()/hsl(), or a colour word such as white or black after a property).
# Prints every hit as "file:line: text" and exits 1 when there is one. The source folder is
# src/ of this checkout unless given as the argument.
set -euo pipefail

SRC_DIR="${1:-$(dirname "$0")/../src}"
cd "$SRC_DIR"

folders=()
for folder in screens view_screens components; do
  [[ -d "$folder" ]] && folders+=("$folder")
done
[[ ${#folders[@]} -gt 0 ]] || exit 0

words='white|black|red|green|blue|gray|grey|yellow|orange|purple|pink|silver|navy|cyan|magenta|lightgray|lightgrey|darkgray|darkgrey'
pattern="colorWithHex\(\s*0[xX]"
pattern+="|colorWithHexString\(\s*(QStringLiteral\(|QLatin1String\(|u)?\""
pattern+="|\bQColor\s*(\w+\s*)?[({]\s*[0-9]"
pattern+="|fromRgb|\bqRgba?\("
pattern+="|\bQRgb\s+\w+\s*=\s*0[xX]"
pattern+="|#[0-9A-Fa-f]{3}([0-9A-Fa-f]{3}([0-9A-Fa-f]{2})?)?\b"
pattern+="|\b(rgba?|hsla?)\s*\("
pattern+="|\"[^\"]*(color|background|background-color|border[a-z-]*|selection-[a-z-]*|gridline-color)\s*:[^;{}\"]*\b($words)\b"

hits=$(grep -rnEi --include='*.h' --include='*.cpp' "$pattern" "${folders[@]}" || true)
if [[ -n "$hits" ]]; then
  printf '%s\n' "$hits"
  exit 1
fi
