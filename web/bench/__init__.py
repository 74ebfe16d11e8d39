"""The web edition's measurements (python3 -m web.bench.page_bench,
web.bench.audit, web.bench.trace)."""
