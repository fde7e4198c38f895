"""Shared by the source checks in scripts/: a C++ source with its comments
blanked, lines and columns kept, so that a search over it finds code only
and still names the right line."""
import re

# Where a comment or a literal may start; the text between two of them is
# kept as it stands, found by one search rather than read a character at a time.
_START = re.compile(r"//|/\*|[\"']")
# A literal's body: up to its closing quote or the end of its line; a
# backslash takes the character after it, a line's end too. A lone one at
# the very end of the source is caught apart: it reaches one past the end.
_BODY = {q: re.compile(r"(?:[^%s\n\\]|\\[\s\S])*(\\)?" % q) for q in "\"'"}
_NOT_NEWLINE = re.compile(r"[^\n]")


def blank_comments(src, blank_literals=False):
    """The source with comments blanked; string and character literals stay
    as they are, or with their contents blanked when `blank_literals`."""
    out, i, n = [], 0, len(src)
    while i < n:
        m = _START.search(src, i)
        if not m:
            out.append(src[i:])
            break
        s = m.start()
        out.append(src[i:s])
        if src.startswith("//", s):
            j = src.find("\n", s)
            j = n if j < 0 else j
            out.append(" " * (j - s))
            i = j
        elif src.startswith("/*", s):
            j = src.find("*/", s + 2)
            j = n if j < 0 else j + 2
            out.append(_NOT_NEWLINE.sub(" ", src[s:j]))
            i = j
        else:
            c = src[s]
            if c == "'" and s > 0 and src[s - 1].isalnum():
                # A digit separator or a suffix's quote, not a literal.
                out.append(c)
                i = s + 1
                continue
            body = _BODY[c].match(src, s + 1)
            j = body.end() + (1 if body.group(1) else 0)
            # The closing quote, or the end of the line an unclosed one runs to.
            out.append(c + " " * (j - s - 1) + src[j:j + 1] if blank_literals else src[s:j + 1])
            i = j + 1
    return "".join(out)


def fold(text):
    """Code with its spaces folded: one between words, none inside brackets'
    edges or before a comma, so that a call split over lines, or with a
    comment between its parts, reads as it would on one line."""
    return re.sub(r"\s+(?=[)\],])|(?<=[(\[])\s+", "", " ".join(text.split()))


def tie_pieces(places, allowed):
    """Holds places against a table of exceptions, each tied to one place.

    `places` are (path, line, text, cores): `text` the place's code with its
    spaces folded, `cores` the parts of it that make it a place (a
    comparison, a call). `allowed` maps a path to its pieces of text. A
    piece excuses a place of its path whose text holds it and every one of
    its cores; a piece that would excuse two places, or none, excuses
    nothing and is told, so that a new place of the same text is never
    excused by an old entry.

    Returns ({(path, line): piece} of the places excused, [the places not
    excused], [(path, piece, [the lines it matches]) of each piece that
    matches no place or more than one]); `untied` words such a piece."""
    matches = {}
    for path, line, text, cores in places:
        for piece in allowed.get(path, ()):
            if piece in text and all(c in piece for c in cores):
                matches.setdefault((path, piece), []).append(line)
    excused, faults = {}, []
    for path, pieces in allowed.items():
        for piece in pieces:
            lines = matches.get((path, piece), [])
            if len(lines) == 1:
                excused[(path, lines[0])] = piece
            else:
                faults.append((path, piece, lines))
    return excused, [p for p in places if (p[0], p[1]) not in excused], faults


def untied(fault):
    path, piece, lines = fault
    if not lines:
        return f"{path}: {piece!r} excuses no place (mend the entry or take it out)"
    return (f"{path}: {piece!r} would excuse {len(lines)} places (lines {', '.join(map(str, lines))}): "
            f"give each its own piece")


_DIRECTIVE = re.compile(r"^[ \t]*#[ \t]*(if|ifdef|ifndef|elif|else|endif)\b(.*)$", re.M)
_NEVER = re.compile(r"^\s*\(?\s*(?:0|false)\s*\)?\s*$")
_IF_NEVER = re.compile(r"\bif\s*(?:constexpr\s*)?\(\s*(?:0|false)\s*\)\s*")



def block_end(text, brace):
    """The index just past the brace that closes the one at `brace`."""
    depth, j = 0, brace
    while j < len(text):
        depth += {"{": 1, "}": -1}.get(text[j], 0)
        j += 1
        if depth == 0:
            break
    return j

def blank_dead(code):
    """Code (comments already blanked) with what can never run blanked, lines
    kept: the body of `#if 0` / `#if false` up to its `#else`, `#elif` or
    `#endif` (nested conditions within it too), and the statement or block
    under `if (false)` / `if (0)` (its `else` stays). Other conditions are
    read as if both their branches ran."""
    out = list(code)

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    dead_from, depth = None, 0
    for m in _DIRECTIVE.finditer(code):
        kind = m.group(1)
        if dead_from is None:
            if kind == "if" and _NEVER.match(m.group(2)):
                dead_from, depth = m.start(), 0
            continue
        if kind in ("if", "ifdef", "ifndef"):
            depth += 1
        elif kind == "endif" and depth:
            depth -= 1
        elif depth == 0 and kind in ("elif", "else", "endif"):
            blank(dead_from, m.start())
            dead_from = None
    if dead_from is not None:
        blank(dead_from, len(code))
    text = "".join(out)
    for m in _IF_NEVER.finditer(text):
        i = m.end()
        if i < len(text) and text[i] == "{":
            j = block_end(text, i)
        else:
            depth, j = 0, i
            while j < len(text) and not (text[j] == ";" and depth == 0):
                depth += {"(": 1, ")": -1, "{": 1, "}": -1}.get(text[j], 0)
                j += 1
            j += 1
        blank(m.start(), min(j, len(text)))
    return "".join(out)
