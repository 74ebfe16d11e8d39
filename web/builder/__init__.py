"""Assembles the web edition's site from web/site/, the windows' designs,
the catalogues and the engine's module (python3 -m web.builder)."""
