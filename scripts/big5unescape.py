#!/usr/bin/env python3
"""Big5 escapes back into the text they stand for.

    scripts/big5unescape.py [--write] FILE...

reads C++ sources whose plain string literals spell Big5 texts as byte
escapes ("\\xA7\\xF0\\xC0\\xBB") and writes each Big5 character as the UTF-8
character it is ("攻擊"), for a source the build converts back
(scripts/big5lit.py --source). A trailing comment that only repeats the
text (// 攻擊, /* 攻擊 */) goes with it. Without --write it only tells what
it would do.

Bytes that are no character stay escapes: a lead byte without its trail,
the user-defined rows (leads 0x81-0xA0 and 0xFA-0xFE), codes Big5 leaves
empty, UTF-8 texts written as escapes, file magic and the like. A character
split over two literals ("\\xA5" "D") moves whole into the first one.

    scripts/big5unescape.py --check OLD NEW

proves that NEW, once the build converts it, holds the same literal bytes
as OLD and the same code outside literals and comments."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import big5lit  # noqa: E402

HEX = "0123456789abcdefABCDEF"
OCT = "01234567"
SIMPLE = {"n": 0x0A, "t": 0x09, "r": 0x0D, "0": 0x00, "\\": 0x5C, '"': 0x22, "'": 0x27,
          "?": 0x3F, "a": 0x07, "b": 0x08, "f": 0x0C, "v": 0x0B}


class Skip(Exception):
    pass


def tokens(text):
    """(kind, start, end, prefix) for comments, literals and code between."""
    out = []
    i, n, code = 0, len(text), 0

    def flush(upto):
        if upto > code:
            out.append(("code", code, upto, ""))

    while i < n:
        ch = text[i]
        if text.startswith("//", i) or text.startswith("/*", i):
            flush(i)
            if text[i + 1] == "/":
                j = text.find("\n", i)
                j = n if j < 0 else j
            else:
                j = text.index("*/", i + 2) + 2
            out.append(("comment", i, j, ""))
            i = code = j
            continue
        if ch in "\"'":
            k = i
            while k > 0 and (text[k - 1].isalnum() or text[k - 1] == "_"):
                k -= 1
            prefix = text[k:i]
            if ch == "'" and prefix[:1].isdigit():
                i += 1
                continue
            if prefix.endswith("R") and ch == '"':
                close = text.index("(", i)
                delim = text[i + 1 : close]
                j = text.index(")" + delim + '"', close) + len(delim) + 2
            else:
                j = i + 1
                while text[j] != ch:
                    j += 2 if text[j] == "\\" else 1
                j += 1
            flush(k)
            out.append(("str" if ch == '"' else "chr", k, j, prefix))
            i = code = j
            continue
        i += 1
    flush(n)
    return out


def units(body):
    """The bytes of a plain literal's body, each with the text that spells it."""
    out = []
    i = 0
    while i < len(body):
        ch = body[i]
        if ch != "\\":
            if ord(ch) >= 0x80:
                raise Skip("UTF-8 text in the literal")
            out.append((ord(ch), ch))
            i += 1
            continue
        e = body[i + 1]
        if e == "x":
            j = i + 2
            while j < len(body) and body[j] in HEX:
                j += 1
            value = int(body[i + 2 : j], 16)
        elif e in OCT:
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in OCT:
                j += 1
            value = int(body[i + 1 : j], 8)
        elif e in SIMPLE:
            j, value = i + 2, SIMPLE[e]
        else:
            raise Skip("escape \\" + e)
        if value > 0xFF:
            raise Skip("escape beyond a byte")
        out.append((value, body[i:j]))
        i = j
    return out


def is_trail(byte):
    return 0x40 <= byte <= 0x7E or 0xA1 <= byte <= 0xFE


def big5_char(lead, trail):
    """The character of a Big5 code in the standard rows, or None."""
    code = lead << 8 | trail
    if not (0xA1 <= lead <= 0xF9 and (0x40 <= trail <= 0x7E or 0xA1 <= trail <= 0xFE)):
        return None
    # Rows Big5 leaves empty or that only some vendors fill.
    if 0xA3C0 <= code <= 0xA3FE or 0xC6A1 <= code <= 0xC8FE or code >= 0xF9D6:
        return None
    try:
        ch = bytes((lead, trail)).decode("cp950")
    except UnicodeDecodeError:
        return None
    if len(ch) != 1 or ch.encode("cp950") != bytes((lead, trail)):
        return None
    return ch


def is_utf8_text(data):
    try:
        data.decode("utf-8")
    except UnicodeDecodeError:
        return False
    return True


def rewrite_group(pieces):
    """New bodies for adjacent plain literals, or None when nothing changes.

    pieces: list of (body, gap after the piece)."""
    flat = []
    for p, (body, _) in enumerate(pieces):
        for value, spelled in units(body):
            flat.append([value, spelled, p])
    data = bytes(u[0] for u in flat)
    if not any(b >= 0x80 for b in data) or is_utf8_text(data):
        return None
    # Control bytes mark file contents and script codes: those stay bytes.
    if any((b < 0x20 and b not in (0x09, 0x0A, 0x0D)) or b == 0x7F for b in data):
        raise Skip("control bytes beside the text")
    out = [[] for _ in pieces]  # per piece: list of (text, is_char, was_escape)
    i, changed, moved = 0, False, set()
    while i < len(flat):
        value, spelled, p = flat[i]
        if 0x81 <= value <= 0xFE and i + 1 < len(flat) and is_trail(flat[i + 1][0]):
            ch = big5_char(value, flat[i + 1][0])
            if ch:
                if flat[i + 1][2] != p:
                    moved.add(p)
                out[p].append((ch, True, False))
                changed = True
                i += 2
                continue
            # A pair that is no character stays bytes, its trail with it.
            out[p].append((spelled, False, True))
            value, spelled, p = flat[i + 1]
            i += 1
            out[p].append((spelled, False, spelled.startswith("\\")))
            i += 1
            continue
        # A printable byte written as a hex escape reads better as itself.
        if re.fullmatch(r"\\x[0-9a-fA-F]{2}", spelled) and 0x20 <= value < 0x7F and chr(value) not in '"\\?':
            # (One a leftover escape would swallow is escaped again below.)
            spelled = chr(value)
        elif spelled in ("\\x0A", "\\x0a", "\\012"):
            spelled = "\\n"
        out[p].append((spelled, False, spelled.startswith("\\")))
        i += 1
    if not changed:
        return None
    # A leftover hex escape must not swallow a plain hex digit made above.
    for p in range(len(out)):
        fixed = []
        for text, is_char, was_escape in out[p]:
            if fixed and not fixed[-1][1] and fixed[-1][0].startswith("\\x") and not is_char \
                    and not was_escape and text[:1] in HEX:
                text = "\\x%02X" % ord(text)
                was_escape = True
            if fixed and not fixed[-1][1] and fixed[-1][0].startswith("\\") and fixed[-1][0][1:2] in OCT \
                    and not is_char and not was_escape and text[:1] in OCT and len(fixed[-1][0]) < 4:
                text = "\\x%02X" % ord(text)
                was_escape = True
            fixed.append((text, is_char, was_escape))
        out[p] = fixed
    bodies = ["".join(t for t, _, _ in piece) for piece in out]
    return bodies, out, moved


def convert(text):
    toks = tokens(text)
    result = []
    notes = []
    i = 0
    last = 0
    while i < len(toks):
        kind, s, e, prefix = toks[i]
        if kind != "str" or prefix:
            i += 1
            continue
        # A run of plain literals with only blanks between.
        group = [i]
        j = i + 1
        while j + 1 < len(toks) and toks[j][0] == "code" and text[toks[j][1]:toks[j][2]].strip() == "" \
                and toks[j + 1][0] == "str" and not toks[j + 1][3]:
            group.append(j + 1)
            j += 2
        lit = [toks[g] for g in group]
        pieces = []
        for n, (_, ls, le, _) in enumerate(lit):
            gap = text[le:lit[n + 1][1]] if n + 1 < len(lit) else ""
            pieces.append((text[ls + 1 : le - 1], gap))
        line = text.count("\n", 0, lit[0][1]) + 1
        try:
            got = rewrite_group(pieces)
        except Skip as why:
            if any(ord(c) >= 0x80 for b, _ in pieces for c in b) or re.search(r"\\[x89a-fA-F]", "".join(b for b, _ in pieces)):
                notes.append(f"line {line}: left alone ({why})")
            got = None
        if got is None:
            i = group[-1] + 1
            continue
        bodies, parts, moved = got
        # Rebuild the run: merge pieces whose split only kept an escape
        # from swallowing the next character, or that split a character.
        new_pieces = []
        for n, body in enumerate(bodies):
            old_body, gap = pieces[n]
            if new_pieces:
                prev_body, prev_gap = new_pieces[-1]
                same_line = "\n" not in prev_gap
                prev_parts = parts[n - 1]
                prev_ends_escape = prev_parts and not prev_parts[-1][1] and prev_parts[-1][0].startswith("\\")
                old_prev = pieces[n - 1][0]
                needed = re.search(r"\\x[0-9a-fA-F]+$", old_prev) and old_body[:1] in HEX \
                    or re.search(r"\\[0-7]{1,2}$", old_prev) and old_body[:1] in OCT
                # A split that cut a character or only ended an escape was
                # never meant for the reader: the pieces join.
                if not prev_ends_escape and (body == "" or (n - 1) in moved or (needed and same_line)):
                    new_pieces[-1] = (prev_body + body, gap)
                    continue
            new_pieces.append((body, gap))
        new = "".join('"' + b + '"' + g for b, g in new_pieces)
        result.append(text[last:lit[0][1]])
        result.append(new)
        last = lit[-1][2]
        i = group[-1] + 1
    result.append(text[last:])
    out = "".join(result)
    out, dropped = drop_repeats(out, text)
    return out, notes, dropped


CJK = re.compile(r"[\u3000-\u9fff\uff00-\uffef\u2000-\u27ff]")


def drop_repeats(text, before):
    """Removes comments that only repeat the texts of the literals beside them."""
    lines = text.split("\n")
    old_lines = before.split("\n")
    dropped = 0
    for n, line in enumerate(lines):
        if n < len(old_lines) and old_lines[n] == line:
            continue
        block = [(mm.start(), mm.end(), mm.group(1)) for mm in re.finditer(r"\s*/\*\s*(.*?)\s*\*/", line)]
        literals = re.findall(r'(?<![A-Za-z0-9_])"((?:[^"\\]|\\.)*)"', line)
        said = [l for l in literals if CJK.search(l)]
        if not said:
            continue
        options = {"".join(said), " ".join(said), ", ".join(said), " / ".join(said), "、".join(said)}
        options |= set(said)
        options |= {s.replace("\\n", " / ") for s in options} | {s.replace("\\n", " ") for s in options}
        for bs, be, body in reversed(block):
            if body in options and line[:bs].count('"') % 2 == 0:
                line = line[:bs] + line[be:]
                dropped += 1
        m = re.search(r"\s*//\s*(.*?)\s*$", line)
        if m and m.group(1) in options and line[: m.start()].count('"') % 2 == 0:
            line = line[: m.start()]
            dropped += 1
        lines[n] = line
    return "\n".join(lines), dropped


def literal_bytes(text):
    """Each run of adjacent plain literals as its bytes, and the code around them."""
    toks = tokens(text)
    groups, code = [], []
    i = 0
    while i < len(toks):
        kind, s, e, prefix = toks[i]
        if kind == "comment":
            code.append(" ")
        elif kind == "str" and not prefix:
            data = b""
            j = i
            while True:
                body = text[toks[j][1] + 1 : toks[j][2] - 1]
                data += bytes(v for v, _ in units(body))
                if j + 2 < len(toks) and toks[j + 1][0] == "code" and \
                        text[toks[j + 1][1]:toks[j + 1][2]].strip() == "" and toks[j + 2][0] == "str" and not toks[j + 2][3]:
                    j += 2
                else:
                    break
            groups.append(data)
            code.append("\0")
            i = j
        else:
            code.append(text[s:e])
        i += 1
    return groups, "".join("".join(code).split())


def check(old_path, new_path):
    with open(old_path, encoding="utf-8") as f:
        old = f.read()
    with open(new_path, encoding="utf-8") as f:
        new = big5lit.convert_source(f.read())
    og, oc = literal_bytes(old)
    ng, nc = literal_bytes(new)
    ok = True
    if oc != nc:
        print(f"{new_path}: the code outside literals changed")
        ok = False
    if og != ng:
        for n, (a, b) in enumerate(zip(og, ng)):
            if a != b:
                print(f"{new_path}: literal {n} was {a!r}, is {b!r}")
                break
        if len(og) != len(ng):
            print(f"{new_path}: {len(og)} literals before, {len(ng)} now")
        ok = False
    return ok


def main(argv):
    if argv[1:2] == ["--check"]:
        return 0 if check(argv[2], argv[3]) else 1
    write = argv[1:2] == ["--write"]
    files = argv[2:] if write else argv[1:]
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        new, notes, dropped = convert(text)
        for note in notes:
            print(f"{path}: {note}")
        if new != text:
            print(f"{path}: converted, {dropped} repeating comments dropped")
            if write:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
