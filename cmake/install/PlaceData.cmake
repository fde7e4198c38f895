# Places the data set (made ready by Prepare.cmake) into the install root,
# beside the game, where the game looks first.
if(TAVO_DATA_SOURCE)
  list(LENGTH TAVO_DATA_FILES n)
  message(STATUS "Installing: the data set (${n} files from ${TAVO_DATA_SOURCE}) into ${TAVO_ROOT}")
  # Every file is noted in the install manifest, which the information file
  # is written from.
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE DIRECTORY FILES "${TAVO_DATA_SOURCE}/" MESSAGE_NEVER)
endif()
