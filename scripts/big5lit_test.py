#!/usr/bin/env python3
"""What the build's Big5 conversion of sources must keep and change."""
import os
import sys
import tempfile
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


class Check(unittest.TestCase):
    def test_texts_no_list_converts(self):
        files = {
            "world/CMakeLists.txt": "tavo_library(world DEPS tavo_engine\n  BIG5 Listed.cpp)\n",
            "world/Listed.cpp": 'const char* a = "姓名";\n',
            "world/Forgotten.cpp": 'int x;\nconst char* face = "細明體";\n',
            "world/Header.h": 'inline constexpr const char* kName = "武將";\n',
            "world/Plain.cpp": '// 姓名\nstd::string a = Big5("姓名"); auto b = u8"字"; EXPECT_TRUE(x) << "字";\n',
            "tests/Big5Sources.cmake": "set(TAVO_TEST_BIG5\n  world/Both.cpp\n)\n"
                                       "set(TAVO_TEST_UTF8\n  world/Shown.cpp\n  world/Both.cpp\n  world/Ascii.cpp\n)\n",
            "tests/world/Shown.cpp": 'EXPECT_TRUE(Said("城牆"));\n',
            "tests/world/Both.cpp": 'EXPECT_TRUE(Said("城牆"));\n',
            "tests/world/Ascii.cpp": 'EXPECT_TRUE(Said("wall"));\n',
            "tests/world/Missed.cpp": 'EXPECT_TRUE(Said("城牆"));\n',
        }
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            faults = sorted(big5lit.check(root))
        self.assertEqual([f.split(": ")[0] for f in faults],
                         ["tests/world/Ascii.cpp", "tests/world/Both.cpp", "tests/world/Missed.cpp:1",
                          "world/Forgotten.cpp:2", "world/Header.h:1"])


if __name__ == "__main__":
    unittest.main()
