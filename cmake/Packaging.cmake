# SPDX-License-Identifier: MIT
# Installing the game system-wide (any prefix, DESTDIR honoured) and the Debian package made
# from that installation by CPack. The program finds its shared files relative to its own
# directory, so the tree works wherever it is unpacked.
include(GNUInstallDirs)

set(QUBRIXEL_APP_ID "io.github.qubrixel.Qubrixel")
# Where the project is published; the metadata's screenshot must be reachable there.
set(QUBRIXEL_HOMEPAGE "https://github.com/qubrixel/qubrixel" CACHE STRING
    "Project home page, for the package and the AppStream metadata")
set(QUBRIXEL_HOMEPAGE_RAW "https://raw.githubusercontent.com/qubrixel/qubrixel/main" CACHE STRING
    "Where the files of the main branch are served, for the screenshot URL")
set(QUBRIXEL_MAINTAINER "Qubrixel developers <qubrixel@users.noreply.github.com>" CACHE STRING
    "The Debian package's maintainer field")

set(QUBRIXEL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/qubrixel)
# A game: where Debian puts games (the package's section says so).
set(QUBRIXEL_BIN_DIR games)

install(TARGETS qubrixel RUNTIME DESTINATION ${QUBRIXEL_BIN_DIR})

# The licence and the package's history, where Debian looks for them; the changelog is
# compressed like the manual page, without a time stamp.
set(QUBRIXEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/qubrixel)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in
    ${PROJECT_BINARY_DIR}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in
    ${PROJECT_BINARY_DIR}/changelog.Debian @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${QUBRIXEL_DOC_DIR})

# The help file, the perfect opener's book, the puzzles and our own sounds, made by their own
# targets when those are part of the build.
if(TARGET qubrixel_help)
    install(FILES ${PROJECT_BINARY_DIR}/qubrixel.HLP DESTINATION ${QUBRIXEL_DATA_DIR})
endif()
if(TARGET qubrixel_book)
    install(FILES ${PROJECT_BINARY_DIR}/perfect.book DESTINATION ${QUBRIXEL_DATA_DIR})
endif()
if(TARGET qubrixel-puzzles)
    install(FILES ${PROJECT_BINARY_DIR}/puzzles.txt DESTINATION ${QUBRIXEL_DATA_DIR})
endif()
if(TARGET qubrixel-sounds)
    install(DIRECTORY ${PROJECT_BINARY_DIR}/sounds/ DESTINATION ${QUBRIXEL_DATA_DIR}/sounds)
endif()

set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
# The menu entry names the program by its installed path: /usr/games is not on every
# session's PATH. The prefix is known only when installing (--prefix, CPack's /usr).
install(CODE "
    set(QUBRIXEL_EXEC \"\${CMAKE_INSTALL_PREFIX}/${QUBRIXEL_BIN_DIR}/qubrixel\")
    configure_file(\"${desktop}/${QUBRIXEL_APP_ID}.desktop.in\"
        \"${PROJECT_BINARY_DIR}/install-desktop/${QUBRIXEL_APP_ID}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
        TYPE FILE FILES \"${PROJECT_BINARY_DIR}/install-desktop/${QUBRIXEL_APP_ID}.desktop\")
")
configure_file(${desktop}/${QUBRIXEL_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/${QUBRIXEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${QUBRIXEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Manual pages are installed compressed, as Debian wants them; -n keeps the archive the same
# from build to build.
configure_file(${desktop}/qubrixel.6 ${PROJECT_BINARY_DIR}/qubrixel.6 @ONLY)
find_program(QUBRIXEL_GZIP gzip)
if(QUBRIXEL_GZIP)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/qubrixel.6.gz
        COMMAND ${QUBRIXEL_GZIP} -9n -c ${PROJECT_BINARY_DIR}/qubrixel.6 > qubrixel.6.gz
        DEPENDS ${PROJECT_BINARY_DIR}/qubrixel.6
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    add_custom_target(qubrixel_manual ALL DEPENDS ${PROJECT_BINARY_DIR}/qubrixel.6.gz)
    install(FILES ${PROJECT_BINARY_DIR}/qubrixel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.Debian.gz
        COMMAND ${QUBRIXEL_GZIP} -9n -c ${PROJECT_BINARY_DIR}/changelog.Debian
                > changelog.Debian.gz
        DEPENDS ${PROJECT_BINARY_DIR}/changelog.Debian
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    add_custom_target(qubrixel_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
    install(FILES ${PROJECT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${QUBRIXEL_DOC_DIR})
else()
    install(FILES ${PROJECT_BINARY_DIR}/qubrixel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${PROJECT_BINARY_DIR}/changelog.Debian DESTINATION ${QUBRIXEL_DOC_DIR})
endif()

foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/qubrixel.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/qubrixel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The executable's way to its shared files, whatever the prefix.
file(RELATIVE_PATH QUBRIXEL_SHARE_FROM_BIN
    ${CMAKE_INSTALL_PREFIX}/${QUBRIXEL_BIN_DIR} ${CMAKE_INSTALL_PREFIX}/${QUBRIXEL_DATA_DIR})
target_compile_definitions(qubrixel PRIVATE QUBRIXEL_SHARE_FROM_BIN="${QUBRIXEL_SHARE_FROM_BIN}"
    QUBRIXEL_APP_ID="${QUBRIXEL_APP_ID}")

# cpack -G DEB in the build directory.
set(CPACK_PACKAGE_NAME qubrixel)
set(CPACK_PACKAGE_VENDOR "The Qubrixel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUBRIXEL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses on a 4x4x4 cube")
set(CPACK_PACKAGE_INSTALL_DIRECTORY qubrixel)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUBRIXEL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUBRIXEL_HOMEPAGE})
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Two players take turns placing marks in the 64 cells of a cube drawn as four
planes of sixteen squares; whoever first owns one of the cube's 76 straight
lines wins. Human vs Human, Human vs Computer with a computer opponent of
fifteen skill levels, and an endless Computer vs Computer demonstration, each
with its own clocks, colours, names, sounds and score.")
# The libraries come from the binary itself; the sound font plays the MIDI sounds, the
# window needs Qt's platform plugins and the sounds SDL and its mixer, loaded at run time:
# none of these the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "timgm6mb-soundfont, qt6-qpa-plugins, libsdl2-2.0-0, libsdl2-mixer-2.0-0")
include(CPack)
