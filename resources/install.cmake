# cmake --install: the program folder under <prefix>/lib/tessarine, the launcher
# <prefix>/bin/tessarine, the desktop entry and the hicolor icons under <prefix>/share.
set(TESSARINE_INSTALL_FOLDER lib/tessarine)
install(DIRECTORY ${TESSARINE_PROGRAM_DIR}/ DESTINATION ${TESSARINE_INSTALL_FOLDER}
    USE_SOURCE_PERMISSIONS
    PATTERN tessarine_startup_driver EXCLUDE)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/resources/desktop/tessarine DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tessarine.desktop DESTINATION share/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/ DESTINATION share/icons/hicolor
    FILES_MATCHING PATTERN "*.png")

