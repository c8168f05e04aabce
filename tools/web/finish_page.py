#!/usr/bin/env python3
"""Finishes the browser build's page folder after the game is linked.

- The pictures and sounds go into bundles, one set for each picture size: a device
  fetches the pictures of its size only ("_2x" from 1.5 pixels a unit, else the base
  files), in the order of src/platform/web/page/bundles.txt. Each bundle is the files
  one after the other, named by a digest of its bytes (bundles/2x-title-<digest>.bin);
  assets-<size>x.json lists each bundle's files and sizes in order, and the sizes of
  the base pictures a "_2x" device does not fetch (from the packed pictures' headers,
  PNG or lossless WebP).
- The customers' poses on a "_2x" device come as one strip a character (art/strips,
  from cmake/WebPackAssets.sh) with art/strips/index.txt, which says where each pose
  is; each pose is listed as an empty file, so that the game still finds its name and
  the page knows which bundle brings it. The game decodes a pose from its strip
  (platform/web/PackedPoses.cpp).
- The web app manifest and its icons (the game's icon).
- The service worker (from its template), which names the version (a digest of every
  file served) and the files to keep for each picture size.
- A .gz and a .br beside each file that compresses (the code, the page, the lists),
  kept by digest in a cache folder so that a rebuild compresses only what changed.

Usage: finish_page.py --pack DIR --page DIR --bundles FILE --icons DIR --svg FILE
                      --sw FILE   (the compressed copies are kept under
                      $XDG_CACHE_HOME/munchvale/web-compressed, ~/.cache by default)
"""
import argparse
import fnmatch
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

PICTURE_SIZES = (1, 2)


def digest(data):
    return hashlib.sha256(data).hexdigest()


def read_sections(path):
    """[(name, [patterns])] in file order."""
    sections = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                sections.append((line[1:-1], []))
            elif not sections:
                sys.exit("finish_page.py: %s: a pattern before the first [section]" % path)
            else:
                sections[-1][1].append(line)
    if not sections:
        sys.exit("finish_page.py: %s names no bundle" % path)
    return sections


def twin_base(name, names):
    """The base picture a "_2x" file is the twin of, or None."""
    if name.endswith("_2x.png") and name[: -len("_2x.png")] + ".png" in names:
        return name[: -len("_2x.png")] + ".png"
    return None


def device_files(names, size):
    """The pictures and sounds a device of this picture size uses: {file: base name}."""
    files = {}
    for name in names:
        if not name.endswith(".png"):
            if name.endswith(".mp3"):
                files[name] = name
            continue
        if twin_base(name, names):
            continue
        twin = name[: -len(".png")] + "_2x.png"
        files[twin if size == 2 and twin in names else name] = name
    return files


def picture_size(path):
    """(width, height) from a packed picture's header: a PNG, or a lossless WebP as
    cmake/WebPackAssets.sh packs under the PNG's name."""
    with open(path, "rb") as src:
        head = src.read(30)
    if head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR":
        return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
    if head[:4] == b"RIFF" and head[8:16] == b"WEBPVP8L" and len(head) >= 25 and head[20] == 0x2F:
        bits = int.from_bytes(head[21:25], "little")
        return (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1
    sys.exit("finish_page.py: %s is neither a PNG nor a lossless WebP" % path)


STRIP_INDEX = "art/strips/index.txt"


def read_strips(pack):
    """{pose file: strip file} from the strips' index, or {} without one."""
    poses = {}
    try:
        with open(os.path.join(pack, STRIP_INDEX), encoding="utf-8") as f:
            for line in f:
                fields = line.split()
                if len(fields) != 3 or not os.path.isfile(os.path.join(pack, fields[1])):
                    sys.exit("finish_page.py: %s: a bad line: %r" % (STRIP_INDEX, line))
                poses[fields[0]] = fields[1]
    except FileNotFoundError:
        pass
    return poses


def section_of(base, sections):
    for i, (_, patterns) in enumerate(sections):
        if any(fnmatch.fnmatchcase(base, p) for p in patterns):
            return i
    sys.exit("finish_page.py: no bundle takes %s (end the list with a [section] holding *)" % base)


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def make_bundles(pack, page, sections):
    names = set()
    for root, _, files in os.walk(pack):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), pack).replace(os.sep, "/")
            if rel.startswith("art/") or rel.endswith(".mp3"):
                names.add(rel)
    out_dir = os.path.join(page, "bundles")
    os.makedirs(out_dir, exist_ok=True)
    written = set()
    lists = {}
    strips = read_strips(pack)
    for size in PICTURE_SIZES:
        files = device_files(names, size)
        parts = [[] for _ in sections]
        for f in sorted(files):
            parts[section_of(files[f], sections)].append(f)
        # A strip comes in the first bundle that names one of its poses, the index in the
        # first that brings a strip.
        stubs = set(f for f in files if f in strips) if size == 2 else set()
        placed = {}
        for f in sorted(stubs):
            i = section_of(files[f], sections)
            placed[strips[f]] = min(i, placed.get(strips[f], i))
        for strip, i in sorted(placed.items()):
            parts[i].append(strip)
        if placed:
            parts[min(placed.values())].append(STRIP_INDEX)
        bundles = []
        for (section, _), members in zip(sections, parts):
            if not members:
                continue
            data = bytearray()
            entries = []
            for f in members:
                if f in stubs:
                    entries.append([f, 0])
                    continue
                with open(os.path.join(pack, f), "rb") as src:
                    bytes_ = src.read()
                entries.append([f, len(bytes_)])
                data += bytes_
            name = "%dx-%s-%s.bin" % (size, section, digest(bytes(data))[:12])
            write_if_changed(os.path.join(out_dir, name), bytes(data))
            written.add(name)
            bundles.append({"name": section, "url": "bundles/" + name, "bytes": len(data),
                            "sounds": any(f.endswith(".mp3") for f in members), "files": entries})
        # The game sizes a picture by its base file's header: a device that draws the
        # twins gets the headers of the base files it does not fetch.
        headers = {}
        for base in sorted(set(files.values()) - set(files)):
            headers[base] = list(picture_size(os.path.join(pack, base)))
        listing = json.dumps({"bundles": bundles, "headers": headers}, separators=(",", ":")).encode()
        write_if_changed(os.path.join(page, "assets-%dx.json" % size), listing)
        lists[size] = ["assets-%dx.json" % size] + [b["url"] for b in bundles]
    for f in os.listdir(out_dir):
        if f not in written:
            os.remove(os.path.join(out_dir, f))
    return lists


def make_manifest(page, icons, svg):
    out = os.path.join(page, "icons")
    os.makedirs(out, exist_ok=True)
    entries = []
    for f in sorted(os.listdir(icons)):
        if f.startswith("munchvale-") and f.endswith(".png"):
            px = f[len("munchvale-"):-len(".png")]
            shutil.copyfile(os.path.join(icons, f), os.path.join(out, f))
            entries.append({"src": "icons/" + f, "sizes": "%sx%s" % (px, px), "type": "image/png"})
    shutil.copyfile(svg, os.path.join(out, "munchvale.svg"))
    entries.append({"src": "icons/munchvale.svg", "sizes": "any", "type": "image/svg+xml", "purpose": "any"})
    manifest = {
        "name": "Munchvale",
        "short_name": "Munchvale",
        "description": "Run a street-food cart in a tropical town.",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "background_color": "#3fa9dc",
        "theme_color": "#3fa9dc",
        "icons": entries,
    }
    write_if_changed(os.path.join(page, "manifest.webmanifest"), json.dumps(manifest, indent=1).encode())
    return ["manifest.webmanifest"] + [e["src"] for e in entries]


def make_worker(page, template, common, lists):
    served = sorted(set(common) | {f for files in lists.values() for f in files})
    h = hashlib.sha256()
    for f in served:
        with open(os.path.join(page, f), "rb") as src:
            h.update(f.encode() + b"\0" + digest(src.read()).encode())
    version = h.hexdigest()[:12]
    files = {"common": ["./"] + common}
    for size, names in lists.items():
        files[str(size)] = names
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", version).replace("@FILES@", json.dumps(files, separators=(",", ":")))
    write_if_changed(os.path.join(page, "sw.js"), text.encode())
    return version


def compress(page, names, cache):
    os.makedirs(cache, exist_ok=True)
    brotli = shutil.which("brotli")
    for f in names:
        path = os.path.join(page, f)
        with open(path, "rb") as src:
            data = src.read()
        key = digest(data)
        for ext, make in ((".gz", lambda d: gzip.compress(d, compresslevel=9, mtime=0)),
                          (".br", None)):
            stored = os.path.join(cache, key + ext)
            if not os.path.exists(stored):
                if ext == ".br":
                    if not brotli:
                        continue
                    subprocess.run([brotli, "-q", "11", "-f", "-o", stored + ".tmp", path], check=True)
                else:
                    with open(stored + ".tmp", "wb") as out:
                        out.write(make(data))
                os.replace(stored + ".tmp", stored)
            with open(stored, "rb") as packed:
                write_if_changed(path + ext, packed.read())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("pack", "page", "bundles", "icons", "svg", "sw"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    cache = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "munchvale",
                         "web-compressed")
    sections = read_sections(args.bundles)
    lists = make_bundles(args.pack, args.page, sections)
    icons = make_manifest(args.page, args.icons, args.svg)
    code = ["index.html", "munchvale.js", "munchvale.wasm", "munchvale.data", "favicon.ico"]
    version = make_worker(args.page, args.sw, code + icons, lists)
    compress(args.page, ["index.html", "munchvale.js", "munchvale.wasm", "munchvale.data", "sw.js",
                         "manifest.webmanifest", "icons/munchvale.svg"] +
             ["assets-%dx.json" % s for s in PICTURE_SIZES], cache)
    print("The page's version is %s" % version)


if __name__ == "__main__":
    main()
