"""The photograph's AVIF and WebP renderings that the page names, each at
the width it names for it (photo/NAME-WIDTH.avif or .webp in a srcset),
drawn from NAME's SVG source: one lossy step from the drawing, not two."""

import pathlib
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET

from web.builder.ui_design import DesignError

Rendering = re.compile(r"photo/([a-z-]+)-(\d+)\.(avif|webp)\s+(\d+)w")


def render(page, sources, out):
    """Renders into out every rendering page names, from the SVGs in
    sources."""
    with tempfile.TemporaryDirectory() as folder:
        for name, width, kind, descriptor in sorted(set(Rendering.findall(page))):
            if width != descriptor:
                raise DesignError(f"index.html: photo/{name}-{width}.{kind} is said to be {descriptor}w")
            drawn = pathlib.Path(folder) / f"{name}-{width}.png"
            if not drawn.exists():
                # At the drawing's own proportions, to the nearest pixel,
                # and opaque to the edges.
                source = sources / f"{name}.svg"
                drawing = ET.parse(source).getroot()
                height = round(int(width) * float(drawing.get("height")) / float(drawing.get("width")))
                subprocess.run(
                    [
                        "rsvg-convert",
                        "--width",
                        width,
                        "--height",
                        str(height),
                        "--background-color=white",
                        "--format",
                        "png",
                        "--output",
                        str(drawn),
                        str(source),
                    ],
                    check=True,
                )
            target = out / f"{name}-{width}.{kind}"
            if kind == "avif":
                subprocess.run(
                    [
                        "avifenc",
                        "--min",
                        "18",
                        "--max",
                        "28",
                        "--speed",
                        "4",
                        "--yuv",
                        "420",
                        "--ignore-icc",
                        str(drawn),
                        str(target),
                    ],
                    check=True,
                    stdout=subprocess.DEVNULL,
                )
            else:
                subprocess.run(
                    ["cwebp", "-quiet", "-q", "80", "-m", "6", "-metadata", "none", str(drawn), "-o", str(target)],
                    check=True,
                )
