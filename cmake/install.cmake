# cmake --install build --prefix P: the program in P/bin, the assets in P/share/paperduel/assets (the
# program looks there from its own folder), the menu entry and the icon, which the game's own pens draw
# once at build time.
add_executable(paperduel_icon tools/write_icon.cpp)
target_compile_options(paperduel_icon PRIVATE ${PD_WARNINGS})
target_link_libraries(paperduel_icon PRIVATE frontend)
if(PAPERDUEL_SANITIZE)
  target_link_libraries(paperduel_icon PRIVATE sanitizer_defaults)
endif()
set(PD_ICON ${CMAKE_BINARY_DIR}/paperduel.png)
add_custom_command(OUTPUT ${PD_ICON} COMMAND paperduel_icon ${PD_ICON} DEPENDS paperduel_icon
                   COMMENT "Drawing the desktop icon")
add_custom_target(paperduel_icon_png ALL DEPENDS ${PD_ICON})

install(TARGETS paperduel RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/paperduel/assets)
install(FILES ${PD_ICON} DESTINATION share/icons/hicolor/256x256/apps)
# Written at install time, when the prefix is known: the entry names the program and the icon by their
# full paths, so it works from a prefix outside the desktop's search paths too.
install(CODE [[
  set(pd_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(WRITE "${pd_root}/share/applications/paperduel.desktop"
"[Desktop Entry]
Type=Application
Name=纸上对决
GenericName=Card battle game
Comment=Notebook plants and zombies fight on a 5 x 4 board
Exec=${CMAKE_INSTALL_PREFIX}/bin/paperduel
Icon=${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/paperduel.png
Terminal=false
Categories=Game;CardGame;
")
  message(STATUS "Installing: ${pd_root}/share/applications/paperduel.desktop")
]])

if(PAPERDUEL_TESTS)
  add_test(NAME install.ATemporaryPrefixRunsAndFindsItsAssets
           COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-test
                   -P ${CMAKE_SOURCE_DIR}/tools/install_test.cmake)
  set_tests_properties(install.ATemporaryPrefixRunsAndFindsItsAssets
                       PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy" TIMEOUT 120)
endif()
