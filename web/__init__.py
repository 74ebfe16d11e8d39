"""The web edition's Python, run from the project's root: web.builder
assembles the site, web.host serves it as a static host does, web.bench
measures it."""
