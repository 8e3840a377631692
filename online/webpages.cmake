# The web page module beside the executable: the only part linked to the web
# engine, loaded on the first web page.
add_library(tessarine_webpages MODULE online/webenginepages.cpp online/webpages.h)
target_include_directories(tessarine_webpages PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tessarine_webpages PRIVATE Qt5::WebEngineWidgets)
set_target_properties(tessarine_webpages PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TESSARINE_PROGRAM_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
add_dependencies(tessarine tessarine_webpages)
