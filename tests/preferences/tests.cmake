tessarine_add_test(tst_preferences ${CMAKE_CURRENT_SOURCE_DIR}/preferences/tst_preferences.cpp)

# Reads the settings file in a process of its own, as the next start does.
add_executable(tessarine_settings_probe ${CMAKE_CURRENT_SOURCE_DIR}/preferences/settingsprobe.cpp)
target_link_libraries(tessarine_settings_probe PRIVATE Qt5::Core)
set_target_properties(tessarine_settings_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(tst_preferences tessarine_settings_probe)
target_compile_definitions(tst_preferences PRIVATE
    TESSARINE_SETTINGS_PROBE="$<TARGET_FILE:tessarine_settings_probe>")
