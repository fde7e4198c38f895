# Last install step: writes the information file the uninstaller reads,
# listing every file this install put into the install root and the folders
# it made there, the menu entries and the icons it placed in the user's
# folders. Nothing else: the saves and the settings the game writes later are
# the player's, and the uninstaller leaves them.
#
# Run inside the install (after Prepare.cmake) or on its own with
# -DCMAKE_INSTALL_PREFIX and -DCMAKE_INSTALL_MANIFEST_FILES (and optionally
# TAVO_PLACED_MENU_ITEMS, TAVO_PLACED_ICONS).
if(NOT DEFINED TAVO_ROOT)
  set(TAVO_STAGED "$ENV{DESTDIR}")
  get_filename_component(TAVO_ROOT "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  string(REGEX REPLACE "/+$" "" TAVO_ROOT "${TAVO_ROOT}")
  if(NOT TAVO_STAGED)
    file(REAL_PATH "${TAVO_ROOT}" TAVO_ROOT)
  endif()
endif()
if(NOT TAVO_UNINSTALL_INFO)
  set(TAVO_UNINSTALL_INFO "unlurn.inf")
endif()
set(root "${TAVO_ROOT}")
set(stage "${TAVO_STAGED}")
set(info_file "${root}/${TAVO_UNINSTALL_INFO}")
# The install's pin, beside the list (see below).
set(pin_file "${root}/unlurn.lock")
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
string(REGEX REPLACE "/+$" "" prefix "${prefix}")

set(files "")
set(folders "")
foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  if(stage)
    string(FIND "${installed}" "${stage}" at)
    if(at EQUAL 0)
      string(LENGTH "${stage}" n)
      string(SUBSTRING "${installed}" ${n} -1 installed)
    endif()
  endif()
  # Only what lies inside the install root, named below it; the menu entries
  # and icons in the user's folders are listed by their own keywords.
  string(FIND "${installed}" "${prefix}/" at)
  if(NOT at EQUAL 0)
    continue()
  endif()
  string(LENGTH "${prefix}/" n)
  string(SUBSTRING "${installed}" ${n} -1 below)
  string(REGEX REPLACE "^(\\./)+" "" below "${below}")
  list(APPEND files "${root}/${below}")
  get_filename_component(folder "${below}" DIRECTORY)
  while(folder AND NOT folder STREQUAL ".")
    list(APPEND folders "${root}/${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(APPEND files "${pin_file}" "${info_file}")
list(REMOVE_DUPLICATES files)
list(REMOVE_DUPLICATES folders)
# Deeper folders first, so that each is empty when its turn comes.
list(SORT folders COMPARE STRING ORDER DESCENDING)

# The uninstaller reads a path whole only when it fits a line and holds no
# separator; its lists have their limits.
foreach(path IN LISTS files folders)
  string(LENGTH "${path}" n)
  if(n GREATER 259 OR path MATCHES "[=,\r\n]" OR path MATCHES "[ \t]$")
    message(FATAL_ERROR "tavo install: the uninstaller cannot read the path \"${path}\"")
  endif()
endforeach()
list(LENGTH files file_count)
list(LENGTH folders folder_count)
if(file_count GREATER 1023 OR folder_count GREATER 1023)
  message(FATAL_ERROR "tavo install: ${file_count} files and ${folder_count} folders are more than the uninstaller can list (1023 each)")
endif()

# The title the uninstaller asks about is read as Big5: "天樞記擴充強化版".
string(ASCII 164 209 188 207 176 79 194 88 165 82 177 106 164 198 170 169 title)
set(text "; Uninstall information for unlurn: what this install put in place.\n")
string(APPEND text "[Uninstall]\nTITLE=${title}\nDIRDEPTH=1\n")
foreach(item IN LISTS TAVO_PLACED_MENU_ITEMS)
  string(APPEND text "MENUITEM=${item}\n")
endforeach()
foreach(icon IN LISTS TAVO_PLACED_ICONS)
  string(APPEND text "ICON=${icon}\n")
endforeach()
foreach(folder IN LISTS folders)
  string(APPEND text "DIRECTORY=${folder}\n")
endforeach()
string(APPEND text "ADDDIR=${root}\n[Files]\n")
foreach(f IN LISTS files)
  string(APPEND text "${f}\n")
endforeach()
# The pin: an empty file every game of the install holds while it runs, as
# it holds the list, and the uninstaller locks. It is made by the first
# install and never replaced: a later install renames a new list over the
# old one, and a game that holds the old list still holds the pin the
# uninstaller will find.
if(IS_SYMLINK "${stage}${pin_file}" OR IS_DIRECTORY "${stage}${pin_file}")
  message(FATAL_ERROR "tavo install: ${stage}${pin_file} is not a plain file; take it away and install again")
endif()
if(NOT EXISTS "${stage}${pin_file}")
  file(TOUCH "${stage}${pin_file}")
  file(CHMOD "${stage}${pin_file}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
message(STATUS "Writing: ${stage}${info_file}")
# Written beside its place and renamed, so a reader never sees half of it.
file(WRITE "${stage}${info_file}.part" "${text}")
# Readable by every player whatever the installer's umask: each game holds
# this list while it runs, which is how an uninstaller sees it.
file(CHMOD "${stage}${info_file}.part" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RENAME "${stage}${info_file}.part" "${stage}${info_file}")
