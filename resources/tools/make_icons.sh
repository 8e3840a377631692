#!/bin/sh
# Scales the program's logo to the hicolor icon sizes (ImageMagick), into resources/icons/.
set -eu
cd "$(dirname "$0")/.."
for size in 16 24 32 48 64 128 256; do
    mkdir -p icons/${size}x${size}/apps
    convert Images/LogoZenithEdition.png -resize ${size}x${size} -strip icons/${size}x${size}/apps/tessarine.png
done
