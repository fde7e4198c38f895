# tavo_optimised(TARGET target [FILES file...])
# Compiles the files (paths relative to the calling folder), or the whole
# target without FILES, at -O2 in every build: the pixel loops, whose cost at
# -O0 under the sanitizers is most of a drawing test's. Called in the folder
# that made the target, once its libraries are linked.
# An optimised object has its calls inlined away, so scripts/unreached.py
# cannot read from it what it calls. A build with the tests whose other
# objects are not optimised therefore compiles these files a second time, at
# -O0 without the sanitizers, into objects that nothing links
# (tavo_unreached_TARGET): the check reads the calls from those in place of
# the optimised ones. A build optimised throughout has none, and the check
# says it is skipped there.
function(tavo_optimised)
  cmake_parse_arguments(ARG "" "TARGET" "FILES" ${ARGN})
  if(ARG_FILES)
    list(TRANSFORM ARG_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    # A file with options of its own is compiled alone, outside the batches.
    set_source_files_properties(${ARG_FILES} PROPERTIES COMPILE_OPTIONS "-O2" SKIP_PRECOMPILE_HEADERS ON)
  else()
    target_compile_options(${ARG_TARGET} PRIVATE -O2)
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  if(NOT TAVO_TESTS OR "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}" MATCHES "-O[1-3sz]")
    return()
  endif()
  set(twin tavo_unreached_${ARG_TARGET})
  if(ARG_FILES)
    # The file's own -O2 holds in this folder: the twin compiles a file that
    # includes it.
    set(srcs)
    foreach(file IN LISTS ARG_FILES)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${file})
      set(copy ${CMAKE_CURRENT_BINARY_DIR}/unoptimised/${rel})
      file(CONFIGURE OUTPUT ${copy} CONTENT "#include \"${file}\"\n")
      list(APPEND srcs ${copy})
    endforeach()
    add_library(${twin} OBJECT ${srcs})
    set_target_properties(${twin} PROPERTIES UNITY_BUILD OFF)
  else()
    get_target_property(srcs ${ARG_TARGET} SOURCES)
    add_library(${twin} OBJECT ${srcs})
  endif()
  get_target_property(libs ${ARG_TARGET} LINK_LIBRARIES)
  if(libs)
    target_link_libraries(${twin} PRIVATE ${libs})
  endif()
  target_include_directories(${twin} PRIVATE $<TARGET_PROPERTY:${ARG_TARGET},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${twin} PRIVATE $<TARGET_PROPERTY:${ARG_TARGET},COMPILE_DEFINITIONS>)
  target_compile_options(${twin} PRIVATE $<FILTER:$<TARGET_PROPERTY:${ARG_TARGET},COMPILE_OPTIONS>,EXCLUDE,^-O>
    -O0 -g0 -ffunction-sections -fno-sanitize=all)
endfunction()
