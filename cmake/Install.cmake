# Installing the game: `cmake --install build --prefix ROOT` puts the game,
# the uninstaller and its second stage, the sound library (in lib/) and a
# data set into one folder, the install root, so that the game finds its data
# beside itself. Menu entries and the icon go to the user's menu folders (or
# under ROOT/share with TAVO_INSTALL_DESKTOP=prefix), and unlurn.inf lists
# everything placed, for the uninstaller.
#
# Each setting may also be given as an environment variable of the same name
# when installing, which wins over the cache.
set(TAVO_INSTALL_DATA "" CACHE PATH "A data set folder to install in place of the generated sample set")
option(TAVO_INSTALL_SAMPLE_DATA "Install the generated sample data set when TAVO_INSTALL_DATA is empty" ON)
set(TAVO_INSTALL_DESKTOP "user" CACHE STRING
  "Where the menu entries and the icon go: user ($XDG_DATA_HOME) or prefix (ROOT/share)")
set_property(CACHE TAVO_INSTALL_DESKTOP PROPERTY STRINGS user prefix)

if(NOT TARGET tavo OR NOT TARGET unlurn OR NOT TARGET rmlurn OR NOT TARGET lurnsnd OR NOT TARGET tavo-tool)
  return()
endif()

# The installed game finds its sound library in the root's lib folder.
set_target_properties(tavo PROPERTIES INSTALL_RPATH "$ORIGIN/lib")

# The settings and the tools the install-time steps need, then the steps in
# order: the root is checked and the data set made ready before anything is
# placed; the information file is written last.
set(tavo_install_dir "${CMAKE_CURRENT_LIST_DIR}/install")
install(CODE "
set(TAVO_TOOL \"$<TARGET_FILE:tavo-tool>\")
set(TAVO_INSTALL_STAGE \"${CMAKE_BINARY_DIR}/install-stage\")
set(TAVO_INSTALL_DATA_DEFAULT \"${TAVO_INSTALL_DATA}\")
set(TAVO_INSTALL_SAMPLE_DATA_DEFAULT \"${TAVO_INSTALL_SAMPLE_DATA}\")
set(TAVO_INSTALL_DESKTOP_DEFAULT \"${TAVO_INSTALL_DESKTOP}\")
set(TAVO_UNINSTALL_INFO \"unlurn.inf\")
")
install(SCRIPT ${tavo_install_dir}/Prepare.cmake)
install(TARGETS tavo unlurn rmlurn RUNTIME DESTINATION .)
install(TARGETS lurnsnd LIBRARY DESTINATION lib)
install(SCRIPT ${tavo_install_dir}/PlaceData.cmake)
install(SCRIPT ${tavo_install_dir}/PlaceDesktop.cmake)
install(SCRIPT ${tavo_install_dir}/WriteUninstallInfo.cmake)
