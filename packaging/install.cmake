# Installing: the program, its read-only game folder under share/quarn, and
# what the desktop needs to show it (menu entry, icons, AppStream metainfo,
# man page). The player's files never go here: the game keeps them in
# $XDG_DATA_HOME/quarn.
install(TARGETS quarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Only the game's own data: saves, progress or maps left in the build
# tree's game folder by playing there are not part of the game.
install(DIRECTORY ${QUARN_GAME_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quarn
  FILES_MATCHING PATTERN "VivirAriveve.txt" PATTERN "*.wav" PATTERN "*.mid" PATTERN "*.bmp")
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quarn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME org.quarn.Quarn.desktop)
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.quarn.Quarn.metainfo.xml.in ${CMAKE_BINARY_DIR}/org.quarn.Quarn.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.quarn.Quarn.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quarn.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package (cpack -G DEB): the libraries' packages come from the
# program's own links; the font and the General MIDI soundfont are read at
# run time, so they are named here.
set(CPACK_PACKAGE_NAME quarn)
set(CPACK_PACKAGE_VENDOR "The Quarn developers")
set(CPACK_PACKAGE_CONTACT "Quarn developers <dev@quarn.local>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen maze game with 151 levels")
set(CPACK_PACKAGE_DESCRIPTION "Walk through 151 walled mazes in seven bands: collect keys, coins and
items, open doors, vaults and the gate, ride teleporters, dodge lava,
zappers and the one enemy that gives chase, take the gem that opens the
exit and leave before the timer runs out. With a map editor.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, timgm6mb-soundfont | sf3-soundfont-gm")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
