#!/usr/bin/env python3
"""Serves the browser build's page folder on 127.0.0.1, as a web server would send it:
gzip-compressed for browsers that accept it, with the .wasm as application/wasm (so it
compiles while it downloads). Prints the address, then serves until stopped.

Usage: serve.py FOLDER [--port N]   (0 picks a free port)
"""
import argparse
import gzip
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".ico": "image/png",
    ".png": "image/png",
}


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    cache = {}  # path -> (mtime, gzipped bytes)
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
        if not path.startswith(self.folder + os.sep) or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Cache-Control", "no-cache")
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            body = self.gzipped(path, body)
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    @classmethod
    def gzipped(cls, path, body):
        mtime = os.stat(path).st_mtime_ns
        with cls.lock:
            hit = cls.cache.get(path)
            if hit and hit[0] == mtime:
                return hit[1]
        packed = gzip.compress(body, compresslevel=6, mtime=0)
        with cls.lock:
            cls.cache[path] = (mtime, packed)
        return packed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    Handler.folder = os.path.realpath(args.folder)
    if not os.path.isfile(os.path.join(Handler.folder, "index.html")):
        sys.exit("serve.py: no index.html in " + Handler.folder + " (build it with scripts/web)")
    # Compressed once before serving, as a server with precompressed files would.
    for name in os.listdir(Handler.folder):
        path = os.path.join(Handler.folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                Handler.gzipped(path, f.read())
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print("Serving Munchvale at http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
