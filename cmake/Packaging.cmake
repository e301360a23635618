# The Debian package: `cpack` in the build folder writes makeover_<version>_<arch>.deb.
configure_file(packaging/org.makeoverstudio.Makeover.metainfo.xml
               ${CMAKE_BINARY_DIR}/org.makeoverstudio.Makeover.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.makeoverstudio.Makeover.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME makeover)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Makeover Studio <games@makeoverstudio.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual makeover game: spa treatment, make-up, dress-up and photos")
set(CPACK_PACKAGE_DESCRIPTION "Pick a country flag and a name, choose one of three characters, give her a spa
treatment, make her up and dress her, win the competition and photograph the look.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # makeover_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binary itself (dpkg-shlibdeps); the fonts it draws its text with are looked up
# at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-dejavu-core")
# The file chooser for picking a picture and the opener of links; the game goes on without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity, xdg-utils")
include(CPack)
