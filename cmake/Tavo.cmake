# tavo_library(NAME [DEPS lib...] [PUBLIC_DEPS lib...])
# Builds every .cpp under the calling folder (recursively) into the static
# library tavo_NAME. Include paths are rooted at the repository top, so code
# includes "world/Bushou.h", "app/Task.h" and so on.
function(tavo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(srcs)
    add_library(tavo_${name} STATIC ${srcs})
    target_include_directories(tavo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tavo_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(tavo_${name} INTERFACE)
    target_include_directories(tavo_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(tavo_${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TAVO_LIBRARIES tavo_${name})
endfunction()
