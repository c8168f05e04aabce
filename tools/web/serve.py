#!/usr/bin/env python3
"""Serves the browser build's page folder on 127.0.0.1, as a web server would send it:
the build's compressed copy of a file (.br, else .gz, beside it) to a browser that
accepts it, with its Content-Encoding; the .wasm as application/wasm (so it compiles
while it downloads); validators (ETag, Last-Modified) on everything, answered with 304
when the browser's copy is current; files named by their digest (bundles/) cached for
a year, the rest revalidated on each use. Prints the address, then serves until stopped.

Usage: serve.py FOLDER [--port N]   (0 picks a free port)
"""
import argparse
import email.utils
import hashlib
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".bin": "application/octet-stream",
    ".ico": "image/png",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".mp3": "audio/mpeg",
}
ENCODINGS = ((".br", "br"), (".gz", "gzip"))


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    tags = {}  # path -> ((mtime, size), etag)
    lock = threading.Lock()

    def log_message(self, fmt, *args):
        pass  # quiet: the address printed at start is what matters

    def do_HEAD(self):
        self.reply(send_body=False)

    def do_GET(self):
        self.reply(send_body=True)

    def reply(self, send_body):
        name = self.path.split("?", 1)[0].split("#", 1)[0]
        if name.endswith("/"):
            name += "index.html"
        path = os.path.realpath(os.path.join(self.folder, name.lstrip("/")))
        if not path.startswith(self.folder + os.sep) or not os.path.isfile(path) or path.endswith((".br", ".gz")):
            self.send_error(404)
            return
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        sent, encoding = path, None
        for ext, token in ENCODINGS:
            if token in accepted and os.path.isfile(path + ext):
                sent, encoding = path + ext, token
                break
        st = os.stat(sent)
        etag = self.etag(sent, st)
        modified = email.utils.formatdate(st.st_mtime, usegmt=True)
        fresh = self.headers.get("If-None-Match") == etag
        self.send_response(304 if fresh else 200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        immutable = os.path.relpath(path, self.folder).startswith("bundles" + os.sep)
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if immutable else "no-cache")
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        if fresh:
            self.end_headers()
            return
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(st.st_size))
        self.end_headers()
        if send_body:
            try:
                with open(sent, "rb") as f:
                    self.wfile.write(f.read())
            except (BrokenPipeError, ConnectionResetError):
                pass  # the browser went away (a page left while it loaded)

    @classmethod
    def etag(cls, path, st):
        key = (st.st_mtime_ns, st.st_size)
        with cls.lock:
            hit = cls.tags.get(path)
            if hit and hit[0] == key:
                return hit[1]
        h = hashlib.sha256()
        with open(path, "rb") as f:
            h.update(f.read())
        tag = '"%s"' % h.hexdigest()[:20]
        with cls.lock:
            cls.tags[path] = (key, tag)
        return tag


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    Handler.folder = os.path.realpath(args.folder)
    if not os.path.isfile(os.path.join(Handler.folder, "index.html")):
        sys.exit("serve.py: no index.html in " + Handler.folder + " (build it with scripts/web)")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print("Serving Munchvale at http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
