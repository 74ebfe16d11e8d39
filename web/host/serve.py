"""Serves the built site on this machine only, as a static host serves it:
with the headers its _headers file gives every file (and that file not
served), and its files compressed as a host with precompressed files sends
them: NAME.br or NAME.gz from beside NAME, with Content-Encoding, where the
browser's Accept-Encoding takes it.

    python3 -m web.host.serve build-web/site [--port 8000]

A port of 0 takes a free one; the line "serving on PORT" then tells which.
"""

import argparse
import email.utils
import functools
import http.server
import os
import sys

from web.host import policy


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = policy.Types
    # Keeps the connection open between requests, as any real host does: a
    # page that loads a dozen files should not open a dozen connections.
    protocol_version = "HTTP/1.1"
    # Sends each write at once, as real hosts do: with Nagle's algorithm a
    # response's body waits for the browser to acknowledge its headers,
    # which Linux delays by up to 40 ms.
    disable_nagle_algorithm = True
    # Whether the response being sent depends on Accept-Encoding.
    varies = False

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.basename(path) == policy.HeadersFile:
            self.send_error(http.server.HTTPStatus.NOT_FOUND)
            return None
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.splitext(path)[1] not in policy.Compressible or not os.path.isfile(path):
            return super().send_head()
        self.varies = True
        taken = accepted(self.headers.get("Accept-Encoding", ""))
        for encoding, suffix in policy.Encodings:
            if encoding in taken and os.path.isfile(path + suffix):
                break
        else:
            return super().send_head()
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(http.server.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        file = open(path + suffix, "rb")
        self.send_response(http.server.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(file.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return file

    def end_headers(self):
        # A file that is sent compressed to some browsers and whole to
        # others differs by what each asked for: a cache between keeps both.
        if self.varies:
            self.send_header("Vary", "Accept-Encoding")
            self.varies = False
        for name, value in self.server.site_headers.items():
            self.send_header(name, value)
        # Each visit asks again; the service worker is what keeps the site.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.quiet:
            return
        super().log_message(format, *args)


def accepted(header):
    """The content codings an Accept-Encoding header takes (q above 0)."""
    taken, refused, anything = set(), set(), False
    for part in header.split(","):
        coding, *parameters = [word.strip() for word in part.split(";")]
        quality = 1.0
        for parameter in parameters:
            name, _, value = parameter.partition("=")
            if name.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        coding = coding.lower()
        if coding == "*":
            anything = quality > 0
        elif coding:
            (taken if quality > 0 else refused).add(coding)
    if anything:
        taken |= {encoding for encoding, _ in policy.Encodings} - refused
    return taken


def main():
    parser = argparse.ArgumentParser(
        prog="python3 -m web.host.serve", description="Serves the built web edition on localhost."
    )
    parser.add_argument("site", help="the folder that holds index.html")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    arguments = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=arguments.site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), handler) as server:
        server.quiet = arguments.quiet
        headers = os.path.join(arguments.site, policy.HeadersFile)
        server.site_headers = {}
        if os.path.isfile(headers):
            with open(headers, encoding="utf-8") as file:
                server.site_headers = policy.read_headers_file(file.read())
        print(f"serving on {server.server_address[1]}", flush=True)
        if arguments.port:
            print(f"Tavrel: http://localhost:{arguments.port}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            sys.exit(0)


if __name__ == "__main__":
    main()
