#!/bin/sh
# Renders each spot's picture and thumbnail from its menu scenery, with the game's own pilot.
#   art/places/pictures.sh [build/release/bin/driftline-pilot]
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
pilot=${1:-$root/build/release/bin/driftline-pilot}
shots=$(mktemp -d)
"$pilot" --size 1280x720 --shots "$shots" spots >/dev/null
mkdir -p "$root/assets/ui/spots"
for menu in "$shots"/*_menu.png; do
    name=$(basename "$menu" _menu.png)
    convert "$menu" -resize 960x540 -quality 84 "$root/assets/ui/spots/$name.jpg"
    # The thumbnail keeps the landmark's band of the picture, above the beach.
    convert "$menu" -crop 1280x560+0+40 -resize 320x140 -quality 86 "$root/assets/ui/spots/${name}_thumb.jpg"
done
rm -r "$shots"
