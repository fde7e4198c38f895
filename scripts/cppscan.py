"""Shared by the source checks in scripts/: a C++ source with its comments
blanked, lines and columns kept, so that a search over it finds code only
and still names the right line."""
import re


def blank_comments(src, blank_literals=False):
    """The source with comments blanked; string and character literals stay
    as they are, or with their contents blanked when `blank_literals`."""
    out, i, n = [], 0, len(src)
    while i < n:
        c = src[i]
        if src.startswith("//", i):
            j = src.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", src[i:j]))
            i = j
        elif c in "\"'" and not (c == "'" and i > 0 and src[i - 1].isalnum()):
            j = i + 1
            while j < n and src[j] != c and src[j] != "\n":
                j += 2 if src[j] == "\\" else 1
            # The closing quote, or the end of the line an unclosed one runs to.
            out.append(c + " " * (j - i - 1) + src[j:j + 1] if blank_literals else src[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)
