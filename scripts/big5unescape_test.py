#!/usr/bin/env python3
"""What turning Big5 escapes back into text must change and keep."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import big5lit  # noqa: E402
import big5unescape  # noqa: E402


class Convert(unittest.TestCase):
    def test_cases(self):
        cases = [
            # Escapes become the text; a comment that repeats it goes.
            ('f("\\xA7\\xF0\\xC0\\xBB");  // 攻擊\n', 'f("攻擊");\n'),
            ('f("\\xA7\\xF0" /* 攻 */, 1);\n', 'f("攻", 1);\n'),
            # A comment that says more stays.
            ('f("\\xA7\\xF0");  // 攻: the first\n', 'f("攻");  // 攻: the first\n'),
            # A trail byte written as a letter, in the next literal, or octal.
            ('f("\\xA5" "D\\xAB\\xD3");\n', 'f("主帥");\n'),
            ('f("\\xA1"\n  "C");\n', 'f("。");\n'),
            ('f("\\244\\100x");\n', 'f("一x");\n'),
            # A split that kept an escape from swallowing a digit closes up.
            ('f("\\xA4\\x40" "1");\n', 'f("一1");\n'),
            # Bytes that are no character stay: a lone lead, user-defined
            # rows, empty rows, a bad trail.
            ('f("\\xA4\\x40\\xA4");\n', 'f("一\\xA4");\n'),
            ('f("\\xFA\\x40\\x81\\x5B");\n', 'f("\\xFA\\x40\\x81\\x5B");\n'),
            ('f("\\xC6\\xA1\\xF9\\xFE");\n', 'f("\\xC6\\xA1\\xF9\\xFE");\n'),
            ('f("\\xA6\\x25%d");\n', 'f("\\xA6\\x25%d");\n'),
            # A printable byte left behind an escape must not join it.
            ('f("\\xA4\\x31\\xA4\\x40");\n', 'f("\\xA4\\x31一");\n'),
            # UTF-8 written as escapes, file magic and script codes stay.
            ('f("\\xE4\\xB8\\xAD");\n', 'f("\\xE4\\xB8\\xAD");\n'),
            ('f("\\x7F\\x02\\xB2\\xA1");\n', 'f("\\x7F\\x02\\xB2\\xA1");\n'),
            # Character, prefixed and raw literals stay.
            ("f('\\xA4', u8\"\\xA4\\x40\", R\"(\\xA4\\x40)\");\n",
             "f('\\xA4', u8\"\\xA4\\x40\", R\"(\\xA4\\x40)\");\n"),
        ]
        for source, want in cases:
            with self.subTest(source=source):
                got, _, _ = big5unescape.convert(source)
                self.assertEqual(got, want)
                # The build's conversion gives back the bytes written before.
                old, _ = big5unescape.literal_bytes(source)
                new, _ = big5unescape.literal_bytes(big5lit.convert_source(got))
                self.assertEqual(new, old)

    def test_text_already_utf8_is_left_alone(self):
        source = 'f("攻擊", "\\xA7\\xF0");\n'
        got, notes, _ = big5unescape.convert(source)
        self.assertEqual(got, 'f("攻擊", "攻");\n')
        self.assertTrue(notes)


if __name__ == "__main__":
    unittest.main()
