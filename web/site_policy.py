"""What the site allows itself and what a host sends with it, in one place:
build_site.py writes the policy into the page's <meta>, serve.py sends the
headers and types, and a host of the built site should send the same."""

# The page runs, styles and loads only its own files; the engine is
# compiled WebAssembly; nothing may frame it, post it or rebase it.
Directives = [
    ('default-src', "'self'"),
    ('script-src', "'self' 'wasm-unsafe-eval'"),
    ('style-src', "'self'"),
    ('img-src', "'self'"),
    ('font-src', "'self'"),
    ('connect-src', "'self'"),
    ('manifest-src', "'self'"),
    ('worker-src', "'self'"),
    ('object-src', "'none'"),
    ('base-uri', "'none'"),
    ('form-action', "'none'"),
    ('frame-ancestors', "'none'"),
]

# Only a header can say these: a browser ignores them in a <meta>, and
# says so on the console.
HeaderOnly = {'frame-ancestors'}


def _policy(directives):
    return '; '.join(f'{name} {value}' for name, value in directives)


Policy = _policy(Directives)
MetaPolicy = _policy((name, value) for name, value in Directives if name not in HeaderOnly)

Headers = {
    'Content-Security-Policy': Policy,
    'X-Content-Type-Options': 'nosniff',
    'Referrer-Policy': 'no-referrer',
}

# Without its type a browser runs no module (.js), compiles the engine
# only once it has all arrived (.wasm), or may refuse the file.
Types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.woff2': 'font/woff2',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.avif': 'image/avif',
    '.webp': 'image/webp',
    '.txt': 'text/plain; charset=utf-8',
}

# What a host sends compressed, and how: the build writes NAME.br and
# NAME.gz beside each of these files, and a host that has precompressed
# files sends the first of them the browser takes (Accept-Encoding), with
# Content-Encoding and Vary: Accept-Encoding. Fonts and pictures are
# compressed already.
Compressed = {suffix: [('br', '.br'), ('gzip', '.gz')]
              for suffix in ('.html', '.css', '.js', '.wasm', '.webmanifest', '.svg', '.json')}
