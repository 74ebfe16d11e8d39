"""What the site allows itself and what a host sends with it, in one place:
the build (web.builder) writes the policy into the page's <meta> and the
headers into the site's _headers file, which serve.py sends, with the types
and the precompressed forms, as a host of the built site should."""

import base64
import hashlib

# The page runs, styles and loads only its own files and the script and
# style the build wrote into it, each allowed by its hash; the engine is
# compiled WebAssembly; nothing may frame it, post it or rebase it.
Directives = [
    ("default-src", "'self'"),
    ("script-src", "'self' 'wasm-unsafe-eval'"),
    ("style-src", "'self'"),
    ("img-src", "'self'"),
    ("font-src", "'self'"),
    ("connect-src", "'self'"),
    ("manifest-src", "'self'"),
    ("worker-src", "'self'"),
    ("object-src", "'none'"),
    ("base-uri", "'none'"),
    ("form-action", "'none'"),
    ("frame-ancestors", "'none'"),
]

# Only a header can say these: a browser ignores them in a <meta>, and
# says so on the console.
HeaderOnly = {"frame-ancestors"}


def hash_source(text):
    """The source that allows this one inline script or style, and no other."""
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def content_security_policy(scripts=(), styles=(), meta=False):
    """The policy with the page's inline scripts and styles allowed; for a
    <meta>, without what only a header can say."""
    allowed = {"script-src": scripts, "style-src": styles}
    return "; ".join(
        " ".join([name, value, *map(hash_source, allowed.get(name, ()))])
        for name, value in Directives
        if not (meta and name in HeaderOnly)
    )


def headers(scripts=(), styles=()):
    return {
        "Content-Security-Policy": content_security_policy(scripts, styles),
        "X-Content-Type-Options": "nosniff",
        "Referrer-Policy": "no-referrer",
    }


# The headers for every file of the site, in the file that Netlify and
# Cloudflare Pages read as it is, at the site's root:
#   /*
#     Name: value
HeadersFile = "_headers"


def headers_file(sent):
    return "/*\n" + "".join(f"  {name}: {value}\n" for name, value in sent.items())


def read_headers_file(text):
    """The headers a _headers file gives every path (/*); no other rule is
    written by the build, so none is read."""
    sent, rule = {}, None
    for line in text.splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if not line[0].isspace():
            rule = line.strip()
        elif rule == "/*":
            name, _, value = line.strip().partition(":")
            sent[name.strip()] = value.strip()
    return sent


# Without its type a browser runs no module (.js), compiles the engine
# only once it has all arrived (.wasm), or may refuse the file.
Types = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".avif": "image/avif",
    ".webp": "image/webp",
    ".txt": "text/plain; charset=utf-8",
}

# What a host sends compressed, and how: the build writes NAME.br and
# NAME.gz beside each of these files, and a host that has precompressed
# files sends the first of them the browser takes (Accept-Encoding), with
# Content-Encoding and Vary: Accept-Encoding. Fonts and pictures are
# compressed already.
Compressible = {".html", ".css", ".js", ".wasm", ".webmanifest", ".svg", ".json"}
# (content coding, suffix), the host's first choice first.
Encodings = [("br", ".br"), ("gzip", ".gz")]
