# tavo_optimised(TARGET target [FILES file...])
# Compiles the files (paths relative to the calling folder), or the whole
# target without FILES, at -O2 in every build: the pixel loops, whose cost at
# -O0 under the sanitizers is most of a drawing test's.
# An optimised object has its calls inlined away, so scripts/unreached.py
# cannot read from it what it calls. A build whose other objects are not
# optimised therefore compiles these files a second time, at -O0 without the
# sanitizers, into objects that nothing links (tavo_unreached_TARGET): the
# check reads the calls from those in place of the optimised ones.
function(tavo_optimised)
  cmake_parse_arguments(ARG "" "TARGET" "FILES" ${ARGN})
  if(ARG_FILES)
    list(TRANSFORM ARG_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    # A file with options of its own is compiled alone, outside the batches.
    set_source_files_properties(${ARG_FILES} PROPERTIES COMPILE_OPTIONS "-O2" SKIP_PRECOMPILE_HEADERS ON)
    set(unity OFF)
  else()
    target_compile_options(${ARG_TARGET} PRIVATE -O2)
    get_target_property(ARG_FILES ${ARG_TARGET} SOURCES)
    list(TRANSFORM ARG_FILES REPLACE "^([^/$])" "${CMAKE_CURRENT_SOURCE_DIR}/\\1")
    get_target_property(unity ${ARG_TARGET} UNITY_BUILD)
  endif()
  set_property(GLOBAL APPEND PROPERTY TAVO_OPTIMISED_TARGETS ${ARG_TARGET})
  set_property(GLOBAL APPEND PROPERTY TAVO_OPTIMISED_FILES_${ARG_TARGET} ${ARG_FILES})
  set_property(GLOBAL PROPERTY TAVO_OPTIMISED_UNITY_${ARG_TARGET} ${unity})
endfunction()

# The unoptimised twins, made once every folder is read (a tests build only:
# the check runs in ctest). A build optimised throughout has none, and the
# check says it is skipped there.
function(tavo_unoptimised_twins)
  if(NOT TAVO_TESTS)
    return()
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}" MATCHES "-O[1-3sz]")
    return()
  endif()
  get_property(targets GLOBAL PROPERTY TAVO_OPTIMISED_TARGETS)
  list(REMOVE_DUPLICATES targets)
  foreach(owner IN LISTS targets)
    get_property(files GLOBAL PROPERTY TAVO_OPTIMISED_FILES_${owner})
    get_property(unity GLOBAL PROPERTY TAVO_OPTIMISED_UNITY_${owner})
    set(twin tavo_unreached_${owner})
    add_library(${twin} OBJECT ${files})
    set_target_properties(${twin} PROPERTIES UNITY_BUILD ${unity})
    get_target_property(libs ${owner} LINK_LIBRARIES)
    if(libs)
      target_link_libraries(${twin} PRIVATE ${libs})
    endif()
    target_include_directories(${twin} PRIVATE $<TARGET_PROPERTY:${owner},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${twin} PRIVATE $<TARGET_PROPERTY:${owner},COMPILE_DEFINITIONS>)
    target_compile_options(${twin} PRIVATE $<FILTER:$<TARGET_PROPERTY:${owner},COMPILE_OPTIONS>,EXCLUDE,^-O>
      -O0 -ffunction-sections -fno-sanitize=all)
  endforeach()
endfunction()
