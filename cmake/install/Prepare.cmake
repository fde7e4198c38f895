# First install step: the settings, the install root and its checks, and the
# data set made ready, before anything is placed. What it learns is left in
# variables for the steps after it (they run in the same install script):
#   TAVO_ROOT           the install root as the uninstaller will see it
#   TAVO_STAGED         the DESTDIR prefix when the install is staged, or ""
#   TAVO_DATA_SOURCE    the folder whose contents are the data set, or ""
#   TAVO_DATA_FILES     its files, relative to it
#   TAVO_DESKTOP_MODE   user or prefix
#   TAVO_DESKTOP_HOME   the user's data folder (user mode)

# The build's own folder for what the install writes before placing it.
if(NOT TAVO_INSTALL_STAGE MATCHES "^/.+/install-stage$" OR NOT TAVO_TOOL)
  message(FATAL_ERROR "tavo install: run by cmake --install, which names the stage folder and the tool")
endif()

foreach(name DATA SAMPLE_DATA DESKTOP)
  if(DEFINED ENV{TAVO_INSTALL_${name}})
    set(TAVO_INSTALL_${name} "$ENV{TAVO_INSTALL_${name}}")
  else()
    set(TAVO_INSTALL_${name} "${TAVO_INSTALL_${name}_DEFAULT}")
  endif()
endforeach()

function(tavo_install_fail text)
  message(FATAL_ERROR "tavo install: ${text}")
endfunction()

# The uninstaller reads its information file a line at a time: a path it is
# to remove must fit one line (259 bytes) and hold no "=" or "," (which would
# make it a keyword line or cut it), no line break and no blank at its ends.
function(tavo_check_listed_path path)
  string(LENGTH "${path}" n)
  if(n GREATER 259)
    tavo_install_fail("the path ${path} is longer than the uninstaller can read (259 bytes); choose a shorter prefix")
  endif()
  if(path MATCHES "[=,\r\n]" OR path MATCHES "^[ \t]" OR path MATCHES "[ \t]$")
    tavo_install_fail("the path \"${path}\" holds a character the uninstaller cannot read (\"=\", \",\", a line break or a blank at an end)")
  endif()
endfunction()

# Whether `inner` is `outer` itself or lies below it, by its words.
function(tavo_path_at_or_below outer inner result)
  string(REGEX REPLACE "/+$" "" outer "${outer}")
  string(REGEX REPLACE "/+$" "" inner "${inner}")
  if(outer STREQUAL "" OR inner STREQUAL outer)
    set(${result} TRUE PARENT_SCOPE)
    return()
  endif()
  string(FIND "${inner}/" "${outer}/" at)
  if(at EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# ---------------------------------------------------------------- the root

set(TAVO_STAGED "$ENV{DESTDIR}")
get_filename_component(TAVO_ROOT "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
string(REGEX REPLACE "/+$" "" TAVO_ROOT "${TAVO_ROOT}")
tavo_check_listed_path("${TAVO_ROOT}")
if(NOT TAVO_STAGED)
  # The uninstaller knows its folder by its real path, which only a folder
  # that exists has.
  file(MAKE_DIRECTORY "${TAVO_ROOT}")
  file(REAL_PATH "${TAVO_ROOT}" TAVO_ROOT)
  tavo_check_listed_path("${TAVO_ROOT}")
endif()

# The uninstaller refuses to work in these (it would remove the whole root at
# the end), so the install refuses them too: the game wants a folder of its own.
set(system_folders / /bin /boot /dev /etc /home /lib /lib32 /lib64 /libx32 /media /mnt /opt /proc /root /run /sbin
  /srv /sys /tmp /usr /usr/bin /usr/games /usr/include /usr/lib /usr/lib32 /usr/lib64 /usr/libexec /usr/local
  /usr/local/bin /usr/local/games /usr/local/lib /usr/local/share /usr/sbin /usr/share /usr/share/games /usr/src
  /var /var/games /var/lib /var/tmp)
list(FIND system_folders "${TAVO_ROOT}" system_at)
if(TAVO_ROOT STREQUAL "" OR system_at GREATER -1)
  tavo_install_fail("\"${TAVO_ROOT}/\" is a system folder; install into a folder of the game's own, such as ~/.local/games/tavo or /opt/tavo")
endif()
set(home "$ENV{HOME}")
set(data_home "$ENV{XDG_DATA_HOME}")
if(NOT data_home AND home)
  set(data_home "${home}/.local/share")
endif()
set(config_home "$ENV{XDG_CONFIG_HOME}")
if(NOT config_home AND home)
  set(config_home "${home}/.config")
endif()
set(user_folders "${home}" "${data_home}" "${config_home}" "$ENV{TAVO_HOME}" "$ENV{XDG_RUNTIME_DIR}")
if(NOT TAVO_STAGED)
  foreach(folder IN LISTS user_folders)
    if(folder)
      tavo_path_at_or_below("${TAVO_ROOT}" "${folder}" holds)
      if(holds)
        tavo_install_fail("\"${TAVO_ROOT}\" holds the user's folder ${folder}; install into a folder of the game's own, such as ~/.local/games/tavo")
      endif()
    endif()
  endforeach()
  # Nor inside the folders the game writes saves and settings into, which
  # the uninstaller never touches.
  set(saves "$ENV{TAVO_HOME}")
  if(NOT saves AND data_home)
    set(saves "${data_home}/tavo")
  endif()
  foreach(folder "${saves}" "${config_home}/lurn")
    if(folder AND NOT folder STREQUAL "/lurn")
      tavo_path_at_or_below("${folder}" "${TAVO_ROOT}" inside)
      if(inside)
        tavo_install_fail("\"${TAVO_ROOT}\" lies in the game's own saves or settings folder ${folder}")
      endif()
    endif()
  endforeach()
endif()

# ---------------------------------------------------------------- menus

if(NOT TAVO_INSTALL_DESKTOP STREQUAL "user" AND NOT TAVO_INSTALL_DESKTOP STREQUAL "prefix")
  tavo_install_fail("TAVO_INSTALL_DESKTOP is \"${TAVO_INSTALL_DESKTOP}\"; it is user or prefix")
endif()
set(TAVO_DESKTOP_MODE "${TAVO_INSTALL_DESKTOP}")
if(TAVO_STAGED AND TAVO_DESKTOP_MODE STREQUAL "user")
  # A staged install is packed for somewhere else: its menu entries travel with it.
  message(STATUS "tavo install: staged in DESTDIR, so the menu entries go under the prefix's share/")
  set(TAVO_DESKTOP_MODE prefix)
endif()
set(TAVO_DESKTOP_HOME "")
if(TAVO_DESKTOP_MODE STREQUAL "user")
  if(NOT data_home MATCHES "^/")
    tavo_install_fail("no user data folder for the menu entries (neither XDG_DATA_HOME nor HOME is set); set one, or TAVO_INSTALL_DESKTOP=prefix")
  endif()
  set(TAVO_DESKTOP_HOME "${data_home}")
endif()

# ---------------------------------------------------------------- data set

set(TAVO_DATA_SOURCE "")
set(TAVO_DATA_FILES "")
if(TAVO_INSTALL_DATA)
  get_filename_component(TAVO_DATA_SOURCE "${TAVO_INSTALL_DATA}" ABSOLUTE)
  file(GLOB top RELATIVE "${TAVO_DATA_SOURCE}" "${TAVO_DATA_SOURCE}/*")
  set(has_messages FALSE)
  foreach(name IN LISTS top)
    string(TOLOWER "${name}" lower)
    if(lower STREQUAL "m_msg.gd" AND NOT IS_DIRECTORY "${TAVO_DATA_SOURCE}/${name}")
      set(has_messages TRUE)
    endif()
  endforeach()
  if(NOT IS_DIRECTORY "${TAVO_DATA_SOURCE}" OR NOT has_messages)
    tavo_install_fail("TAVO_INSTALL_DATA=${TAVO_INSTALL_DATA} holds no data set (no M_Msg.gd in it)")
  endif()
elseif(TAVO_INSTALL_SAMPLE_DATA)
  set(TAVO_DATA_SOURCE "${TAVO_INSTALL_STAGE}/data")
  file(REMOVE_RECURSE "${TAVO_DATA_SOURCE}")
  message(STATUS "tavo install: writing the sample data set")
  execute_process(COMMAND "${TAVO_TOOL}" datakit "${TAVO_DATA_SOURCE}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    tavo_install_fail("the data kit could not write the sample data set (${status})")
  endif()
endif()
if(TAVO_DATA_SOURCE)
  file(GLOB_RECURSE TAVO_DATA_FILES LIST_DIRECTORIES false RELATIVE "${TAVO_DATA_SOURCE}" "${TAVO_DATA_SOURCE}/*")
  list(SORT TAVO_DATA_FILES)
  foreach(name IN LISTS TAVO_DATA_FILES)
    if(name MATCHES "^(tavo|unlurn|rmLurn\\.bin|unlurn\\.inf|lib/liblurnsnd\\.so.*|share/(applications|icons)/.*)$")
      tavo_install_fail("the data set holds ${name}, which the install places itself")
    endif()
    tavo_check_listed_path("${TAVO_ROOT}/${name}")
  endforeach()
  # The uninstaller keeps 1023 file lines; the programs, the library, the
  # information file and the menu files take a few of them.
  list(LENGTH TAVO_DATA_FILES n)
  if(n GREATER 1010)
    tavo_install_fail("the data set holds ${n} files, more than the uninstaller can list (1010)")
  endif()
endif()
