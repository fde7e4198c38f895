find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The interpreter itself rather than a launcher in front of it (a version
# manager's shim costs seconds a start, and the build starts Python often),
# run without the site packages (-S) and the PYTHON* settings (-E): what the
# build's scripts read is the standard library alone.
if(NOT TAVO_PYTHON)
  execute_process(COMMAND ${Python3_EXECUTABLE} -c "import sys; print(sys.executable)"
    OUTPUT_VARIABLE tavo_python OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE tavo_python_rc)
  if(NOT tavo_python_rc EQUAL 0 OR NOT EXISTS "${tavo_python}")
    set(tavo_python ${Python3_EXECUTABLE})
  endif()
  set(TAVO_PYTHON ${tavo_python} CACHE FILEPATH "The Python interpreter the build runs")
endif()
set(TAVO_PYTHON_RUN ${TAVO_PYTHON} -S -E)

# tavo_library(NAME [DEPS lib...] [EXCLUDE regex...] [BIG5 file...])
# Builds every .cpp under the calling folder (recursively) into the static
# library tavo_NAME. Include paths are rooted at the repository top, so code
# includes "world/Bushou.h", "app/Task.h" and so on.
# The BIG5 files (paths relative to the folder) write their texts in UTF-8:
# see tavo_big5() below.
include(${CMAKE_CURRENT_LIST_DIR}/UnitySkip.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Optimised.cmake)

# Big5 copies of headers, under their paths from the top: searched before
# the source root, so `#include "resources/X.h"` reads the copy.
set(TAVO_BIG5_INCLUDE ${CMAKE_BINARY_DIR}/big5inc)
include_directories(BEFORE ${TAVO_BIG5_INCLUDE})

# tavo_big5(NAME [SOURCES var] FILES file...)
# The files (paths relative to the calling folder) write their texts in
# UTF-8; the build compiles copies whose plain string literals hold the same
# texts in Big5 bytes, the game's text encoding (scripts/big5lit.py --source).
# A .cpp/.c in the list `var` is replaced by its copy (FOLDER/big5/FILE in the
# build tree). A header's copy goes under TAVO_BIG5_INCLUDE; the target
# tavo_NAME_big5h makes the copies, and every target that compiles waits for
# it, so no file ever reads a header's UTF-8 original.
function(tavo_big5 name)
  cmake_parse_arguments(ARG "" "SOURCES" "FILES" ${ARGN})
  set(converter ${PROJECT_SOURCE_DIR}/scripts/big5lit.py)
  if(ARG_SOURCES)
    set(big5_srcs ${${ARG_SOURCES}})
  else()
    set(big5_srcs)
  endif()
  set(headers)
  set(triples)
  set(ins)
  set(outs)
  foreach(rel IN LISTS ARG_FILES)
    set(in ${CMAKE_CURRENT_SOURCE_DIR}/${rel})
    if(NOT EXISTS ${in})
      message(FATAL_ERROR "tavo_big5(${name}): ${rel} does not exist")
    endif()
    if(rel MATCHES "\\.(h|hpp)$")
      file(RELATIVE_PATH top ${PROJECT_SOURCE_DIR} ${in})
      set(out ${TAVO_BIG5_INCLUDE}/${top})
      list(APPEND headers ${out})
    else()
      set(out ${CMAKE_CURRENT_BINARY_DIR}/big5/${rel})
      list(REMOVE_ITEM big5_srcs ${in})
      list(APPEND big5_srcs ${out})
    endif()
    file(RELATIVE_PATH line_name ${CMAKE_BINARY_DIR} ${in})
    list(APPEND triples ${in} ${out} ${line_name})
    list(APPEND ins ${in})
    list(APPEND outs ${out})
  endforeach()
  # One run converts the whole list (an interpreter's start costs more than
  # a file's conversion); a copy that comes out the same is not written, so
  # what includes or compiles it is not built again.
  if(outs)
    add_custom_command(OUTPUT ${outs}
      COMMAND ${TAVO_PYTHON_RUN} ${converter} --sources ${triples}
      DEPENDS ${ins} ${converter}
      COMMENT "Big5 texts of ${name}" VERBATIM)
  endif()
  if(headers)
    add_custom_target(tavo_${name}_big5h DEPENDS ${headers})
    set_property(GLOBAL APPEND PROPERTY TAVO_BIG5_HEADER_TARGETS tavo_${name}_big5h)
  endif()
  if(ARG_SOURCES)
    set(${ARG_SOURCES} ${big5_srcs} PARENT_SCOPE)
  endif()
endfunction()

# Once every folder is read: each target that compiles waits for the Big5
# header copies (a header's copy must be there, and up to date, before any
# file that includes it compiles).
function(tavo_big5_header_order)
  get_property(copies GLOBAL PROPERTY TAVO_BIG5_HEADER_TARGETS)
  if(NOT copies)
    return()
  endif()
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        add_dependencies(${target} ${copies})
      endif()
    endforeach()
  endwhile()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tavo_big5_header_order)

# Keeps the target's sources named in TAVO_UNITY_SKIP out of the batches.
# Called in the folder that made the target (source properties are per folder).
function(tavo_unity_skip target)
  get_target_property(srcs ${target} SOURCES)
  foreach(src IN LISTS srcs)
    get_filename_component(abs ${src} ABSOLUTE)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${abs} NORMALIZE generated)
    if(generated)
      # A Big5 copy (FOLDER/big5/FILE in the build tree) goes by its source.
      file(RELATIVE_PATH rel ${CMAKE_BINARY_DIR} ${abs})
      string(REPLACE "/big5/" "/" rel ${rel})
    else()
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    endif()
    if(rel IN_LIST TAVO_UNITY_SKIP)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# One precompiled header for every library: the standard headers and the
# platform's, which nearly every source reads; parsing them was about a
# third of a batch's compile at -O0. Made by a target of its own, so that
# its flags are the plain ones every library starts from.
option(TAVO_LIBRARY_PCH "Precompile the standard and platform headers for the libraries" ON)
if(TAVO_LIBRARY_PCH)
  file(WRITE ${CMAKE_BINARY_DIR}/tavo_pch.cpp "")
  add_library(tavo_pch OBJECT ${CMAKE_BINARY_DIR}/tavo_pch.cpp)
  target_include_directories(tavo_pch PRIVATE ${PROJECT_SOURCE_DIR})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(tavo_pch PUBLIC "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  target_precompile_headers(tavo_pch PRIVATE
    <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <optional>
    <set> <string> <utility> <vector>
    "${PROJECT_SOURCE_DIR}/platform/win/Types.h" "${PROJECT_SOURCE_DIR}/platform/mfc/String.h"
    "${PROJECT_SOURCE_DIR}/platform/mfc/Object.h" "${PROJECT_SOURCE_DIR}/platform/mfc/Collections.h"
    "${PROJECT_SOURCE_DIR}/platform/mfc/Geometry.h"
    "${PROJECT_SOURCE_DIR}/platform/gdi/Gdi.h" "${PROJECT_SOURCE_DIR}/platform/win/Window.h"
    "${PROJECT_SOURCE_DIR}/platform/mfc/Wnd.h")
endif()

function(tavo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;BIG5" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(ARG_BIG5)
    tavo_big5(${name} SOURCES srcs FILES ${ARG_BIG5})
  endif()
  if(srcs)
    add_library(tavo_${name} STATIC ${srcs})
    tavo_unity_skip(tavo_${name})
    # The platform's own sources read the system's window headers, whose
    # types clash with the platform's: they parse theirs as they come.
    if(TAVO_LIBRARY_PCH AND NOT name STREQUAL "platform")
      target_precompile_headers(tavo_${name} REUSE_FROM tavo_pch)
      if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(tavo_${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
      endif()
    endif()
    target_include_directories(tavo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tavo_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(tavo_${name} INTERFACE)
    target_include_directories(tavo_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(tavo_${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TAVO_LIBRARIES tavo_${name})
endfunction()
