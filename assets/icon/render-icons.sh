#!/bin/bash
# Regenerates the Horvane program icon rasters from their SVG sources:
#   horvane.svg        -> horvane-32.png, horvane-48.png
#   horvane-small.svg  -> horvane-16.png (a hand-placed pixel version that stays crisp)
# The SVGs are rendered without anti-aliasing (crisp pixels) and every PNG is
# mapped, without dithering, onto one fixed palette of ten colours plus full
# transparency, so the icons keep a classic 16-colour look.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert. Safe to run again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The palette: the six wheel-cell colours, outline, white, gold, dark gold.
palette=(
  '#c0ffff' '#ff8000' '#008000' '#ffff80' '#ff8080' '#c000c0'
  '#3a2a1a' '#ffffff' '#e8b13a' '#b07a22'
)
xcs=()
for c in "${palette[@]}"; do xcs+=("xc:$c"); done
convert "${xcs[@]}" +append "$work/palette.png"

# render SOURCE SIZE OUTPUT
render() {
  local src="$1" size="$2" out="$3"
  # A copy of the source with anti-aliasing switched off for the whole picture.
  sed 's/<svg /<svg shape-rendering="crispEdges" /' "$src" > "$work/crisp.svg"
  rsvg-convert -w "$size" -h "$size" "$work/crisp.svg" -o "$work/raw.png"
  # Colours: flatten onto the outline colour, then snap to the palette.
  # Transparency: keep only fully transparent or fully opaque pixels.
  convert "$work/raw.png" \
    \( +clone -alpha extract -threshold 50% \) \
    \( -clone 0 -background '#3a2a1a' -alpha remove -alpha off -dither None -remap "$work/palette.png" \) \
    -delete 0 +swap -alpha off -compose CopyOpacity -composite \
    -strip PNG8:"$out"
}

render horvane-small.svg 16 horvane-16.png
render horvane.svg 32 horvane-32.png
render horvane.svg 48 horvane-48.png

for f in horvane-16.png horvane-32.png horvane-48.png; do
  n="$(convert "$f" -format '%k' info:)"
  echo "$f: $(convert "$f" -format '%wx%h' info:), $n colours"
done
