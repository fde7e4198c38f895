#!/usr/bin/env python3
"""Prints a C++ string literal holding the Big5 (cp950) bytes of each argument,
with the text itself as a trailing comment, e.g.

    scripts/big5lit.py 這個儲存數據無法使用。
    "\xB3\x6F\xAD\xD3..."  // 這個儲存數據無法使用。

Source files stay UTF-8; the game's texts are Big5 bytes at run time."""
import sys


def literal(text: str) -> str:
    out = []
    prev_hex = False
    for b in text.encode("cp950"):
        if 0x20 <= b < 0x7F and b not in (0x22, 0x5C, 0x3F):
            ch = chr(b)
            # A hex escape swallows following hex digits: split the literal.
            if prev_hex and ch in "0123456789abcdefABCDEF":
                out.append('" "')
            out.append(ch)
            prev_hex = False
        else:
            out.append("\\x%02X" % b)
            prev_hex = True
    return '"' + "".join(out) + '"'


if __name__ == "__main__":
    for arg in sys.argv[1:]:
        print(f"{literal(arg)}  // {arg}")
