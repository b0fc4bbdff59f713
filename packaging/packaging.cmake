# `cmake --install`, and the .deb that CPack makes of it.

set(data ${CMAKE_INSTALL_DATADIR})
install(TARGETS bristlow)
install(DIRECTORY assets/ DESTINATION ${data}/bristlow)
install(FILES assets/images/icon.svg DESTINATION ${data}/icons/hicolor/scalable/apps RENAME bristlow.svg)
install(FILES packaging/bristlow.desktop DESTINATION ${data}/applications)
install(FILES packaging/org.example.bristlow.metainfo.xml DESTINATION ${data}/metainfo)
install(FILES packaging/bristlow.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md TYPE DOC)
# The reminders' timer is installed, but left for the player to enable.
install(FILES packaging/bristlow-reminders.service packaging/bristlow-reminders.timer DESTINATION ${data}/systemd/user)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bristlow)
set(CPACK_PACKAGE_CONTACT "The Bristlow developers <bristlow@example.org>")
set(CPACK_PACKAGE_DESCRIPTION "Read the rule, then swipe the row or column that fits it before time runs out.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time, which the library scan cannot see.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
    libgl1 libegl1 fonts-lato fonts-roboto-unhinted fonts-dseg fonts-league-spartan fonts-dejavu-core
    fonts-dejavu-extra fonts-material-design-icons-iconfont)
include(CPack)
