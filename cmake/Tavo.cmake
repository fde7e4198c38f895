find_package(Python3 REQUIRED COMPONENTS Interpreter)

# tavo_library(NAME [DEPS lib...] [EXCLUDE regex...] [BIG5 file...])
# Builds every .cpp under the calling folder (recursively) into the static
# library tavo_NAME. Include paths are rooted at the repository top, so code
# includes "world/Bushou.h", "app/Task.h" and so on.
# The BIG5 files (paths relative to the folder) write their texts in UTF-8:
# the build compiles a copy whose plain string literals hold the same texts
# in Big5 bytes, the game's text encoding (scripts/big5lit.py --source).
include(${CMAKE_CURRENT_LIST_DIR}/UnitySkip.cmake)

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

function(tavo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;BIG5" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  set(converter ${PROJECT_SOURCE_DIR}/scripts/big5lit.py)
  foreach(rel IN LISTS ARG_BIG5)
    set(in ${CMAKE_CURRENT_SOURCE_DIR}/${rel})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/big5/${rel})
    if(NOT EXISTS ${in})
      message(FATAL_ERROR "tavo_library(${name}): BIG5 source ${rel} does not exist")
    endif()
    list(REMOVE_ITEM srcs ${in})
    add_custom_command(OUTPUT ${out}
      COMMAND ${Python3_EXECUTABLE} ${converter} --source ${in} ${out}
      DEPENDS ${in} ${converter}
      COMMENT "Big5 texts of ${rel}" VERBATIM)
    list(APPEND srcs ${out})
  endforeach()
  if(srcs)
    add_library(tavo_${name} STATIC ${srcs})
    tavo_unity_skip(tavo_${name})
    target_include_directories(tavo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tavo_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(tavo_${name} INTERFACE)
    target_include_directories(tavo_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(tavo_${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TAVO_LIBRARIES tavo_${name})
endfunction()
