#!/usr/bin/env python3
"""Texts written as Big5 byte escapes in C++ sources.

The game's texts are written as they read, in UTF-8; the build turns them
into Big5 (scripts/big5lit.py). A literal like "\\xA7\\xF0\\xC0\\xBB" hides
its text from whoever reads or searches the code.

    scripts/big5escapes.py --check [DIR...]

lists every plain string literal whose escapes spell a Big5 character
(one that UTF-8 can hold and the build writes back to the same bytes) in
the .cpp/.h/.c files under the folders named (default: FOLDERS below), and
every braced list of bytes (hexadecimal figures or character literals, a
table's rows read as one run) that spells a text whole, and fails if there
is one outside ALLOWED. Escapes that spell no character (user-defined
area, broken lead bytes, binary data) and lists that spell no text
(masks, palettes, file marks) pass.

    scripts/big5escapes.py --rewrite FILE...

rewrites such literals in place into the characters they stand for, joins
literals split inside a character ("\\xA5" "D..."), and drops a comment
beside the literal that only repeats its text. The compiled bytes stay as
they were once the file is in its folder's BIG5 list."""
import os
import re
import sys

import cppscan

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The folders the check reads, from the repository top.
FOLDERS = [
    "app", "bench", "commands", "duel", "editor", "engine", "events", "fuzz",
    "lurnsnd", "mainmap", "missions", "platform", "resources", "startup",
    "tests", "tools", "turn", "ui", "unlurn", "war", "wiring", "world",
]

# Files whose escapes are bytes, not texts: tests whose plain literals are
# UTF-8 on purpose (typed input, window titles, messages to the terminal,
# texts converted at run time) or that feed broken or raw bytes to a reader.
ALLOWED = {
    "tests/app/ShellTest.cpp",
    "tests/commands/CommandDialogueTest.cpp",
    "tests/commands/PersonalActionTest.cpp",
    "tests/commands/PersonnelActionTest.cpp",
    "tests/commands/PlayerCommandTest.cpp",
    "tests/engine/GameFileTest.cpp",
    "tests/engine/MessageScriptTest.cpp",
    "tests/platform/CtrlEditTest.cpp",
    "tests/platform/HeadlessEndTest.cpp",
    "tests/platform/SystemBoxTest.cpp",
    "tests/platform/TextTest.cpp",
    "tests/platform/WinTreeTest.cpp",
    "tests/platform/WindowDCTest.cpp",
    "tests/startup/NewItemEditorTest.cpp",
    "tests/ui/GameListCtrlTest.cpp",
    "tests/ui/InfoWindowTest.cpp",
    "tests/ui/TextInputTest.cpp",
    "tests/unlurn/UninstallInfoTest.cpp",
    "tests/war/WarDecisionTest.cpp",
    "tests/war/WarDialogTest.cpp",
}

HEX = "0123456789abcdefABCDEF"
SIMPLE = {"n": 10, "t": 9, "r": 13, "a": 7, "b": 8, "f": 12, "v": 11,
          "\\": 92, "'": 39, '"': 34, "?": 63}


def units(body):
    """A literal body as (source text, byte or None) pieces: one per escape
    or ASCII character; a character outside ASCII (already UTF-8 text)
    gives None, its bytes being the build's business."""
    out = []
    i = 0
    while i < len(body):
        ch = body[i]
        if ch != "\\":
            out.append((ch, ord(ch) if ord(ch) < 0x80 else None))
            i += 1
            continue
        nxt = body[i + 1]
        if nxt == "x":
            j = i + 2
            while j < len(body) and body[j] in HEX:
                j += 1
            out.append((body[i:j], int(body[i + 2 : j], 16) & 0xFF))
        elif nxt in "01234567":
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in "01234567":
                j += 1
            out.append((body[i:j], int(body[i + 1 : j], 8) & 0xFF))
        elif nxt in SIMPLE:
            j = i + 2
            out.append((body[i:j], SIMPLE[nxt]))
        else:
            # \u, \U, \N and the like: not Big5 bytes.
            j = i + 2
            out.append((body[i:j], None))
        i = j
    return out


def big5_char(lead, trail):
    """The character two bytes spell, if UTF-8 can hold it and the build's
    conversion gives the same two bytes back; else None."""
    if lead is None or trail is None or not 0x81 <= lead <= 0xFE:
        return None
    data = bytes([lead, trail])
    try:
        ch = data.decode("cp950")
    except UnicodeDecodeError:
        return None
    if len(ch) != 1 or ch.encode("cp950") != data:
        return None
    return ch


def scan(text):
    """Plain string literals: a list of (start, end, body) with start/end
    the offsets of the quotes."""
    out = []
    i, n = 0, len(text)
    while i < n:
        ch = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif ch in "\"'":
            k = i
            while k > 0 and (text[k - 1].isalnum() or text[k - 1] == "_"):
                k -= 1
            prefix = text[k:i]
            if prefix[:1].isdigit():
                i += 1
                continue
            if ch == '"' and prefix.endswith("R"):
                close = text.index("(", i)
                delim = text[i + 1 : close]
                i = text.index(")" + delim + '"', close) + len(delim) + 2
                continue
            j = i + 1
            while j < n and text[j] != ch:
                j += 2 if text[j] == "\\" else 1
            if ch == '"' and prefix == "":
                out.append((i, j + 1, text[i + 1 : j]))
            i = j + 1
        else:
            i += 1
    return out


def groups(text, lits):
    """Literals only whitespace apart (one string to the compiler)."""
    out = []
    for lit in lits:
        if out and text[out[-1][-1][1] : lit[0]].strip() == "":
            out[-1].append(lit)
        else:
            out.append([lit])
    return out


def spell(group):
    """The group's literals as pieces [(literal index, source, byte)], and
    the runs (first piece, last piece, character) where escapes spell a
    character."""
    pieces = []
    for li, (_, _, body) in enumerate(group):
        pieces += [(li, src, b) for src, b in units(body)]
    runs = []
    k = 0
    while k < len(pieces):
        lead = pieces[k][2]
        trail = pieces[k + 1][2] if k + 1 < len(pieces) else None
        if lead is not None and 0x81 <= lead <= 0xFE and trail is not None and (
                0x40 <= trail <= 0x7E or 0xA1 <= trail <= 0xFE):
            # A lead byte takes its trail even when the pair spells nothing
            # UTF-8 can hold, so the next pair starts where Big5 reads it.
            ch = big5_char(lead, trail)
            if ch:
                runs.append((k, k + 1, ch))
            k += 2
            continue
        k += 1
    return pieces, runs


# A braced list of bytes: hexadecimal figures and character literals only
# (a list of decimal figures holds numbers, not text).
BYTE_TOKEN = r"(?:0[xX][0-9a-fA-F]{1,2}\b|0\b|'(?:\\[0-7]{1,3}|\\x[0-9a-fA-F]{1,2}|\\.|[^'\\])')"
# A list's rows are read as one run (a table of pairs is one text, or none).
BYTE_LIST = re.compile(r"\{((?:[\s,{}]|" + BYTE_TOKEN + r")+)\}")


def byte_of(token):
    if token.startswith("'"):
        pieces = units(token[1:-1])
        return pieces[0][1] if len(pieces) == 1 else None
    return int(token, 16)


def array_text(values):
    """The text a list of bytes spells when it is all Big5 text (printable
    ASCII and characters, ending in zeros or not), with one character at
    least; else None. Pictures, palettes and file marks spell none."""
    while values and values[-1] == 0:
        values = values[:-1]
    out, k, chars = [], 0, 0
    while k < len(values):
        b = values[k]
        if b is None or b > 0xFF:
            return None
        if 0x20 <= b < 0x7F:
            out.append(chr(b))
            k += 1
            continue
        ch = big5_char(b, values[k + 1] if k + 1 < len(values) else None)
        if not ch:
            return None
        out.append(ch)
        chars += 1
        k += 2
    return "".join(out) if chars else None


def findings(text):
    """(line, text) of every literal group whose escapes spell characters,
    and of every list of bytes that spells a text."""
    out = []
    for group in groups(text, scan(text)):
        _, runs = spell(group)
        if runs:
            line = text.count("\n", 0, group[0][0]) + 1
            out.append((line, "".join(ch for _, _, ch in runs)))
    code = cppscan.blank_comments(text)
    for m in BYTE_LIST.finditer(code):
        spelled = array_text([byte_of(t) for t in re.findall(BYTE_TOKEN, m.group(1))])
        if spelled:
            out.append((code.count("\n", 0, m.start()) + 1, spelled))
    return sorted(out)


def _literal_text(pieces, runs):
    """Source of one literal body from pieces, characters replacing runs."""
    by_start = {a: (b, ch) for a, b, ch in runs}
    out = []
    prev_hex = False
    k = 0
    while k < len(pieces):
        if k in by_start:
            end, ch = by_start[k]
            out.append(ch)
            prev_hex = False
            k = end + 1
            continue
        src, b = pieces[k][1], pieces[k][2]
        if src.startswith("\\") and b is not None and 0x20 <= b < 0x7F and chr(b) not in "\"\\":
            # An ASCII character written as an escape reads as itself.
            src = chr(b)
        # A kept hex escape may not swallow a digit that now follows it.
        if prev_hex and src[0] in HEX:
            out.append('" "')
        out.append(src)
        prev_hex = src.startswith("\\x")
        k += 1
    return '"' + "".join(out) + '"'


_DUP_BLOCK = re.compile(r"[ \t]*/\*\s*([^*]*?)\s*\*/")
_LINE_COMMENT = re.compile(r"[ \t]*//[ \t]*(.*)$")


def _repeats(comment, said):
    """Whether a comment only repeats texts the literals hold."""
    words = [w for w in re.split(r"[\s,、/;；，]+", comment) if w]
    return bool(words) and all(w in said for w in words)


def rewrite(text):
    lits = scan(text)
    edits = []  # (start, end, replacement)
    said_on_line = {}  # line end offset -> texts of rewritten literals
    for group in groups(text, lits):
        pieces, runs = spell(group)
        if not runs:
            continue
        # Join the literals a character spans.
        join = set()
        for a, b, _ in runs:
            for li in range(pieces[a][0], pieces[b][0]):
                join.add(li)
        parts = [[0]]
        for li in range(1, len(group)):
            if li - 1 in join:
                parts[-1].append(li)
            else:
                parts.append([li])
        for part in parts:
            lo, hi = group[part[0]][0], group[part[-1]][1]
            sel = [k for k, p in enumerate(pieces) if p[0] in part]
            first = sel[0]
            sub = [pieces[k] for k in sel]
            subruns = [(a - first, b - first, ch) for a, b, ch in runs if a in sel]
            new = _literal_text(sub, subruns)
            # Decoded text of the whole literal, ASCII too, for comments.
            full = []
            bystart = {a: (b, ch) for a, b, ch in subruns}
            k = 0
            while k < len(sub):
                if k in bystart:
                    full.append(bystart[k][1])
                    k = bystart[k][0] + 1
                    continue
                b = sub[k][2]
                full.append(chr(b) if b is not None and b < 0x80 else "")
                k += 1
            said = "".join(full)
            m = _DUP_BLOCK.match(text, hi)
            if m and "\n" not in m.group(0) and _repeats(m.group(1), said):
                hi = m.end()
            edits.append((lo, hi, new))
            eol = text.find("\n", hi)
            eol = len(text) if eol < 0 else eol
            said_on_line.setdefault(eol, []).append(said)
    # A line comment that only repeats the line's texts goes too.
    for eol, saids in said_on_line.items():
        bol = text.rfind("\n", 0, eol) + 1
        line = text[bol:eol]
        idx = _comment_start(line)
        if idx is None:
            continue
        m = _LINE_COMMENT.match(line, idx)
        cstart = idx
        while cstart > 0 and line[cstart - 1] in " \t":
            cstart -= 1
        if m and _repeats(m.group(1), " ".join(saids)):
            edits.append((bol + cstart, eol, ""))
    out = []
    pos = 0
    for lo, hi, new in sorted(edits):
        if lo < pos:
            raise ValueError(f"overlapping edits at {lo}")
        out.append(text[pos:lo])
        out.append(new)
        pos = hi
    out.append(text[pos:])
    return "".join(out)


def _comment_start(line):
    """Offset of a // comment outside literals in one line, or None."""
    i = 0
    while i < len(line):
        ch = line[i]
        if line.startswith("//", i):
            return i
        if line.startswith("/*", i):
            j = line.find("*/", i + 2)
            if j < 0:
                return None
            i = j + 2
            continue
        if ch in "\"'":
            if ch == "'" and i > 0 and line[i - 1].isalnum():
                i += 1
                continue
            j = i + 1
            while j < len(line) and line[j] != ch:
                j += 2 if line[j] == "\\" else 1
            i = j + 1
            continue
        i += 1
    return None


def sources(folders):
    for folder in folders:
        top = os.path.join(ROOT, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith((".cpp", ".h", ".c")):
                    yield os.path.join(dirpath, name)


def main(argv):
    if len(argv) >= 2 and argv[1] == "--rewrite":
        for path in argv[2:]:
            with open(path, encoding="utf-8") as f:
                text = f.read()
            new = rewrite(text)
            if new != text:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new)
            for line, chars in findings(new):
                print(f"{path}:{line}: left as escapes: {chars}")
        return 0
    if len(argv) >= 2 and argv[1] == "--check":
        folders = argv[2:] or FOLDERS
        bad = 0
        for path in sources(folders):
            rel = os.path.relpath(path, ROOT)
            if rel in ALLOWED:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for line, chars in findings(text):
                print(f"{rel}:{line}: Big5 text written as escapes ({chars}); write it in UTF-8 "
                      f"and list the file as BIG5 in its folder's CMakeLists.txt")
                bad += 1
        return 1 if bad else 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
