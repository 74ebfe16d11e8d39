#!/usr/bin/env bash
# Renders Tavrel's artwork from its SVG sources:
#   photo/apron-jet.svg -> photo/apron-jet.jpg      (584x400, baseline JPEG, sRGB, quality 90)
#                       -> photo/apron-jet@2x.jpg   (1168x800, the same for screens at twice the density)
#   icon/tavrel.svg     -> icon/tavrel-{16,32,48,64,128,256}.png   (RGBA)
#                       -> icon/tavrel-{192,512}.png   (RGBA, the web edition's app icons)
#                       -> icon/tavrel-maskable-512.png   (RGB, the web edition's maskable app icon)
# Needs: rsvg-convert (Debian: librsvg2-bin), ImageMagick convert (Debian: imagemagick).
# Run from anywhere:  bash ui/resources/render-assets.sh
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
if command -v convert >/dev/null; then
  im=(convert)
elif command -v magick >/dev/null; then
  im=(magick)
else
  echo "ImageMagick not found (apt-get install imagemagick)" >&2
  exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# --- main window background photograph, at one and at two device pixels
# per logical pixel: the window shows the second on high-density screens.
for scale in 1 2; do
  suffix=""
  [ "$scale" = 1 ] || suffix="@${scale}x"
  rsvg-convert --width $((584 * scale)) --height $((400 * scale)) --format png \
    --output "$tmp/apron-jet.png" "$here/photo/apron-jet.svg"
  "${im[@]}" "$tmp/apron-jet.png" -alpha off -colorspace sRGB -strip \
    -interlace none -quality 90 -sampling-factor 4:2:0 \
    "$here/photo/apron-jet$suffix.jpg"
done

# --- program icon
for size in 16 32 48 64 128 256 192 512; do
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$here/icon/tavrel-$size.png" "$here/icon/tavrel.svg"
done

# --- the web edition's maskable app icon: a phone cuts it to its own shape
# (a circle, a rounded square), keeping at least the centred circle of 80 %
# of its width. The drawing goes inside that circle, its corners too (288
# of 512 px, 56 %), on the page's background colour from the manifest,
# which fills the rest to the edges.
background="$(sed -n 's/.*"background_color": *"\(#[0-9a-fA-F]*\)".*/\1/p' "$here/../../web/site/tavrel.webmanifest")"
[ -n "$background" ] || { echo "no background_color in web/site/tavrel.webmanifest" >&2; exit 1; }
rsvg-convert --width 288 --height 288 --format png --output "$tmp/maskable.png" "$here/icon/tavrel.svg"
"${im[@]}" -size 512x512 "xc:$background" "$tmp/maskable.png" -gravity center -composite \
  -alpha off -strip "PNG24:$here/icon/tavrel-maskable-512.png"

echo "rendered: photo/apron-jet.jpg photo/apron-jet@2x.jpg icon/tavrel-{16,32,48,64,128,256,192,512}.png icon/tavrel-maskable-512.png in $here"
