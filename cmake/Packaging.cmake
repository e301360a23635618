# The Debian packages: `cpack` in the build folder writes
#   makeover_<version>_<arch>.deb          the program, its menu entry, icon, AppStream file and manual page
#   makeover-data_<version>_all.deb        the content (scenes, art, sounds), the same on every architecture
#   makeover-dbgsym_<version>_<arch>.ddeb  the program's debug symbols
set(MAKEOVER_SUMMARY "casual makeover game: spa treatment, make-up, dress-up and photos")
configure_file(packaging/org.makeoverstudio.Makeover.metainfo.xml
               ${CMAKE_BINARY_DIR}/org.makeoverstudio.Makeover.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.makeoverstudio.Makeover.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT game)

# Each package's copyright and changelog, compressed as Debian's policy has it.
set(MAKEOVER_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${MAKEOVER_CHANGELOG_GZ}
                   COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${MAKEOVER_CHANGELOG_GZ}
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${MAKEOVER_CHANGELOG_GZ})
foreach(component_package game:makeover data:makeover-data)
  string(REPLACE ":" ";" pair ${component_package})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES packaging/copyright ${MAKEOVER_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
          COMPONENT ${component})
endforeach()

# The manual page is --help's own text (help2man, from scripts/setup --package); a cross build cannot run the program.
find_program(HELP2MAN help2man)
if(HELP2MAN AND NOT CMAKE_CROSSCOMPILING)
  set(MAKEOVER_MAN ${CMAKE_BINARY_DIR}/makeover.6.gz)
  # help2man runs this in the program's place: it takes the synopsis from one line per form.
  set(MAKEOVER_MAN_HELP ${CMAKE_BINARY_DIR}/makeover-manpage-help)
  file(GENERATE OUTPUT ${MAKEOVER_MAN_HELP}
       CONTENT "#!/bin/sh\nexec ${CMAKE_SOURCE_DIR}/packaging/manpage-help \"$<TARGET_FILE:makeover>\" \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  add_custom_command(OUTPUT ${MAKEOVER_MAN}
                     COMMAND ${HELP2MAN} --section=6 --no-info --name=${MAKEOVER_SUMMARY}
                             --output=${CMAKE_BINARY_DIR}/makeover.6 ${MAKEOVER_MAN_HELP}
                     COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/makeover.6
                     DEPENDS makeover ${CMAKE_SOURCE_DIR}/packaging/manpage-help VERBATIM)
  add_custom_target(manpage ALL DEPENDS ${MAKEOVER_MAN})
  install(FILES ${MAKEOVER_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME makeover)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Makeover Studio <games@makeoverstudio.org>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # <package>_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://makeoverstudio.org/makeover")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME makeover)
set(CPACK_DEBIAN_GAME_DESCRIPTION "${MAKEOVER_SUMMARY}
Pick a country flag and a name, choose one of three characters, give her a
spa treatment, make her up and dress her, win the competition and photograph
the look for the album.")
# The libraries come from the binary itself (dpkg-shlibdeps); the fonts it draws its text with are looked up
# at run time, so they are named here.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "makeover-data (= ${PROJECT_VERSION}), fonts-comfortaa, fonts-dejavu-core")
# A file chooser for picking a picture where the desktop has no portal, and the opener of links;
# the game goes on without them.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "zenity | kdialog, xdg-utils")
set(CPACK_DEBIAN_GAME_DEBUGINFO_PACKAGE ON)

set(CPACK_DEBIAN_DATA_PACKAGE_NAME makeover-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "${MAKEOVER_SUMMARY} (data)
The scenes, drawn art, music, sounds and voices of the makeover game, the same
on every architecture.")
include(CPack)
