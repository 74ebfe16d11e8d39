"""Audits the built site with Lighthouse, as scripts/bench --web shows it:

    python3 -m web.bench.audit build-web/site [--report-dir DIR]

The site served by web.host.serve, as a host with precompressed files serves
it; Lighthouse (installed by scripts/install-deps --web-audit, pinned) in
Debian's Chromium, started with the tests' flags, once with its mobile
preset (a mid-range phone on a slow 4G network, simulated) and once with
its desktop preset. Prints each preset's four scores, the page's timings,
and every audit that cost a point, with what it found.
"""

import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

Here = pathlib.Path(__file__).resolve().parent
Root = Here.parent.parent
sys.path.insert(0, str(Root / "tests" / "web"))

from browser import Flags  # noqa: E402  the tests' Chromium, started the same way
from site_server import SiteServer  # noqa: E402  and their server

Lighthouse = Root / "node_modules" / "lighthouse" / "cli" / "index.js"
Presets = {"mobile": [], "desktop": ["--preset=desktop"]}
Categories = ["performance", "accessibility", "best-practices", "seo"]
Timings = [
    "first-contentful-paint",
    "largest-contentful-paint",
    "total-blocking-time",
    "cumulative-layout-shift",
    "speed-index",
]


def audit(url, preset, report):
    # Lighthouse sets the window, the screen and the network itself.
    flags = " ".join(flag for flag in Flags if not flag.startswith("--window-size"))
    subprocess.run(
        [
            "node",
            str(Lighthouse),
            url,
            "--quiet",
            "--output=json",
            f"--output-path={report}",
            f'--only-categories={",".join(Categories)}',
            f"--chrome-flags={flags}",
        ]
        + Presets[preset],
        check=True,
        env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"),
    )
    return json.loads(report.read_text(encoding="utf-8"))


def lost_points(result):
    """(category, audit title, what it found) for each scored audit short of full marks."""
    for category in Categories:
        for reference in result["categories"][category]["auditRefs"]:
            found = result["audits"][reference["id"]]
            if reference["weight"] > 0 and found["score"] is not None and found["score"] < 1:
                yield category, found["title"], found.get("displayValue", "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--report-dir", type=pathlib.Path, help="keep Lighthouse's JSON reports here")
    arguments = parser.parse_args()
    if not Lighthouse.exists():
        sys.exit(f"audit.py: no Lighthouse in {Lighthouse.parent.parent}: scripts/install-deps --web-audit")

    server = SiteServer(arguments.site.resolve())
    results = {}
    try:
        with tempfile.TemporaryDirectory() as folder:
            reports = arguments.report_dir or pathlib.Path(folder)
            reports.mkdir(parents=True, exist_ok=True)
            for preset in Presets:
                print(f"Auditing with Lighthouse ({preset})...", file=sys.stderr)
                results[preset] = audit(server.url, preset, reports / f"lighthouse-{preset}.json")
    finally:
        server.stop()

    version = next(iter(results.values()))["lighthouseVersion"]
    row = "  {:<30}" + "{:>10}" * len(Presets)
    print(row.format(f"Lighthouse {version}", *Presets))
    for category in Categories:
        print(row.format(category, *(f'{round(results[p]["categories"][category]["score"] * 100)}' for p in Presets)))
    for timing in Timings:
        print(
            row.format(
                "  " + results["mobile"]["audits"][timing]["title"].lower(),
                *(results[p]["audits"][timing]["displayValue"] for p in Presets),
            )
        )
    for preset in Presets:
        for category, title, found in lost_points(results[preset]):
            print(f"  {preset}, {category}: {title}" + (f" ({found})" if found else ""))


if __name__ == "__main__":
    main()
