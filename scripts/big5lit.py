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
whose bytes would stay the same is not written again.

    scripts/big5lit.py --check

lists every source holding a plain literal of UTF-8 text (one this script
would write in Big5) that no BIG5 list converts (tavo_library's BIG5,
tavo_big5's FILES, TAVO_TEST_BIG5) and no list of sources meant in UTF-8
holds (UTF8 below, TAVO_TEST_UTF8 in tests/Big5Sources.cmake): such a text
reaches the game's Big5 world as UTF-8 bytes. A literal passed straight to
a run-time conversion (Big5(...), B5(...)) or streamed to the terminal
(`<< "..."`) is meant in UTF-8. A source on
both kinds of list, or on the UTF-8 one with no such text, fails too."""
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


# Sources of the game whose plain literals stay UTF-8 on purpose, a folder
# ending in "/", with the reason.
UTF8 = {
    "tools/": "the team's tool: the kit turns each text into Big5 as it writes the data, and the "
              "rest speaks to the terminal",
    "unlurn/Texts.h": "the uninstaller's texts, turned into Big5 by Big5() where they are shown",
    "platform/sys/Files.cpp": "an error for the log, in UTF-8 as the paths it names",
}
# The folders read: the game's, the tests' and the team's.
CHECKED = ["app", "bench", "commands", "duel", "editor", "engine", "events", "fuzz", "lurnsnd", "mainmap",
           "missions", "platform", "resources", "startup", "tests", "tools", "turn", "ui", "unlurn", "war",
           "wiring", "world"]
# A run-time conversion a UTF-8 literal may be handed to.
CONVERTED = re.compile(r"\b(?:Big5|B5|Utf8ToBig5)\s*\(\s*$")
# A message streamed to the terminal (a failed assertion's words).
MESSAGE = re.compile(r"<<\s*$")


def lists(root):
    """(the sources a BIG5 list converts, those TAVO_TEST_UTF8 holds), as paths from the root."""
    big5, utf8 = set(), set()
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in ("build", ".git"):
            dirs[:] = []
            continue
        for name in files:
            if name != "CMakeLists.txt" and not name.endswith(".cmake"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = re.sub(r"#.*", "", f.read())
            for m in re.finditer(r"\btavo_(?:library|big5)\((.*?)\)", text, re.S):
                section = None
                for word in m.group(1).split():
                    if word in ("DEPS", "EXCLUDE", "BIG5", "FILES", "SOURCES"):
                        section = word
                    elif section in ("BIG5", "FILES"):
                        big5.add(os.path.normpath(os.path.join(rel, word)))
            for m in re.finditer(r"\bset\(TAVO_TEST_(BIG5|UTF8)\b(.*?)\)", text, re.S):
                target = big5 if m.group(1) == "BIG5" else utf8
                target.update(os.path.normpath(os.path.join("tests", w)) for w in m.group(2).split())
    return big5, utf8


def utf8_lines(text):
    """The lines of plain literals of UTF-8 text not handed to a conversion."""
    try:
        converted = convert_source(text)
    except SourceError:
        return [0]  # a text Big5 cannot hold at all is never meant for the game
    out = []
    for n, (a, b) in enumerate(zip(text.split("\n"), converted.split("\n")), 1):
        if a == b:
            continue
        for m in re.finditer(r'(?<![\w\'])"(?:[^"\\]|\\.)*"', a):
            if not m.group(0).isascii() and not CONVERTED.search(a[:m.start()]) and not MESSAGE.search(a[:m.start()]):
                out.append(n)
                break
    return out


def check(root):
    big5, test_utf8 = lists(root)
    faults = []
    used = set()
    for top in CHECKED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h", ".c", ".inc", ".hpp")):
                    continue
                rel = os.path.relpath(os.path.join(folder, name), root)
                # A folder's entry yields to a file's own BIG5 listing.
                meant = [k for k in UTF8 if rel == k or (k.endswith("/") and rel.startswith(k) and rel not in big5)]
                meant += [rel] if rel in test_utf8 else []
                if rel in big5 and meant:
                    faults.append(f"{rel}: on a BIG5 list and among the sources meant in UTF-8")
                    used.update(meant)
                with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                    found = utf8_lines(f.read())
                if not found or rel in big5:
                    continue
                if meant:
                    used.update(meant)
                    continue
                faults.append(f"{rel}:{found[0]}: a text in UTF-8 that no BIG5 list converts: list the file as "
                              f"BIG5 in its folder's CMakeLists.txt (tests/Big5Sources.cmake for a test)")
    faults += [f"{k}: meant in UTF-8, but holds no text in UTF-8" for k in sorted(set(UTF8) | test_utf8)
               if k not in used and os.path.exists(os.path.join(root, k))]
    return faults


def main(argv) -> int:
    if len(argv) == 2 and argv[1] == "--check":
        faults = check(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        for f in faults:
            print(f)
        return 1 if faults else 0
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
