#pragma once
// g++ 12 at -O2 and above warns of overflows that cannot happen in the
// standard library's string code once it is inlined into a caller: a
// literal put before a string ("M" + std::to_string(id)), std::to_string
// itself (GCC bugs 105329, 105651 and their kin). These two macros silence
// those warnings around the code where g++ makes them, and nowhere else;
// other compilers see nothing.
#if defined(__GNUC__) && !defined(__clang__)
#define TAVO_GCC_FALSE_STRING_WARNINGS_OFF                                                         \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"")        \
      _Pragma("GCC diagnostic ignored \"-Wstringop-overread\"")                                   \
      _Pragma("GCC diagnostic ignored \"-Warray-bounds\"") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define TAVO_GCC_FALSE_STRING_WARNINGS_ON _Pragma("GCC diagnostic pop")
#else
#define TAVO_GCC_FALSE_STRING_WARNINGS_OFF
#define TAVO_GCC_FALSE_STRING_WARNINGS_ON
#endif
