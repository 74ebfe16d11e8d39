#!/usr/bin/python3
"""Serves the built site on this machine only, with the headers a host
should send for it:

    serve.py build-web/site [--port 8000]

A port of 0 takes a free one; the line "serving on PORT" then tells which.
"""

import argparse
import functools
import http.server
import sys

import site_policy


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = site_policy.Types
    # Keeps the connection open between requests, as any real host does: a
    # page that loads a dozen files should not open a dozen connections.
    protocol_version = 'HTTP/1.1'

    def end_headers(self):
        for name, value in site_policy.Headers.items():
            self.send_header(name, value)
        # Each visit asks again; the service worker is what keeps the site.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.quiet:
            return
        super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description='Serves the built web edition on localhost.')
    parser.add_argument('site', help='the folder that holds index.html')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--quiet', action='store_true', help='log no requests')
    arguments = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=arguments.site)
    with http.server.ThreadingHTTPServer(('127.0.0.1', arguments.port), handler) as server:
        server.quiet = arguments.quiet
        print(f'serving on {server.server_address[1]}', flush=True)
        if arguments.port:
            print(f'Tavrel: http://localhost:{arguments.port}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            sys.exit(0)


if __name__ == '__main__':
    main()
