tessarine_add_test(tst_preferences ${CMAKE_CURRENT_SOURCE_DIR}/preferences/tst_preferences.cpp)

# Reads the settings file in a process of its own, as the next start does.
add_executable(tessarine_settings_probe ${CMAKE_CURRENT_SOURCE_DIR}/preferences/settingsprobe.cpp)
target_link_libraries(tessarine_settings_probe PRIVATE Qt5::Core)
set_target_properties(tessarine_settings_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(tst_preferences tessarine_settings_probe)
target_compile_definitions(tst_preferences PRIVATE
    TESSARINE_SETTINGS_PROBE="$<TARGET_FILE:tessarine_settings_probe>")
tessarine_add_test(tst_shortcuts ${CMAKE_CURRENT_SOURCE_DIR}/preferences/tst_shortcuts.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/preferences/preferencesfixture.h)
tessarine_add_test(tst_editortab ${CMAKE_CURRENT_SOURCE_DIR}/preferences/tst_editortab.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/preferences/preferencesfixture.h)

# The recorder with a real keyboard grab on a virtual X server.
find_program(TESSARINE_XVFB Xvfb)
find_program(TESSARINE_XDOTOOL xdotool)
if(TESSARINE_XVFB AND TESSARINE_XDOTOOL)
    add_executable(tst_recorderx11 ${CMAKE_CURRENT_SOURCE_DIR}/preferences/tst_recorderx11.cpp)
    target_link_libraries(tst_recorderx11 PRIVATE tessarine_testsupport)
    set_target_properties(tst_recorderx11 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME tst_recorderx11 COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh 1024x768x24
        $<TARGET_FILE:tst_recorderx11>)
    set(recorder_environment "QT_QPA_PLATFORM=xcb;LC_ALL=C.UTF-8;XDOTOOL=${TESSARINE_XDOTOOL}")
    if(TESSARINE_SANITIZE)
        # The X platform plug-in and D-Bus keep blocks from modules unloaded at
        # exit, which no suppression can name; memory errors are still caught.
        list(APPEND recorder_environment "ASAN_OPTIONS=detect_leaks=0"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    endif()
    set_tests_properties(tst_recorderx11 PROPERTIES ENVIRONMENT "${recorder_environment}" TIMEOUT 120)
else()
    message(WARNING "Xvfb or xdotool missing: tst_recorderx11 is not built")
endif()
