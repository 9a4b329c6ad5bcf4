# SPDX-License-Identifier: GPL-2.0-or-later
# Installing: the program, its read-only game folder, and what the desktop
# needs to show it (menu entry, icons, AppStream metainfo, man page). The
# player's files never go here: the game keeps them in $XDG_DATA_HOME/quarn.
#
# Debian's layout for games: the program in games/, its data in
# share/games/quarn. The program finds its data from its own folder, so any
# prefix works.
set(QUARN_INSTALL_BINDIR games CACHE STRING "Where the program is installed, below the prefix")
set(QUARN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/quarn CACHE STRING
  "Where the game's data is installed, below the prefix")
file(RELATIVE_PATH QUARN_DATA_FROM_PROGRAM ${CMAKE_INSTALL_PREFIX}/${QUARN_INSTALL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${QUARN_INSTALL_DATADIR})
target_compile_definitions(quarn_platform PRIVATE QUARN_DATA_FROM_PROGRAM="${QUARN_DATA_FROM_PROGRAM}")

# Two packages from one build: the program (component "program") and the
# architecture-independent data it reads (component "data").
install(TARGETS quarn RUNTIME DESTINATION ${QUARN_INSTALL_BINDIR} COMPONENT program)
# Only the game's own data: saves, progress or maps left in the build
# tree's game folder by playing there are not part of the game.
install(DIRECTORY ${QUARN_GAME_DIR}/ DESTINATION ${QUARN_INSTALL_DATADIR} COMPONENT data
  FILES_MATCHING PATTERN "VivirAriveve.txt" PATTERN "*.wav" PATTERN "*.mid" PATTERN "*.bmp"
  PATTERN "solution.*")
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT program)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quarn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME org.quarn.Quarn.desktop COMPONENT program)
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.quarn.Quarn.metainfo.xml.in ${CMAKE_BINARY_DIR}/org.quarn.Quarn.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.quarn.Quarn.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  COMPONENT program)

# Debian ships manual pages and changelogs compressed, without timestamps.
set(QUARN_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${QUARN_PACKAGING_OUT})
foreach(page quarn.6 changelog)
  add_custom_command(OUTPUT ${QUARN_PACKAGING_OUT}/${page}.gz
    COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${page} > ${QUARN_PACKAGING_OUT}/${page}.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${page})
  list(APPEND QUARN_COMPRESSED ${QUARN_PACKAGING_OUT}/${page}.gz)
endforeach()
add_custom_target(quarn_compressed_docs ALL DEPENDS ${QUARN_COMPRESSED})
install(FILES ${QUARN_PACKAGING_OUT}/quarn.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
foreach(package quarn quarn-data)
  if(package STREQUAL quarn)
    set(component program)
  else()
    set(component data)
  endif()
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${QUARN_PACKAGING_OUT}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

# The Debian packages (cpack -G DEB). The maintainer is whoever builds and
# signs the packages: set QUARN_MAINTAINER; the default is a placeholder.
set(QUARN_MAINTAINER "Unset Maintainer <set-QUARN_MAINTAINER@invalid>" CACHE STRING
  "Maintainer field of the Debian packages: \"Name <address>\"")
set(CPACK_PACKAGE_NAME quarn)
set(CPACK_PACKAGE_VENDOR "The Quarn developers")
set(CPACK_PACKAGE_CONTACT ${QUARN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUARN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS OFF)
# Each description's first line is the package's synopsis.
set(QUARN_DESCRIPTION "Walk through 151 walled mazes in seven bands: collect keys, coins and
items, open doors, vaults and the gate, ride teleporters, dodge lava,
zappers and the one enemy that gives chase, take the gem that opens the
exit and leave before the timer runs out. With a map editor.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME quarn)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# The font and the General MIDI soundfont are read at run time, by path.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "quarn-data (= ${PROJECT_VERSION}), fonts-dejavu-core, timgm6mb-soundfont")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "full-screen maze game with 151 levels\n${QUARN_DESCRIPTION}")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME quarn-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_DATA_DESCRIPTION "data for the maze game Quarn\n${QUARN_DESCRIPTION}

This package holds the pictures, sounds, music and configuration that
the game reads.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
