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
string, a comparison of a byte with one (== / !=), and a `case` of one;
strstr, getline's delimiter, std::ranges::find, ends_with, a split, the
frame's Replace and Remove alike, with or without `std::` or `::`; a
one-byte comparison (strncmp or memcmp of length 1, compare(i, 1, ...), a
substr or Mid of one byte compared with a one-byte text). The byte may be
written as a character (plain, or an octal or hexadecimal escape), as a
figure in hexadecimal (0x5C) or octal (0134), or by the name of a constant,
a variable of the file or a parameter's default that holds one, and the
call's arguments may run on to the next lines. A place judged sound is
listed in ALLOWED below with the reason, by a piece of its line that holds
every comparison and search found on the line; the script fails while a
place is neither there nor mended, or a piece of ALLOWED excuses no place or
more than one (a new search written like an allowed one is never excused
by the old entry). --all prints the allowed places too.

A byte written as a decimal figure (`strchr(s, 92)`, `t.find(124)`) is read
where a search takes its byte (the second argument of strchr and its kin,
the first of a member's find, the last of std::find); elsewhere a figure is
a position or a count, and a comparison with one (`c == 92`) is not read.
std::search, search_n and find_end are searches like the others; a scanf's
format (sscanf and its kin) whose scanset holds such a byte (`%[^|]`,
`%[a-z]`) is listed too. Not read: a byte computed (`'@' + 0`, a function's
result), a byte handed to another function's parameter, a needle made at run
time.

Searches for '/', '.', ':' and the other bytes below 0x40 are not listed:
no Big5 character holds one. A search from the start of a text (rfind(x, 0),
text[0] == 'x') meets no second byte and is not listed either."""
import os
import re
import sys

import cppscan
from call_modes import arguments

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = [
    "app", "bench", "commands", "duel", "editor", "engine", "events", "fuzz",
    "lurnsnd", "mainmap", "missions", "platform", "resources", "startup",
    "tools", "turn", "ui", "unlurn", "war", "wiring", "world",
]

# path -> (why the places are sound, [a piece of each place's line, which
# holds all that is found there and stands on no other such line]).
ALLOWED = {
    "engine/MessageFormat.cpp": (
        "the conversion letter right after a '%', which is no second byte, in a walk by characters",
        ["conv == 's'", "*p == 'l'", "conv != 's' && conv != 'd' && conv != 'u'", "conv == 'u'"]),
    "engine/MessageScript.cpp": (
        "the byte after a control code (below 0x20, never inside a character) in the compiled script",
        ["e == 'H'", "e == 'k'", "case 'C':", "case 'J':", "made = letter == 'C' ?", "if (letter == 'C') {", "case 'R':", "case 'S':",
         "case 'M':", "case 'F':", "case '{':", "case '}':", "joiner == '|'"]),
    "events/EndingScenes.cpp": (
        "the scene tables' own ASCII codes (speaker places, steps, parameters), written in the source",
        ["c == 'T'", "c == 'B'", "c == 'L'", "c == 'R'", "*p == 'P'", "c == 'F'"]),
    "events/EventScripts.cpp": ("the event tables' ASCII step codes, written in the source",
                                ["*p == 'A'", "*p == 'x'", "*p == 'P'"]),
    "events/ForceEvents.cpp": ("an outcome letter the code sets itself",
                               ["case 'P':", "case 'Q':", "case 'S':", "case 'T':", "case 'U':"]),
    "platform/controls/Edit.cpp": ("a key code (Ctrl+A), not text", ["case 'A':"]),
    "platform/controls/TreeCtrl.cpp": ("a key code (the numeric keypad's + and -), not text",
                                       ["case 0x6B:", "case 0x6D:"]),
    "platform/win/DefWindowProc.cpp": ("a key code (F4), not text", ["wParam == 0x73"]),
    "platform/gdi/Blit.cpp": ("a raster operation's code, not text", ["case 0x66:", "case 0x5A:", "case 0x55:"]),
    "world/GameRecord.cpp": ("the second byte of a character whose first byte (0xA1) was just read: the full-width space",
                             ["s[lead + 1] == 0x40"]),
    "editor/ExchangeFiles.cpp": ("the second byte of a character whose first byte (0x81) was tested with it",
                                 ["lead == 0x81 && trail == 0x5B"]),
    "editor/NewBushouRules.cpp": ("the second byte of a character whose first byte (0x81) was tested with it",
                                  ["lead == 0x81 && trail == 0x5B"]),
    "events/MonthlyTitles.cpp": ("the second byte of a character whose first byte (0x81) was tested with it",
                                 ["lead == 0x81 && trail == 0x5B"]),
    "world/Shougou.cpp": ("the second byte of a character whose first byte (0x81) was tested with it",
                          ["lead == 0x81 && trail == 0x5B"]),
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
    "tools/KitObjects.cpp": ("the kit's own ASCII file names", ["r.fileName[5] == 'K' ? 1 : r.fileName[5] == 'Y'"]),
    "tools/MessageCommands.cpp": ("a number typed on the command line", ["s[1] == 'x' || s[1] == 'X'"]),
    "tools/MessageCompiler.cpp": (
        "our message sources, UTF-8, whose bytes of a character are all 0x80 and above",
        ["s_[i_ + sym.size()] == '_'", "s_[j] == '_'", "*a == 'E'", "*a == 'A'", "body[i] == '{' && i + 1",
         "body[i] != '{'", "body.find('}', i)", "line.back() == '\\\\'"]),
}

# Calls that search a text for a byte; the Big5-aware helpers are not among them.
SEARCH = re.compile(
    r"(?:(?<![\w:])::|(?<![\w:]))(?:std::)?(?:ranges::|views::)?(strchr|strrchr|memchr|memrchr|strstr|strpbrk|"
    r"strcspn|strspn|strtok|find|rfind|find_first_of|find_last_of|find_first_not_of|find_last_not_of|getline|"
    r"ends_with|EndsWith|contains|split|lazy_split|Find|ReverseFind|FindOneOf|SpanIncluding|SpanExcluding|"
    r"Tokenize|Replace|Remove|count|replace|strncmp|strnicmp|_strnicmp|strncasecmp|memcmp|compare|search|search_n|"
    r"find_end|\w*(?:Find|Chr)\w*)\s*\(")
# Where a search takes its byte, for a byte written as a decimal figure
# (`strchr(s, 92)`), which elsewhere is a position or a count: name ->
# {count of arguments: index}, or the index whatever their count.
DECIMAL_AT = {"strchr": 1, "strrchr": 1, "memchr": 1, "memrchr": 1, "getline": 2, "split": 1, "lazy_split": 1}
DECIMAL_AT_MEMBER = {"find": 0, "rfind": 0, "find_first_of": 0, "find_last_of": 0, "find_first_not_of": 0,
                     "find_last_not_of": 0, "Find": 0, "ReverseFind": 0, "Replace": 0, "Remove": 0, "contains": 0,
                     "ends_with": 0, "EndsWith": 0}
# std::find(first, last, byte), std::ranges::find(range, byte), count alike.
DECIMAL_AT_ALGORITHM = {"find": {3: 2, 2: 1}, "count": {3: 2, 2: 1}, "search_n": {4: 3, 3: 2}}
DECIMAL = re.compile(r"^\s*\(?\s*(?:static_cast\s*<\s*\w+\s*>\s*\(\s*)?(6[4-9]|[7-9]\d|1[01]\d|12[0-6])\s*\)?\s*\)?\s*$")
# A scanf's format whose scanset (`%[^|]`, `%[a-z]`) holds a byte from 0x40
# to 0x7E: the scan stops at (or takes) half a character.
SCANF = re.compile(r"(?<![\w:])(?:std::)?(?:v?sw?|v?f)?scanf(?:_s)?\s*\(")
SCANSET = re.compile(r"%\*?\d*\[\^?(\]?[^\]]*)\]")
HELPERS = {"FindSingle", "FindLastSingleOf"}
# The frame's text calls that take bytes or byte strings to look for.
FRAME_SEARCHES = ("Find", "ReverseFind", "FindOneOf", "Replace", "Remove")
# Comparisons of a length: a byte searched for only when one byte is compared.
COMPARE_N = ("strncmp", "strnicmp", "_strnicmp", "strncasecmp", "memcmp", "compare")
# A byte from 0x40 to 0x7E written as a character (plain, octal or hexadecimal
# escape), or as a figure in hexadecimal or octal.
HEX = r"(?:0[xX]0*(?:[4-6][0-9a-fA-F]|7[0-9a-eA-E])|0+(?:1[0-6][0-7]|17[0-6]))\b"
ESCAPED = r"(?:\\\\|\\0*(?:1[0-6][0-7]|17[0-6])(?![0-7])|\\x0*(?:[4-6][0-9a-fA-F]|7[0-9a-eA-E])(?![0-9a-fA-F])|[\x40-\x5b\x5d-\x7e])"
CHAR = r"(?:'" + ESCAPED + "'|" + HEX + ")"
# A text of that one byte, as a part of a text is compared with.
ONE_BYTE_TEXT = r'"' + ESCAPED + r'"'
# A one-byte part of a text: `s.substr(i, 1)`, `c.Mid(i, 1)`.
ONE_BYTE_PART = r"\b(?:substr|Mid)\s*\([^()]*,\s*1\s*\)"
LITERAL = re.compile(r"""'(?:\\.|[^'\\])*'|"(?:\\.|[^"\\])*\"""")
# A named byte or text: `constexpr char kSep = '|';`, `const BYTE kYen = 0x5C;`,
# `const char kSeps[] = "|@";`, `constexpr std::string_view kSep = "|";`,
# `#define SEP '|'`, and a parameter's default (`char sep = '|')`). A
# hexadecimal figure names a byte only in a byte's type (a key code or a
# message is no text).
CONSTANT = re.compile(
    r"(?:\b(?:static\s+)?(?:constexpr|const)\s+(?:unsigned\s+|signed\s+)?"
    r"(?P<type>char|BYTE|TCHAR|std::uint8_t|uint8_t|auto|std::string_view|std::string|CString)\s*"
    r"(?:const\s*)?\*?\s*(?:const\s+)?(?P<name>\w+)\s*(?:\[\s*\d*\s*\])?\s*(?:=\s*|\{\s*)|"
    r"#\s*define\s+(?P<macro>\w+)\s+)"
    r"(?P<value>\(?\s*(?:'(?:\\.|[^'\\])*'|\"(?:\\.|[^\"\\])*\"|0[xX][0-9a-fA-F]+|0[0-7]+|[1-9]\d*)\s*\)?)\s*[;},\n)]")
# A byte held in a variable of the file, const or not, or in a parameter's
# default: `char sep = '\\';`, `int c = '|'`.
LOCAL_BYTE = re.compile(
    r"\b(?:unsigned\s+|signed\s+)?(?P<type>char|BYTE|TCHAR|std::uint8_t|uint8_t|auto|int)\s+(?P<name>\w+)\s*"
    r"(?:=\s*|\{\s*)(?P<value>'(?:\\.|[^'\\])*'|0[xX][0-9a-fA-F]+|0[0-7]+|[1-9]\d*)\s*[;},)]")
BYTE_TYPES = ("char", "BYTE", "TCHAR", "std::uint8_t", "uint8_t")
# A constant named as one, which a header may give other files.
SHARED_NAME = re.compile(r"k[A-Z]\w*|[A-Z][A-Z0-9_]+")


def strip_comments(src):
    return cppscan.blank_comments(src)


ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unescape(body):
    def one(m):
        e = m.group(1)
        if e.startswith("x"):
            return chr(int(e[1:], 16) & 0xFF)
        if e[0] in "01234567":
            return chr(int(e, 8) & 0xFF)
        return ESCAPES.get(e, e)
    return re.sub(r"\\(x[0-9a-fA-F]+|[0-7]{1,3}|.)", one, body)


def high_ascii(literal):
    """Whether a character, text or figure (hexadecimal or octal) holds a byte from 0x40 to 0x7E."""
    literal = literal.strip("() \t\n")
    if literal[:1] in "'\"":
        return any(0x40 <= ord(c) <= 0x7E for c in unescape(literal[1:-1]))
    if literal[:2] in ("0x", "0X"):
        return 0x40 <= int(literal, 16) <= 0x7E
    if re.fullmatch(r"0[0-7]+", literal):
        return 0x40 <= int(literal, 8) <= 0x7E
    if re.fullmatch(r"[1-9]\d*", literal):
        return 0x40 <= int(literal) <= 0x7E
    return False


def named_bytes(texts):
    """path -> (names of bytes, names of texts): the constants that hold a
    byte from 0x40 to 0x7E seen from that file: its own, and those a header
    names as constants."""
    own, shared = {}, ({}, {})
    for rel, s in texts.items():
        for m in LOCAL_BYTE.finditer(s):
            if m.group("value")[:1].isdigit() and m.group("type") not in BYTE_TYPES:
                continue
            if high_ascii(m.group("value")):
                own.setdefault(rel, (set(), set()))[0].add(m.group("name"))
        for m in CONSTANT.finditer(s):
            value = m.group("value").strip("() \t\n")
            if value[:1].isdigit() and m.group("type") not in BYTE_TYPES:
                continue
            if not high_ascii(value):
                continue
            name = m.group("name") or m.group("macro")
            kind = 1 if value[:1] == '"' else 0
            own.setdefault(rel, (set(), set()))[kind].add(name)
            if rel.endswith(".h") and SHARED_NAME.fullmatch(name):
                shared[kind][name] = rel
    out = {}
    for rel in texts:
        mine = own.get(rel, (set(), set()))
        out[rel] = (mine[0] | set(shared[0]), mine[1] | set(shared[1]))
    return out


def patterns(bytes_, texts):
    """(a comparison with a byte, a byte or text searched for as a call's argument)."""
    def names(group):
        return r"|\b(?:" + "|".join(sorted(map(re.escape, group))) + r")\b" if group else ""
    byte = r"(?:" + CHAR + names(bytes_) + r")"
    compare = re.compile(r"(?:[=!]=\s*" + byte + r"|" + byte + r"\s*[=!]=|\bcase\s+" + byte + r"|"
                         + ONE_BYTE_PART + r"\s*[=!]=\s*" + ONE_BYTE_TEXT + r"|"
                         + ONE_BYTE_TEXT + r"\s*[=!]=\s*[\w.\->\[\]]*?" + ONE_BYTE_PART + r")")
    argument = re.compile(r"""'(?:\\.|[^'\\])'|"(?:\\.|[^"\\])*"|""" + HEX + names(bytes_) + names(texts))
    return compare, argument


def line_of(s, i):
    return s.count("\n", 0, i) + 1


def lines_between(s, a, b):
    """The whole lines from the one holding offset a to the one holding b, as one line."""
    start = s.rfind("\n", 0, a) + 1
    end = s.find("\n", b)
    return " ".join(part.strip() for part in s[start:len(s) if end < 0 else end].split("\n")).strip()


def searches(s, argument, constants):
    """(start, end) of each call in s that searches for a byte from 0x40 to 0x7E."""
    bare = LITERAL.sub(lambda l: " " * len(l.group(0)), s)
    for m in SEARCH.finditer(s):
        if m.group(1) in HELPERS:
            continue
        depth, j = 1, m.end()
        while j < len(bare) and depth:
            depth += {"(": 1, ")": -1}.get(bare[j], 0)
            j += 1
        args = s[m.end():j]
        if m.group(1) == "rfind" and re.search(r",\s*0\s*\)$", bare[m.end() - 1:j]):
            continue  # a prefix test
        if m.group(1) in COMPARE_N and not re.search(r"(?:^|,)\s*1\s*(?:,|\)$)", bare[m.end():j]):
            continue  # more than one byte compared: a name or a mark, not a byte searched for
        standard = not m.group(1)[0].isupper() or m.group(1) in FRAME_SEARCHES
        bytes_, texts = constants
        if decimal_byte(s, m, bare[m.end() - 1:j]):
            yield m.start(), j
            continue
        for a in argument.finditer(args):
            lit = a.group(0)
            # Another function's string argument is a name, not a byte searched for.
            if (lit[0] == '"' or lit in texts) and not standard:
                continue
            if lit in bytes_ or lit in texts or high_ascii(lit):
                yield m.start(), j
                break


def decimal_byte(s, m, call):
    """Whether a search's byte argument is a decimal figure from 64 to 126."""
    name = m.group(1)
    args, _ = arguments(call, 0)
    member = re.search(r"(?:\.|->)\s*$", s[max(0, m.start() - 8):m.start()])
    if member:
        at = DECIMAL_AT_MEMBER.get(name)
    elif name in DECIMAL_AT_ALGORITHM:
        at = DECIMAL_AT_ALGORITHM[name].get(len(args))
    else:
        at = DECIMAL_AT.get(name)
    return at is not None and at < len(args) and bool(DECIMAL.match(args[at]))


def scansets(s):
    """(start, end) of each scanf call whose format's scanset holds a byte from 0x40 to 0x7E."""
    for m in SCANF.finditer(s):
        depth, j = 1, m.end()
        while j < len(s) and depth:
            if s[j] in "\"'":
                lit = LITERAL.match(s, j)
                if lit:
                    j = lit.end()
                    continue
            depth += {"(": 1, ")": -1}.get(s[j], 0)
            j += 1
        for lit in LITERAL.finditer(s, m.end(), j):
            if lit.group(0)[0] == '"' and any(
                    any(0x40 <= ord(c) <= 0x7E for c in unescape(set_.group(1)))
                    for set_ in SCANSET.finditer(unescape(lit.group(0)[1:-1]))):
                yield m.start(), j
                break


def compares(s, compare):
    for m in compare.finditer(s):
        before = s[:m.start()].rstrip()
        if m.group(0)[0] in "=!" and (before.endswith("[0]") or before.endswith(".front()")):
            continue  # the first byte of a text is no second byte
        yield m.start(), m.end()


def sources(root):
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h", ".c")):
                    path = os.path.join(dirpath, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        yield os.path.relpath(path, root), strip_comments(f.read())


def places(root=ROOT):
    texts = dict(sources(root))
    named = named_bytes(texts)
    kinds = {}
    for rel, s in sorted(texts.items()):
        constants = named[rel]
        key = (frozenset(constants[0]), frozenset(constants[1]))
        if key not in kinds:
            kinds[key] = patterns(*constants)
        compare, argument = kinds[key]
        found = {}
        for a, b in list(compares(s, compare)) + list(searches(s, argument, constants)) + list(scansets(s)):
            found.setdefault(line_of(s, a), []).append((a, b))
        for number, spans in sorted(found.items()):
            text = cppscan.fold(lines_between(s, min(a for a, _ in spans), max(b for _, b in spans)))
            yield rel, number, text, sorted({cppscan.fold(s[a:b]) for a, b in spans})


def judge(found, allowed):
    """(the places no entry excuses, what is wrong with the table, the places
    excused): an entry's piece excuses the one place of its file whose line
    holds it and every comparison or search found there."""
    excused, unjudged, faults = cppscan.tie_pieces(found, {p: pieces for p, (_, pieces) in allowed.items()})
    return unjudged, [cppscan.untied(f) for f in faults], excused


def main():
    show_all = "--all" in sys.argv[1:]
    found = list(places())
    unjudged, faults, excused = judge(found, ALLOWED)
    for rel, number, line, _ in found:
        if show_all and (rel, number) in excused:
            print(f"allowed {rel}:{number}: {line} ({ALLOWED[rel][0]})")
    for rel, number, line, _ in unjudged:
        print(f"unjudged {rel}:{number}: {line}")
    for f in faults:
        print("allowed but not tied to one place: " + f)
    print(f"{len(excused)} places allowed, {len(unjudged)} unjudged, {len(faults)} entries tied to no one place")
    return 1 if unjudged or faults else 0


if __name__ == "__main__":
    sys.exit(main())
