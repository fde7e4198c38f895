#!/usr/bin/env python3
"""Byte searches that can cut a Big5 text.

The second byte of a Big5 character may be any ASCII byte from 0x40 to
0x7E: 許 and 功 end in 0x5C, a backslash. A search of a Big5 text, byte by
byte, for '\\\\', '|', '@', '[', a letter ... finds half a character, and the
text is cut there. Such a text is walked character by character
(text::FindSingle, text::FindLastSingleOf, text::CharLength in
platform/text/Big5.h).

    scripts/big5bytesearch.py [--all]

lists every place in the game's sources (not tests/) that looks for a byte
from 0x40 to 0x7E: strchr, strrchr, memchr, find, rfind, find_first_of,
find_last_of, Find, ReverseFind and the like with such a character or
string, a comparison of a byte with one (== / !=), and a `case` of one. A
place judged sound is listed in ALLOWED below with the reason; the script
fails while a place is neither there nor mended, or an entry of ALLOWED
matches nothing any more. --all prints the allowed places too.

Searches for '/', '.', ':' and the other bytes below 0x40 are not listed:
no Big5 character holds one. A search from the start of a text (rfind(x, 0),
text[0] == 'x') meets no second byte and is not listed either."""
import os
import re
import sys

import cppscan

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = [
    "app", "bench", "commands", "duel", "editor", "engine", "events", "fuzz",
    "lurnsnd", "mainmap", "missions", "platform", "resources", "startup",
    "tools", "turn", "ui", "unlurn", "war", "wiring", "world",
]

# path -> (why the places are sound, [a piece of each place's line]).
ALLOWED = {
    "engine/MessageFormat.cpp": (
        "the conversion letter right after a '%', which is no second byte, in a walk by characters",
        ["conv == 's'", "*p == 'l'", "conv != 's' && conv != 'd'", "conv == 'u'"]),
    "engine/MessageScript.cpp": (
        "the byte after a control code (below 0x20, never inside a character) in the compiled script",
        ["e == 'H'", "e == 'k'", "case 'C':", "case 'J':", "letter == 'C'", "case 'R':", "case 'S':",
         "case 'M':", "case 'F':", "case '{':", "case '}':", "joiner == '|'"]),
    "events/EndingScenes.cpp": (
        "the scene tables' own ASCII codes (speaker places, steps, parameters), written in the source",
        ["c == 'T'", "c == 'B'", "c == 'L'", "c == 'R'", "*p == 'P'", "c == 'F'"]),
    "events/EventScripts.cpp": ("the event tables' ASCII step codes, written in the source",
                                ["*p == 'A'", "*p == 'x'", "*p == 'P'"]),
    "events/ForceEvents.cpp": ("an outcome letter the code sets itself",
                               ["case 'P':", "case 'Q':", "case 'S':", "case 'T':", "case 'U':"]),
    "platform/controls/Edit.cpp": ("a key code (Ctrl+A), not text", ["case 'A':"]),
    "ui/GameListCtrl.cpp": ("a key code (Ctrl+A), not text", ["ch == 'A'"]),
    "platform/sys/Files.cpp": ("compared only for a one-byte character of a walk by characters",
                               ["k == 1 && (c == '/' || c == '\\\\')"]),
    "platform/sys/Registry.cpp": (
        "the settings store's own text form: key paths are the programs' ASCII names, and the "
        "escapes of values are written and read back byte for byte alike, so a second byte 0x5C "
        "comes back as it went",
        ["c == '\\\\' || c == '\"'", "c == '\\\\') {", "s[i] == 'x'", "line.back() != ']'", "sub[i] == '\\\\') {", "sub[i] == '[' || sub[i] == ']'", "path.find('\\\\') ==",
         "lower.find('\\\\', prefix.size())", "path.find('\\\\');", "path.find('\\\\', at + 1)"]),
    "startup/ScenarioPage.cpp": (
        "a path of the file system, in UTF-8, whose bytes of a character are all 0x80 and above",
        ["s.find_last_of(\"/\\\\\")"]),
    "unlurn/Uninstall.cpp": (
        "a registry key name of the install's record, ASCII as the installer writes it; one holding a "
        "second byte 0x5C shows an empty part and is refused whole, never cut into another key",
        ["name.find('\\\\', i)"]),
    "unlurn/UninstallInfo.cpp": ("the last byte is tested, then the text walked by characters to tell a "
                                 "second byte from a separator", ["value.back() == '\\\\'"]),
    "war/campaign/CampaignScenes.cpp": ("a scene row's ASCII letter, written in the source",
                                        ["case 's':", "case 'a':", "case 'b':", "case 'e':", "case 'w':",
                                         "case 'o':"]),
    # The team's tool reads our own UTF-8 sources and ASCII tables, and dumps bytes escaped alike.
    "tools/Dump.cpp": ("a byte dump's escapes, the same for every byte", ["c == '\"' || c == '\\\\'"]),
    "tools/SampleData.cpp": ("the kit's own ASCII list of files", ["files.find('|', from)"]),
    "tools/ScenarioKit.cpp": ("the kit's own ASCII names", ["std::find(name.begin(), name.end(), '|')"]),
    "tools/KitObjects.cpp": ("the kit's own ASCII file names", ["r.fileName[5] == 'K'"]),
    "tools/MessageCommands.cpp": ("a number typed on the command line", ["s[1] == 'x' || s[1] == 'X'"]),
    "tools/MessageCompiler.cpp": (
        "our message sources, UTF-8, whose bytes of a character are all 0x80 and above",
        ["s_[i_ + sym.size()] == '_'", "s_[j] == '_'", "*a == 'E'", "*a == 'A'", "body[i] == '{' && i + 1",
         "body[i] != '{'", "body.find('}', i)", "line.back() == '\\\\'"]),
}

# Calls that search a text for a byte; the Big5-aware helpers are not among them.
SEARCH = re.compile(
    r"(?<![\w:])(?:std::)?(strchr|strrchr|memchr|memrchr|strpbrk|strcspn|strspn|strtok|find|rfind|"
    r"find_first_of|find_last_of|find_first_not_of|find_last_not_of|Find|ReverseFind|FindOneOf|"
    r"SpanIncluding|SpanExcluding|Tokenize|count|replace|\w*(?:Find|Chr)\w*)\s*\(")
HELPERS = {"FindSingle", "FindLastSingleOf"}
CHAR = r"'(?:\\\\|\\'|[\x40-\x7e])'"
COMPARE = re.compile(r"(?:[=!]=\s*" + CHAR + r"|" + CHAR + r"\s*[=!]=|\bcase\s+" + CHAR + r")")
FIRST_BYTE = re.compile(r"(?:\[0\]|\.front\(\))\s*[=!]=\s*" + CHAR)
LITERAL = re.compile(r"""'(?:\\.|[^'\\])'|"(?:\\.|[^"\\])*\"""")


def strip_comments(src):
    return cppscan.blank_comments(src)


ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unescape(body):
    def one(m):
        e = m.group(1)
        if e.startswith("x"):
            return chr(int(e[1:], 16))
        return ESCAPES.get(e, e)
    return re.sub(r"\\(x[0-9a-fA-F]+|.)", one, body)


def searches_high_ascii(line):
    for m in SEARCH.finditer(line):
        if m.group(1) in HELPERS:
            continue
        # The literal arguments of the call, up to its closing parenthesis.
        rest = line[m.end():]
        bare = LITERAL.sub(lambda l: " " * len(l.group(0)), rest)
        depth, j = 1, 0
        while j < len(bare) and depth:
            depth += {"(": 1, ")": -1}.get(bare[j], 0)
            j += 1
        args = rest[:j]
        if m.group(1) == "rfind" and re.search(r",\s*0\s*\)$", bare[:j]):
            continue  # a prefix test
        standard = not m.group(0)[0].isupper() or m.group(1) in ("Find", "ReverseFind", "FindOneOf")
        for lit in LITERAL.findall(args):
            # Another function's string argument is a name, not a byte searched for.
            if lit[0] == '"' and not standard:
                continue
            if any(0x40 <= ord(c) <= 0x7E for c in unescape(lit[1:-1])):
                return True
    return False


def places():
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h", ".c")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, ROOT)
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines = strip_comments(f.read()).split("\n")
                for number, line in enumerate(lines, 1):
                    compared = COMPARE.search(line) and not (
                        FIRST_BYTE.search(line) and len(COMPARE.findall(line)) == len(FIRST_BYTE.findall(line)))
                    if compared or searches_high_ascii(line):
                        yield rel, number, line.strip()


def main():
    show_all = "--all" in sys.argv[1:]
    used = {path: set() for path in ALLOWED}
    unjudged = []
    for rel, number, line in places():
        pieces = ALLOWED.get(rel, ("", []))[1]
        hit = [p for p in pieces if p in line]
        if hit:
            used[rel].update(hit)
            if show_all:
                print(f"allowed {rel}:{number}: {line}")
        else:
            unjudged.append(f"{rel}:{number}: {line}")
    stale = [f"{path}: {piece}" for path, (_, pieces) in ALLOWED.items() for piece in pieces
             if piece not in used[path]]
    for u in unjudged:
        print("unjudged " + u)
    for s in stale:
        print("allowed but not found " + s)
    print(f"{sum(len(u) for u in used.values())} places allowed, {len(unjudged)} unjudged, {len(stale)} stale")
    return 1 if unjudged or stale else 0


if __name__ == "__main__":
    sys.exit(main())
