# The program finds share/calmvex from its own place in bin/, so the installed tree may be moved.
install(TARGETS calmvex DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/calmvex)
install(FILES app/desktop/calmvex.svg DESTINATION share/icons/hicolor/scalable/apps)

# The typeface goes along, with its licence. Where it is missing the game falls back on the system's fonts.
set(fonts /usr/share/fonts/opentype/league-spartan)
install(FILES ${fonts}/LeagueSpartan-Medium.otf ${fonts}/LeagueSpartan-Bold.otf
    /usr/share/doc/fonts-league-spartan/copyright DESTINATION share/calmvex/fonts OPTIONAL)

# The entry holds whole paths, which work under any prefix; and the prefix is known only when installing.
install(CODE "
    get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/app/desktop/calmvex.desktop.in\" \"${PROJECT_BINARY_DIR}/calmvex.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/calmvex.desktop DESTINATION share/applications)
