# Precompiled headers. Nearly every file reads the same standard headers, and
# every test file the test framework on top: parsing them again in each
# compiler run was a large share of a build from nothing (the test framework
# alone costs more than many test files' own code). They are compiled once
# for the game's libraries and once for the test programs, and every other
# library or test program reuses that one file: the flags of each group are
# the same, so one precompiled header serves them all.
#
# Only headers outside the game are listed: a file that forgets an include of
# ours still fails to build here as it would without them. TAVO_PCH=OFF
# builds without them (a check that no file leans on them for the standard
# headers it uses).
option(TAVO_PCH "Precompile the standard headers and the test framework" ON)

set(TAVO_PCH_STD
  <algorithm> <array> <cstdint> <cstdio> <cstdlib> <cstring> <deque> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view> <utility> <vector>)

# The first target of LIST that has sources of its own compiles the header
# list; the others reuse it.
function(tavo_pch_group headers)
  set(owner)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    if(NOT owner)
      set(owner ${target})
      # C sources have no use for C++ headers.
      set(list)
      foreach(h IN LISTS headers)
        list(APPEND list "$<$<COMPILE_LANGUAGE:CXX>:${h}>")
      endforeach()
      target_precompile_headers(${target} PRIVATE ${list})
      # clang stamps the header with the time it was made and refuses it
      # when a cache hands back a copy made at another time.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
      endif()
    else()
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()

if(TAVO_PCH)
  get_property(tavo_pch_libs GLOBAL PROPERTY TAVO_LIBRARIES)
  if(TAVO_FUZZ)
    # The readers' own builds of the kit, the battle records and the editor.
    list(APPEND tavo_pch_libs tavo_fuzz_kit tavo_fuzz_senjutsu tavo_fuzz_editor)
  endif()
  # The test support library is compiled as position-independent code, the
  # test programs are not: it takes the libraries' header.
  tavo_pch_group("${TAVO_PCH_STD}" ${tavo_pch_libs} tavo_testsupport)
  if(TAVO_TESTS)
    set(tavo_pch_tests)
    foreach(dir IN LISTS TAVO_SOURCE_DIRS)
      list(APPEND tavo_pch_tests test_${dir})
    endforeach()
    tavo_pch_group("${TAVO_PCH_STD};<gtest/gtest.h>" ${tavo_pch_tests})
  endif()
endif()
