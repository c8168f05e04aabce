#!/bin/sh
# Gathers the generated assets that the page loads into the folder that is packed
# into munchvale.data and the picture bundles, and touches the stamp only when
# something changed, so the page is linked again only then.
#
# Each picture is packed as a lossless WebP (cwebp; -exact keeps the colour under
# transparent pixels too, so every pixel decodes as the PNG's) under the picture's own
# name: SDL_image tells the two kinds by their bytes, not their names. That is about a
# third smaller than the PNG recompressed by optipng, for every picture of the game.
# Each result is kept by its source's digest under ~/.cache/munchvale, in a folder
# named by cwebp's version and options, so a picture is converted once, whatever the
# build folder.
#
# The music loops and the voices are encoded again by LAME, from the WAV files the
# native build rendered them from, at a lower bitrate that still sounds clean (the
# music at 96 kbit/s, the voices at 64, both at 44.1 kHz as on the desktop): the same
# frames play, as LAME's delay and padding do not depend on the bitrate. Kept by the
# WAV's digest in the same way. An effect, or a sound whose WAV is not there, is packed
# as it is.
# The customers' "_2x" poses (art/char_<who>_<pose>_2x.png) are packed once more, as
# one lossless animated WebP a character (tools/web/pose_strip.c, compiled here against
# Debian's libwebp; its frames decode to each pose's pixels exactly, or it writes
# nothing and the poses stay single files): a dense screen fetches the strips and
# art/strips/index.txt (each line a pose, its strip and its frame) instead of the poses,
# about a third of their bytes, as the poses of one character differ little.
# Usage: WebPackAssets.sh ASSETS_DIR PACK_DIR STAMP [SOUNDS_DIR]
#        (SOUNDS_DIR: the native build's rendered WAV files; JOBS: parallel jobs, default 4)
set -eu
assets=$1 pack=$2 stamp=$3 sounds=${4:-}
# Absolute paths: the stale files are looked up from inside the pack.
mkdir -p "$pack"
assets=$(cd "$assets" && pwd) pack=$(cd "$pack" && pwd)
command -v pkg-config > /dev/null && pkg-config --exists libwebpdemux libwebpmux ||
  { echo "WebPackAssets.sh: libwebp's development files are needed (Debian's package libwebp-dev)" >&2; exit 1; }
command -v cwebp > /dev/null || { echo "WebPackAssets.sh: cwebp is needed (Debian's package webp)" >&2; exit 1; }
webp_options="-lossless -z 9 -exact -metadata none"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/munchvale
webp_store=$cache/webp-$(printf '%s %s' "$(cwebp -version)" "$webp_options" | sha256sum | cut -c1-12)
lame_store=$cache/lame-$( (lame --version 2>/dev/null | head -1) | sha256sum | cut -c1-12)
music_options="-b 96 --resample 44.1"
voice_options="-b 64 --resample 44.1"
voices=$(sed -n 's/^\([a-z0-9_]*\) *|.*/\1/p' "$(dirname "$0")/../assets/sound/voices.txt" | tr '\n' ' ')
mkdir -p "$pack" "$webp_store" "$lame_store"
list=$(mktemp)
trap 'rm -f "$list"' EXIT

# Everything but the desktop icons, the desktop notifications' sound and the "_4x"
# pictures (drawn only from four pixels a unit up; the page draws the "_2x" ones
# there, which keeps the first load small), when newer than its packed copy, or all of
# it when the conversions' options changed.
recipe="$(cwebp -version) $webp_options | $(lame --version 2>/dev/null | head -1) $music_options | $voice_options $voices | $sounds"
[ "$(cat "$pack.recipe" 2>/dev/null)" = "$recipe" ] || anew=yes
(cd "$assets" && find . -type f ! -path './icons/*' ! -name '*.caf' ! -name '*_4x.png' -print) | while read -r f; do
  if [ -n "${anew:-}" ] || [ ! -f "$pack/$f" ] || [ "$assets/$f" -nt "$pack/$f" ]; then echo "$f"; fi
done > "$list"

export assets pack webp_store webp_options sounds lame_store music_options voice_options voices
tr '\n' '\0' < "$list" | xargs -0 -r -n 8 -P "${JOBS:-4}" sh -c '
  set -e
  for f in "$@"; do
    mkdir -p "$(dirname "$pack/$f")"
    case "$f" in
      *.png)
        key=$(sha256sum "$assets/$f" | cut -c1-40)
        if [ ! -f "$webp_store/$key.webp" ]; then
          cwebp -quiet $webp_options "$assets/$f" -o "$webp_store/$key.tmp.webp"
          mv "$webp_store/$key.tmp.webp" "$webp_store/$key.webp"
        fi
        cp "$webp_store/$key.webp" "$pack/$f" ;;
      *.mp3)
        name=$(basename "$f" .mp3)
        case "$name" in
          track_*) options=$music_options ;;
          *) case " $voices " in *" $name "*) options=$voice_options ;; *) options="" ;; esac ;;
        esac
        if [ -n "$options" ] && [ -n "$sounds" ] && [ -f "$sounds/$name.wav" ]; then
          key=$( (cat "$sounds/$name.wav"; echo "$options") | sha256sum | cut -c1-40)
          if [ ! -f "$lame_store/$key.mp3" ]; then
            lame --quiet $options "$sounds/$name.wav" "$lame_store/$key.tmp.mp3"
            mv "$lame_store/$key.tmp.mp3" "$lame_store/$key.mp3"
          fi
          cp "$lame_store/$key.mp3" "$pack/$f"
        else
          cp "$assets/$f" "$pack/$f"
        fi ;;
      *) cp "$assets/$f" "$pack/$f" ;;
    esac
    touch -r "$assets/$f" "$pack/$f"
  done' sh

printf '%s' "$recipe" > "$pack.recipe"

# Files the native build no longer makes leave the pack too.
stale=$(cd "$pack" && find . -type f ! -path './fonts/*' ! -path './art/strips/*' -print | while read -r f; do
          case "$f" in *_4x.png) packed=no ;; *) packed=yes ;; esac
          if [ ! -f "$assets/$f" ] || [ $packed = no ]; then rm -f "$f"; echo "$f"; fi
        done | wc -l)

# ---- the poses' strips -------------------------------------------------------------
# Frames in this order (the back first, the faces after it, each close to the one
# before: about 30 % smaller than the names' order), then any other pose by name.
pose_order="back idle def talk smile argh"
tool_source=$(cd "$(dirname "$0")/../tools/web" && pwd)/pose_strip.c
tool_flags=$(pkg-config --cflags --libs libwebpmux libwebpdemux)
tool_key=$( (cat "$tool_source"; cc --version | head -1; pkg-config --modversion libwebpmux; echo "$tool_flags") |
           sha256sum | cut -c1-12)
tool=$cache/pose-strip-$tool_key
if [ ! -x "$tool" ]; then
  cc -O2 -o "$tool.tmp" "$tool_source" $tool_flags
  mv "$tool.tmp" "$tool"
fi
strip_store=$cache/poses-$(printf '%s %s %s' "$tool_key" "$pose_order" "$webp_store" | sha256sum | cut -c1-12)
mkdir -p "$strip_store" "$pack/art/strips"
# Each character's poses, in frame order, one line a character.
characters=$(mktemp)
trap 'rm -f "$list" "$characters"' EXIT
(cd "$assets/art" && ls | sed -n 's/^\(char_[a-z0-9]*\)_[a-z0-9]*_2x\.png$/\1/p' | sort -u) | while read -r who; do
  line=$who
  for pose in $pose_order $(cd "$assets/art" && ls | sed -n "s/^${who}_\([a-z0-9]*\)_2x\.png$/\1/p" | sort); do
    case " $line " in *" ${who}_${pose}_2x.png "*) continue ;; esac
    [ -f "$assets/art/${who}_${pose}_2x.png" ] && line="$line ${who}_${pose}_2x.png"
  done
  echo "$line"
done > "$characters"
export pack tool strip_store
xargs -r -L 1 -P "${JOBS:-4}" sh -c '
  set -e
  who=$1
  shift
  key=$(cd "$pack/art" && for f in "$@"; do echo "$f $(sha256sum < "$f")"; done | sha256sum | cut -c1-40)
  if [ ! -f "$strip_store/$key.webp" ] && [ ! -f "$strip_store/$key.none" ]; then
    status=0
    (cd "$pack/art" && "$tool" "$strip_store/$key.tmp.webp" "$@") || status=$?
    case $status in
      0) mv "$strip_store/$key.tmp.webp" "$strip_store/$key.webp" ;;
      3) rm -f "$strip_store/$key.tmp.webp"; touch "$strip_store/$key.none" ;;
      *) exit 1 ;;
    esac
  fi
  if [ -f "$strip_store/$key.webp" ]; then
    cmp -s "$strip_store/$key.webp" "$pack/art/strips/${who}_2x.webp" || cp "$strip_store/$key.webp" "$pack/art/strips/${who}_2x.webp"
  else
    rm -f "$pack/art/strips/${who}_2x.webp"
  fi' sh < "$characters"
index=$(mktemp)
trap 'rm -f "$list" "$characters" "$index"' EXIT
while read -r who poses; do
  [ -f "$pack/art/strips/${who}_2x.webp" ] || continue
  frame=0
  for f in $poses; do
    echo "art/$f art/strips/${who}_2x.webp $frame"
    frame=$((frame + 1))
  done
done < "$characters" > "$index"
for f in "$pack"/art/strips/*.webp; do
  if [ -f "$f" ] && ! grep -q " art/strips/$(basename "$f") " "$index"; then rm -f "$f"; fi
done
if ! cmp -s "$index" "$pack/art/strips/index.txt"; then
  cp "$index" "$pack/art/strips/index.txt"
  strips_changed=yes
fi

if [ -n "${strips_changed:-}" ] || [ -s "$list" ] || [ "$stale" -gt 0 ] || [ ! -f "$stamp" ]; then
  touch "$stamp"
fi
