#!/usr/bin/env python3
"""What the rewrite of Big5 escapes into text must keep and change."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import big5escapes  # noqa: E402
import big5lit  # noqa: E402


def literal_bytes(text):
    """The bytes of every plain literal in order, as the compiler sees them."""
    out = []
    for _, _, body in big5escapes.scan(text):
        pieces = big5escapes.units(body)
        assert all(b is not None for _, b in pieces), body
        out.append(bytes(b for _, b in pieces))
    return b"".join(out)


class Rewrite(unittest.TestCase):
    def test_cases(self):
        cases = [
            # Escapes become the text; a comment that repeats it goes.
            ('f("\\xA7\\xF0\\xC0\\xBB" /* 攻擊 */, 1);', 'f("攻擊", 1);'),
            ('const char* k = "\\xAA\\xEA";  // 虎\n', 'const char* k = "虎";\n'),
            ('a = {"\\xB4\\xB8", "\\xB3\\xB1"};  // 晴 陰\n', 'a = {"晴", "陰"};\n'),
            # A comment that says more than the text stays.
            ('f("\\xAA\\xEA");  // the beast of the duel\n', 'f("虎");  // the beast of the duel\n'),
            # A trail byte written as an ASCII letter, even in the next
            # literal or on the next line: the pieces join.
            ('f("\\xA5" "D\\xAB\\xD3");', 'f("主帥");'),
            ('f("\\xA5"\n  "D\\xA4\\xBD\\xA1"\n  "C"  // 主公。\n  "\\n");', 'f("主公。"\n  "\\n");'),
            # Pieces not joined by a character stay apart.
            ('f("\\xB4\\xB8"\n  "ab");', 'f("晴"\n  "ab");'),
            # ASCII written as an escape reads as itself.
            ('f("\\xA6\\x68\\x38");', 'f("多8");'),
            # The user-defined area has no UTF-8 form: its escapes stay, and
            # a hex digit after them may not join the escape.
            ('f("\\x81@\\xA1@");', 'f("\\x81@　");'),
            ('f("\\xA1@\\x81\\xA1\\x41");', 'f("　\\x81\\xA1" "A");'),
            # A user-defined lead takes its trail: what follows is not read
            # from the middle of that pair.
            ('f("\\xFA\\xA4\\xA4");', 'f("\\xFA\\xA4\\xA4");'),
            # Bytes that spell no character stay: file magic, a lone lead.
            ('f("\\x89PNG\\r\\n", "\\xA4");', 'f("\\x89PNG\\r\\n", "\\xA4");'),
            # Prefixed, raw and character literals and comments stay.
            ("u8\"\\xA4\\xA4\" R\"(\\xA4\\xA4)\" '\\xA4' // \"\\xA4\\xA4\"\n",
             "u8\"\\xA4\\xA4\" R\"(\\xA4\\xA4)\" '\\xA4' // \"\\xA4\\xA4\"\n"),
            # Octal escapes too.
            ('f("\\247\\360\\300\\273");', 'f("攻擊");'),
        ]
        for source, want in cases:
            with self.subTest(source=source):
                got = big5escapes.rewrite(source)
                self.assertEqual(got, want)
                # The build's conversion gives back the very same bytes.
                self.assertEqual(literal_bytes(big5lit.convert_source(got)), literal_bytes(source))

    def test_findings(self):
        # What the check reports: texts, not bytes.
        cases = [
            ('f("\\xA7\\xF0");', [(1, "攻")]),
            ('\nf("\\xA5" "D");', [(2, "主")]),
            ('f("\\x81@", "\\x89PNG", "\\xA4", u8"\\xA4\\xA4");', []),
            ('f("攻擊");', []),
            # A text written as a list of bytes, in figures, characters or a table of pairs.
            ("const unsigned char k[] = {0xA7, 0xF0, 0xC0, 0xBB, 0};", [(1, "攻擊")]),
            ("const char k[] = {'\\xA7', '\\xF0', '\\0'};", [(1, "攻")]),
            ("constexpr BYTE k[2][2] = {{0xB0, 0xEA},\n  {0xC0, 0x73}};", [(1, "國龍")]),
            # Masks, file marks and numbers spell no text.
            ("BYTE m[2][2] = {{0x88, 0x11}, {0xCC, 0x55}};", []),
            ("BYTE png[] = {0x89, 0x50, 0x4E, 0x47};", []),
            ("int ids[] = {192, 233, 194, 230};", []),
        ]
        for source, want in cases:
            with self.subTest(source=source):
                self.assertEqual(big5escapes.findings(source), want)


if __name__ == "__main__":
    unittest.main()
