# The stand-in web site for the online tests.
set(TESSARINE_HTTP_FIXTURE ${CMAKE_CURRENT_SOURCE_DIR}/online/httpfixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/online/httpfixture.h)

tessarine_add_test(tst_simplecrypt ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_simplecrypt.cpp)
tessarine_add_test(tst_apiclient ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_apiclient.cpp ${TESSARINE_HTTP_FIXTURE})
tessarine_add_test(tst_updatecheck ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_updatecheck.cpp ${TESSARINE_HTTP_FIXTURE})
tessarine_add_test(tst_logindialog ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_logindialog.cpp ${TESSARINE_HTTP_FIXTURE})
tessarine_add_test(tst_accountdialogs ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_accountdialogs.cpp)

tessarine_add_test(tst_systeminformation ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_systeminformation.cpp)
tessarine_add_test(tst_buildinformation ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_buildinformation.cpp)
target_compile_definitions(tst_buildinformation PRIVATE TESSARINE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(tst_buildinformation tessarine_buildinfo)
tessarine_add_test(tst_helpmenu ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_helpmenu.cpp)
tessarine_add_test(tst_webpage ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_webpage.cpp)
target_link_libraries(tst_webpage PRIVATE Qt5::WebEngineWidgets)
add_dependencies(tst_webpage tessarine_webpages)

# Plug-in modules for tst_plugins: name, interface id, display name (or none),
# widget object name (or none).
set(TESSARINE_TEST_PLUGIN_DIR ${CMAKE_BINARY_DIR}/tests/testplugins)
tessarine_add_test(tst_plugins ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_plugins.cpp)
target_compile_definitions(tst_plugins PRIVATE TEST_PLUGIN_DIR="${TESSARINE_TEST_PLUGIN_DIR}")
foreach(spec
        "alpha|org.orvane.Tessarine.Generic|Alpha|AlphaWidget"
        "beta|org.orvane.Tessarine.Generic|Beta|BetaWidget"
        "nullwidget|org.orvane.Tessarine.Generic|Null|"
        "noproperties|org.orvane.Tessarine.Generic||"
        "wrongiid|org.example.Other|Wrong|WrongWidget"
        "hidden|org.orvane.Tessarine.Generic|Hidden|HiddenWidget"
        "writable|org.orvane.Tessarine.Generic|Writable|WritableWidget")
    string(REPLACE "|" ";" fields "${spec}")
    list(GET fields 0 name)
    list(GET fields 1 iid)
    list(GET fields 2 display)
    list(GET fields 3 widget)
    set(target tst_plugin_${name})
    add_library(${target} MODULE ${CMAKE_CURRENT_SOURCE_DIR}/online/plugins/testplugin.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE Qt5::Widgets)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TESSARINE_TEST_PLUGIN_DIR}
        AUTOMOC ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_compile_definitions(${target} PRIVATE TEST_PLUGIN_IID="${iid}"
        TEST_PLUGIN_MARKER="TST_PLUGIN_LOADED_${name}")
    if(display)
        target_compile_definitions(${target} PRIVATE TEST_PLUGIN_NAME="${display}")
    endif()
    if(widget)
        target_compile_definitions(${target} PRIVATE TEST_PLUGIN_WIDGET="${widget}")
    endif()
    add_dependencies(tst_plugins ${target})
endforeach()
