#!/bin/sh
# Rasterises the shell art with the game's own SVG loader and builds contact
# sheets for a visual check. Needs an svg2png tool that loads SVG through SDL2_image at
# $SVG2PNG (default /tmp/svg2png) and ImageMagick's montage.
set -e
ROOT=${1:-$(cd "$(dirname "$0")/../../.." && pwd)}
OUT=${2:-/tmp/shell_art_preview}
SVG2PNG=${SVG2PNG:-/tmp/svg2png}
mkdir -p "$OUT"
for dir in shell flags characters; do
  [ -d "$ROOT/content/art/$dir" ] || continue
  mkdir -p "$OUT/$dir"
  for f in "$ROOT"/content/art/$dir/*.svg; do
    "$SVG2PNG" "$f" "$OUT/$dir/$(basename "$f" .svg).png" >/dev/null
  done
  montage -label '%t\n%wx%h' -geometry 240x240+8+8 -tile 8x -background '#c8c8c8' \
    "$OUT"/$dir/*.png "$OUT/sheet_$dir.png"
done
echo "$OUT"
