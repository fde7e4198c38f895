#!/usr/bin/env python3
"""What the build's Big5 conversion of sources must keep and change."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import big5lit  # noqa: E402


class ConvertSource(unittest.TestCase):
    def test_cases(self):
        cases = [
            # A plain literal becomes its Big5 bytes.
            ('const char* a = "姓名";', 'const char* a = "\\xA9\\x6D\\xA6\\x57";'),
            # An ASCII hex digit after a Big5 byte may not join its escape.
            ('f("字a1");', 'f("\\xA6\\x72" "a1");'),
            ('f("武將ID");', 'f("\\xAA\\x5A\\xB1\\x4EID");'),
            # A trail byte that is a backslash stays an escape.
            ('f("功績");', 'f("\\xA5\\x5C\\xC1\\x5A");'),
            # Escapes the author wrote pass unchanged, even beside text.
            ('f("\\xA6r\\n字");', 'f("\\xA6r\\n\\xA6\\x72");'),
            # Comments, prefixed and raw literals stay UTF-8.
            ("// 姓名 \"字\"\n", "// 姓名 \"字\"\n"),
            ("/* 'x' \"字\" */", "/* 'x' \"字\" */"),
            ('u8"字" L"字" R"(字)"', 'u8"字" L"字" R"(字)"'),
            # A quote inside a literal, a character literal and a digit
            # separator do not start or end a literal.
            ('f("\\"字", \'"\', 1\'000, "字");', 'f("\\"\\xA6\\x72", \'"\', 1\'000, "\\xA6\\x72");'),
        ]
        for source, want in cases:
            with self.subTest(source=source):
                self.assertEqual(big5lit.convert_source(source), want)

    def test_refusals_name_the_line(self):
        for source in ['\n"\U0001F600"', "\n'字'", '\n"open\n"']:
            with self.subTest(source=source):
                with self.assertRaisesRegex(big5lit.SourceError, "line 2"):
                    big5lit.convert_source(source)


if __name__ == "__main__":
    unittest.main()
