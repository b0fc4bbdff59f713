# The reminders' timer is installed, but left for the player to enable.

configure_file(packaging/systemd/bristlow-reminders.service.in bristlow-reminders.service @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/bristlow-reminders.service packaging/systemd/bristlow-reminders.timer
    DESTINATION ${CMAKE_INSTALL_DATADIR}/systemd/user)
