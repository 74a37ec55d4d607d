"""Serves the web build on 127.0.0.1 only, with the headers the page needs.

Each file goes out with its type (the wasm one streams only as application/wasm), compressed
when the build left a .br or .gz copy beside it and the browser takes that encoding, and with
cross-origin isolation headers, so a browser may give the page threads. With --proxy, addresses
under /proxy/ are fetched from a server on this machine (the cross-promotion development server),
so the page reaches it from its own origin; each one is logged as "proxied PATH STATUS".

    serve.py FOLDER [PORT] [--proxy http://127.0.0.1:N]
"""

import functools
import http.server
import io
import os
import sys
import urllib.error
import urllib.parse
import urllib.request

PROXY_PREFIX = "/proxy/"

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".html": "text/html; charset=utf-8",
         ".png": "image/png"}


class Handler(http.server.SimpleHTTPRequestHandler):
    proxy = None

    def send_proxied(self):
        target = self.proxy + "/" + self.path[len(PROXY_PREFIX):]
        try:
            with urllib.request.urlopen(target, timeout=10) as answer:
                status, body, kind = answer.status, answer.read(), answer.headers.get("Content-Type")
        except urllib.error.HTTPError as error:
            status, body, kind = error.code, error.read(), error.headers.get("Content-Type")
        except OSError:
            status, body, kind = 502, b"", None
        print(f"proxied {self.path} {status}", flush=True)
        self.send_response(status)
        self.send_header("Content-Type", kind or "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.end_headers()
        return io.BytesIO(body)

    def send_head(self):
        if self.proxy and self.path.startswith(PROXY_PREFIX):
            return self.send_proxied()
        path = self.translate_path(self.path.split("?", 1)[0])
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "Not found")
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        encoding = None
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(path + suffix):
                encoding = name
                break
        served = path + (".br" if encoding == "br" else ".gz" if encoding else "")
        handle = open(served, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(os.fstat(handle.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.end_headers()
        return handle

    def log_message(self, format, *args):
        pass


def main():
    args = sys.argv[1:]
    if "--proxy" in args:
        at = args.index("--proxy")
        Handler.proxy = args[at + 1].rstrip("/")
        if urllib.parse.urlsplit(Handler.proxy).hostname not in ("127.0.0.1", "localhost"):
            sys.exit("serve.py: --proxy only reaches servers on this machine")
        del args[at:at + 2]
    folder = args[0]
    port = int(args[1]) if len(args) > 1 else 8080
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"Little Helpers: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
