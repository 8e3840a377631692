# Writes BuildInfo.ini into the program's folder at every build: when, with
# what, on what, and from which commit the program was built.
add_custom_target(tessarine_buildinfo ALL
    COMMAND ${CMAKE_COMMAND}
        -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
        -DOUTPUT=${TESSARINE_PROGRAM_DIR}/BuildInfo.ini
        "-DCOMPILER=${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}"
        -DQT_VERSION=${Qt5Core_VERSION}
        -DBUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DVERSION=${PROJECT_VERSION}
        -P ${CMAKE_SOURCE_DIR}/online/writebuildinfo.cmake
    COMMENT "Writing BuildInfo.ini"
    VERBATIM)
add_dependencies(tessarine tessarine_buildinfo)
add_dependencies(tessarine_data tessarine_buildinfo)
