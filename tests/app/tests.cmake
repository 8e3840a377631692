tessarine_add_test(tst_codes ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_codes.cpp)
tessarine_add_test(tst_messagelog ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_messagelog.cpp)
tessarine_add_test(tst_outputdialog ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_outputdialog.cpp)
tessarine_add_test(tst_mainwindow ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_mainwindow.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/logcapture.h)
tessarine_add_test(tst_mainwindowframe ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_mainwindowframe.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/logcapture.h)
tessarine_add_test(tst_locale ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_locale.cpp)
tessarine_add_test(tst_startup ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_startup.cpp)
tessarine_add_test(tst_startupicons ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_startupicons.cpp)
tessarine_add_test(tst_iconfiles ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_iconfiles.cpp)
tessarine_add_test(tst_resources ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_resources.cpp)
tessarine_add_test(tst_bottomtabs ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_bottomtabs.cpp)

# The real start-up run, closing its main window once shown; lives beside the
# program so that it finds the program's folder.
add_executable(tessarine_startup_driver ${CMAKE_CURRENT_SOURCE_DIR}/app/startupdriver.cpp)
target_link_libraries(tessarine_startup_driver PRIVATE tessarine_core)
add_dependencies(tst_startup tessarine_startup_driver tessarine)
target_compile_definitions(tst_startup PRIVATE
    TESSARINE_STARTUP_DRIVER="$<TARGET_FILE:tessarine_startup_driver>"
    TESSARINE_XVFB_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh")
add_dependencies(tst_mainwindow tessarine_startup_driver)
target_compile_definitions(tst_mainwindow PRIVATE
    TESSARINE_STARTUP_DRIVER="$<TARGET_FILE:tessarine_startup_driver>")

# The traditional catalogue covers the texts the sources pass through tr().
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME check_catalogue_zh_TW
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/app/check_catalogue.py
            ${TESSARINE_EXTRACTED_TS} ${CMAKE_SOURCE_DIR}/resources/translations/Tessarine_ZenithEdition_zh_TW.ts)

# Installs the whole build into a temporary prefix; needs every target built.
tessarine_add_test(tst_install ${CMAKE_CURRENT_SOURCE_DIR}/app/tst_install.cpp)
add_dependencies(tst_install tessarine)
target_compile_definitions(tst_install PRIVATE
    TESSARINE_CMAKE="${CMAKE_COMMAND}" TESSARINE_BUILD_DIR="${CMAKE_BINARY_DIR}")
