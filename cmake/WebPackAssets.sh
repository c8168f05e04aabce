#!/bin/sh
# Gathers the generated assets that the page loads into the folder that is packed
# into munchvale.data, and touches the stamp only when something changed, so the page
# is linked again only then. Pictures are recompressed losslessly with optipng (about a
# fifth smaller); each result is kept by its source's digest under ~/.cache/munchvale,
# so a picture is recompressed once, whatever the build folder.
# Usage: WebPackAssets.sh ASSETS_DIR PACK_DIR STAMP   (JOBS: parallel jobs, default 4)
set -eu
assets=$1 pack=$2 stamp=$3
store=${XDG_CACHE_HOME:-$HOME/.cache}/munchvale/optipng
mkdir -p "$pack" "$store"
list=$(mktemp)
trap 'rm -f "$list"' EXIT

# Everything but the desktop icons, the desktop notifications' sound and the "_4x"
# pictures (drawn only from four pixels a unit up; the page draws the "_2x" ones
# there, which keeps the first load small), when newer than its packed copy.
(cd "$assets" && find . -type f ! -path './icons/*' ! -name '*.caf' ! -name '*_4x.png' -print) | while read -r f; do
  if [ ! -f "$pack/$f" ] || [ "$assets/$f" -nt "$pack/$f" ]; then echo "$f"; fi
done > "$list"

export assets pack store
tr '\n' '\0' < "$list" | xargs -0 -r -n 8 -P "${JOBS:-4}" sh -c '
  for f in "$@"; do
    mkdir -p "$(dirname "$pack/$f")"
    case "$f" in
      *.png)
        key=$(sha256sum "$assets/$f" | cut -c1-40)
        if [ ! -f "$store/$key.png" ]; then
          optipng -quiet -o2 -out "$store/$key.tmp.png" "$assets/$f" && mv "$store/$key.tmp.png" "$store/$key.png"
        fi
        cp "$store/$key.png" "$pack/$f" ;;
      *) cp "$assets/$f" "$pack/$f" ;;
    esac
    touch -r "$assets/$f" "$pack/$f"
  done' sh

# Files the native build no longer makes leave the pack too.
stale=$(cd "$pack" && find . -type f ! -path './fonts/*' -print | while read -r f; do
          case "$f" in *_4x.png) packed=no ;; *) packed=yes ;; esac
          if [ ! -f "$assets/$f" ] || [ $packed = no ]; then rm -f "$f"; echo "$f"; fi
        done | wc -l)
if [ -s "$list" ] || [ "$stale" -gt 0 ] || [ ! -f "$stamp" ]; then
  touch "$stamp"
fi
