#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG with rsvg-convert
# (Debian package librsvg2-bin). The PNGs are committed; run this after
# changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../dist/icons"
id=cz.tastro.Tastro
for size in 16 24 32 48 64 128 256 512; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$id.svg" -o "hicolor/${size}x${size}/apps/$id.png"
done
