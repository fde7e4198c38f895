#!/usr/bin/env python3
"""Big5 string literals from UTF-8 text. Source files stay UTF-8; the game's
texts are Big5 bytes at run time.

    scripts/big5lit.py 這個儲存數據無法使用。
    "\xB3\x6F\xAD\xD3..."  // 這個儲存數據無法使用。

prints a C++ literal holding the Big5 (cp950) bytes of each argument, with
the text itself as a trailing comment.

    scripts/big5lit.py --source IN.cpp OUT.cpp [NAME]

is what the build runs over the sources a folder lists as BIG5 in its
tavo_library() call: OUT is IN with every plain narrow string and character
literal written in Big5 escapes, so those sources hold their texts as they
read. Comments, prefixed literals (u8"", L"" …) and everything else pass
unchanged; a `#line` keeps the compiler's messages on IN (named NAME). A character Big5
cannot hold stops the build and names its line.

    scripts/big5lit.py --sources IN OUT NAME [IN OUT NAME ...]

converts many sources in one run (the build's one call per folder). A copy
whose bytes would stay the same is not written again."""
import os
import re
import sys

HEX = "0123456789abcdefABCDEF"


def literal(text: str) -> str:
    out = []
    prev_hex = False
    for b in text.encode("cp950"):
        if 0x20 <= b < 0x7F and b not in (0x22, 0x5C, 0x3F):
            ch = chr(b)
            # A hex escape swallows following hex digits: split the literal.
            if prev_hex and ch in HEX:
                out.append('" "')
            out.append(ch)
            prev_hex = False
        else:
            out.append("\\x%02X" % b)
            prev_hex = True
    return '"' + "".join(out) + '"'


class SourceError(Exception):
    pass


def _body(body: str, quote: str, line: int) -> str:
    """A literal's body with each character outside ASCII as Big5 escapes."""
    out = []
    prev_hex = False
    i = 0
    while i < len(body):
        ch = body[i]
        if ch == "\\":
            # An escape the author wrote passes as it stands.
            j = i + 2
            if body[i + 1 : i + 2] == "x":
                while j < len(body) and body[j] in HEX:
                    j += 1
            out.append(body[i:j])
            prev_hex = False
            i = j
            continue
        if ord(ch) < 0x80:
            if prev_hex and ch in HEX:
                out.append(quote + " " + quote)
            out.append(ch)
            prev_hex = False
        else:
            try:
                data = ch.encode("cp950")
            except UnicodeEncodeError:
                raise SourceError(f"line {line}: {ch!r} has no Big5 code")
            out.append("".join("\\x%02X" % b for b in data))
            prev_hex = True
        i += 1
    return "".join(out)


# What the scan stops at: a comment's start or a quote. Everything between
# passes as it stands, copied in one piece.
_STOP = re.compile(r"//|/\*|[\"']")
# A literal's body up to its closing quote: any character but the quote, a
# backslash or a line end, or an escape (a backslash and what follows it).
_BODY = {q: re.compile(r"(?:[^%s\\\n]|\\.)*" % q, re.S) for q in "\"'"}


def convert_source(text: str) -> str:
    out = []
    pos, n, line = 0, len(text), 1
    while True:
        m = _STOP.search(text, pos)
        if not m:
            out.append(text[pos:])
            return "".join(out)
        i = m.start()
        out.append(text[pos:i])
        line += text.count("\n", pos, i)
        token = m.group()
        if token == "//":
            j = text.find("\n", i)
            j = n if j < 0 else j
        elif token == "/*":
            j = text.find("*/", i + 2)
            if j < 0:
                raise SourceError(f"line {line}: comment without end")
            j += 2
        else:
            ch = token
            # Prefixed and raw literals are left alone.
            k = i
            while k > 0 and (text[k - 1].isalnum() or text[k - 1] == "_"):
                k -= 1
            prefix = text[k:i]
            if prefix[:1].isdigit():
                # A digit separator (1'000).
                out.append(ch)
                pos = i + 1
                continue
            if prefix.endswith("R"):
                close = text.index("(", i)
                delim = text[i + 1 : close]
                j = text.index(")" + delim + '"', close) + len(delim) + 2
                out.append(text[i:j])
                line += text.count("\n", i, j)
                pos = j
                continue
            j = _BODY[ch].match(text, i + 1).end()
            if j >= n or text[j] != ch:
                raise SourceError(f"line {line}: literal without end")
            body = text[i + 1 : j]
            if prefix == "" and not body.isascii():
                if ch == "'":
                    raise SourceError(f"line {line}: a character literal holds one byte, not {body!r}")
                body = _body(body, ch, line)
            out.append(ch + body + ch)
            pos = j + 1
            continue
        out.append(text[i:j])
        line += text.count("\n", i, j)
        pos = j


def convert_file(src: str, dst: str, name: str) -> bool:
    """Writes the copy of one source; False (and a message) on a text Big5
    cannot hold. A copy whose bytes would not change is left as it is, so
    nothing that reads it is compiled again."""
    with open(src, encoding="utf-8") as f:
        text = f.read()
    try:
        body = convert_source(text)
    except SourceError as e:
        print(f"{src}: {e}", file=sys.stderr)
        return False
    escaped = name.replace("\\", "\\\\").replace('"', '\\"')
    result = (f'#line 1 "{escaped}"\n' + body).encode("utf-8")
    try:
        with open(dst, "rb") as f:
            if f.read() == result:
                return True
    except OSError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(dst)), exist_ok=True)
    tmp = dst + ".tmp"
    with open(tmp, "wb") as f:
        f.write(result)
    os.replace(tmp, dst)
    return True


def main(argv) -> int:
    if len(argv) in (4, 5) and argv[1] == "--source":
        # The name the compiler's messages give the copy: the original's path
        # as the build passes it (relative to the build folder, so the copy's
        # bytes, and the compiler cache's key, are the same in every checkout).
        name = argv[4] if len(argv) == 5 else os.path.abspath(argv[2])
        return 0 if convert_file(argv[2], argv[3], name) else 1
    if len(argv) >= 2 and argv[1] == "--sources" and (len(argv) - 2) % 3 == 0:
        # IN OUT NAME, again and again: one start of the interpreter for a
        # whole folder's sources.
        ok = True
        for k in range(2, len(argv), 3):
            ok = convert_file(argv[k], argv[k + 1], argv[k + 2]) and ok
        return 0 if ok else 1
    for arg in argv[1:]:
        print(f"{literal(arg)}  // {arg}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
