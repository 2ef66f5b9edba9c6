#!/usr/bin/env bash
# Renders the icon's PNG sizes for the hicolor theme from the SVG beside this script. Run it
# after a change to the SVG and commit what it writes; the build installs the committed PNGs,
# so building needs no renderer. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
id=net.lumeport.Lumeport
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" "$id.svg" -o "hicolor/${size}x${size}/apps/$id.png"
done
