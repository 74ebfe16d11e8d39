"""Reads a Markdown text as GitHub renders it, for the documents' tests:
the anchors of its headings, the targets of its links and images, and the
text of one section. Fenced code blocks are code, not Markdown, and so are
inline code spans for the links.
"""

import re

Fence = re.compile(r"^ {0,3}(`{3,}|~{3,})")
Heading = re.compile(r"^ {0,3}(#{1,6})[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$")
# [text](target) and ![text](target), with an optional title after the target.
Link = re.compile(r"\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+[\"'(][^)]*)?\)")
Image = re.compile(r"<img\s[^>]*?\bsrc\s*=\s*[\"']([^\"']+)[\"']", re.IGNORECASE)
CodeSpan = re.compile(r"(`+)(?!`).*?(?<!`)\1(?!`)")


def prose(text):
    """The lines of text outside its fenced code blocks."""
    fence = None
    for line in text.splitlines():
        marker = Fence.match(line)
        if fence is None:
            if marker:
                fence = marker.group(1)
            else:
                yield line
        elif marker and marker.group(1)[0] == fence[0] and len(marker.group(1)) >= len(fence):
            if not line[marker.end() :].strip():
                fence = None


def headings(text):
    """(level, text) of each heading of text, in order."""
    for line in prose(text):
        match = Heading.match(line)
        if match:
            yield len(match.group(1)), match.group(2)


def slug(heading):
    """GitHub's anchor for a heading: its text (a link's text only) in lower
    case, without punctuation but '-' and '_', its spaces made '-'."""
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", heading).strip().lower()
    return "".join(c for c in text if c.isalnum() or c in " -_").replace(" ", "-")


def anchors(text):
    """The anchors of text's headings; a heading's second slug gets "-1",
    its third "-2", as on GitHub."""
    seen = {}
    found = set()
    for _, heading in headings(text):
        base = slug(heading)
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else f"{base}-{count}")
    return found


def links(text):
    """The target of every link and image of text, as written."""
    for line in prose(text):
        line = CodeSpan.sub(lambda span: " " * len(span.group(0)), line)
        yield from Link.findall(line)
        yield from Image.findall(line)


def section(text, title):
    """The text under the heading title, up to the next heading of its
    level or above; None where text has no such heading."""
    lines = list(prose(text))
    for start, line in enumerate(lines):
        match = Heading.match(line)
        if match and match.group(2) == title:
            level = len(match.group(1))
            end = start + 1
            while end < len(lines):
                below = Heading.match(lines[end])
                if below and len(below.group(1)) <= level:
                    break
                end += 1
            return "\n".join(lines[start + 1 : end])
    return None
