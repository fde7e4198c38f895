# The menu entries (the game and its uninstaller) and the icon, drawn by the
# data kit from the title's art. In user mode they go to the user's menu and
# icon folders and are noted in TAVO_PLACED_MENU_ITEMS and TAVO_PLACED_ICONS
# (relative to the icons folder); in prefix mode under the root's share/,
# where the manifest notes them like every other file of the root.
set(stage "${TAVO_INSTALL_STAGE}/desktop")
file(REMOVE_RECURSE "${stage}")
execute_process(COMMAND "${TAVO_TOOL}" kiticon "${stage}/icons" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tavo install: the data kit could not draw the icon (${status})")
endif()

# One argument of an Exec line: quoted when it holds anything but plain
# characters, with the quoting's and the file's own escapes.
function(tavo_exec_arg out arg)
  string(REPLACE "%" "%%" arg "${arg}")
  if(NOT arg MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" arg "${arg}")
    set(arg "\"${arg}\"")
  endif()
  string(REPLACE "\\" "\\\\" arg "${arg}")
  set(${out} "${arg}" PARENT_SCOPE)
endfunction()

tavo_exec_arg(game "${TAVO_ROOT}/tavo")
tavo_exec_arg(remover "${TAVO_ROOT}/unlurn")
tavo_exec_arg(info "${TAVO_ROOT}/${TAVO_UNINSTALL_INFO}")
file(WRITE "${stage}/applications/tavo.desktop" "[Desktop Entry]
Type=Application
Version=1.0
Name=Tavo
Name[zh_TW]=天樞記擴充強化版
GenericName=Historical strategy game
GenericName[zh_TW]=歷史策略遊戲
Comment=Unite ancient China, one month at a time
Comment[zh_TW]=逐月經營，一統天下
Exec=${game}
Icon=tavo
Terminal=false
Categories=Game;StrategyGame;
")
file(WRITE "${stage}/applications/tavo-unlurn.desktop" "[Desktop Entry]
Type=Application
Version=1.0
Name=Uninstall Tavo
Name[zh_TW]=解除安裝
Comment=Remove Tavo from this computer; saved games stay
Comment[zh_TW]=從電腦中刪除天樞記擴充強化版，保留存檔
Exec=${remover} ${info}
Icon=tavo
Terminal=false
Categories=Game;StrategyGame;
")

set(TAVO_PLACED_MENU_ITEMS "")
set(TAVO_PLACED_ICONS "")
if(TAVO_DESKTOP_MODE STREQUAL "user")
  set(share "${TAVO_DESKTOP_HOME}")
else()
  set(share "${CMAKE_INSTALL_PREFIX}/share")
endif()
file(INSTALL DESTINATION "${share}/applications" TYPE FILE
  FILES "${stage}/applications/tavo.desktop" "${stage}/applications/tavo-unlurn.desktop")
foreach(size 48x48 256x256)
  file(INSTALL DESTINATION "${share}/icons/hicolor/${size}/apps" TYPE FILE FILES "${stage}/icons/${size}/apps/tavo.png")
  list(APPEND TAVO_PLACED_ICONS "hicolor/${size}/apps/tavo.png")
endforeach()
if(TAVO_DESKTOP_MODE STREQUAL "user")
  set(TAVO_PLACED_MENU_ITEMS tavo tavo-unlurn)
else()
  set(TAVO_PLACED_ICONS "")
endif()
