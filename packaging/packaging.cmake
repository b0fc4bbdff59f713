# `cmake --install`, and the .deb that CPack makes of it.

set(data ${CMAKE_INSTALL_DATADIR})
set(doc ${CMAKE_INSTALL_DOCDIR})
# Debian keeps games apart from other programs.
install(TARGETS bristlow DESTINATION games)
# The game finds it from its own folder, under the same prefix.
install(TARGETS bristlow-pictures DESTINATION ${BRISTLOW_PICTURES_FOLDER})
install(DIRECTORY assets/ DESTINATION ${data}/bristlow)
install(FILES assets/images/icon.svg DESTINATION ${data}/icons/hicolor/scalable/apps RENAME bristlow.svg)
install(FILES packaging/bristlow.desktop DESTINATION ${data}/applications)
install(FILES packaging/org.example.bristlow.metainfo.xml DESTINATION ${data}/metainfo)
install(FILES README.md packaging/copyright DESTINATION ${doc})

# Debian's manual pages and changelogs are compressed, without a name or time stamp that would change each build.
foreach(file bristlow.6 changelog)
    add_custom_command(OUTPUT ${file}.gz DEPENDS packaging/${file}
        COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/${file} > ${file}.gz)
endforeach()
add_custom_target(compressed_docs DEPENDS bristlow.6.gz changelog.gz)
add_dependencies(bristlow compressed_docs)
install(FILES ${PROJECT_BINARY_DIR}/bristlow.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${doc})

# The reminders' timer is installed, but left for the player to enable. The user manager does not search the games'
# folder, so the service names the game by its full path, known only once the prefix is.
install(CODE "
    set(GAME \${CMAKE_INSTALL_PREFIX}/games/bristlow)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/bristlow-reminders.service.in
                   ${PROJECT_BINARY_DIR}/bristlow-reminders.service @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/bristlow-reminders.service packaging/bristlow-reminders.timer
    DESTINATION ${data}/systemd/user)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bristlow)
set(CPACK_PACKAGE_CONTACT "The Bristlow developers <bristlow@example.org>")
# Debian's synopsis starts without an article.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "brain-teaser with a moustache")
set(CPACK_PACKAGE_DESCRIPTION "Read the rule, then swipe the row or column that fits it before time runs out.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time, which the library scan cannot see.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
    libgl1 libegl1 librsvg2-2 fonts-lato fonts-roboto-unhinted fonts-dseg fonts-league-spartan fonts-dejavu-core
    fonts-dejavu-extra fonts-material-design-icons-iconfont)
include(CPack)
