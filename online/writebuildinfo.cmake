# cmake -P script: writes the build's facts as key=value lines to OUTPUT.
string(TIMESTAMP stamp "%Y-%m-%d %H:%M:%S UTC" UTC)
cmake_host_system_information(RESULT processor QUERY PROCESSOR_DESCRIPTION)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
cmake_host_system_information(RESULT os_name QUERY OS_NAME)
cmake_host_system_information(RESULT os_release QUERY OS_RELEASE)
cmake_host_system_information(RESULT distribution QUERY DISTRIB_PRETTY_NAME)
set(hash "")
find_program(GIT git)
if(GIT)
    execute_process(COMMAND ${GIT} rev-parse HEAD
        WORKING_DIRECTORY ${SOURCE_DIR}
        OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result ERROR_QUIET)
    if(NOT result EQUAL 0)
        set(hash "")
    endif()
endif()
set(lines
    "# Tessarine ${VERSION}, ${BUILD_TYPE} build"
    "BuildTimeStamp=${stamp}"
    "CompilerInfo=${COMPILER}, Qt ${QT_VERSION}, ${BUILD_TYPE}"
    "HWInfo=${processor}, ${cores} logical cores"
    "OSInfo=${distribution}, ${os_name} ${os_release}")
if(hash)
    list(APPEND lines "BuildHash=${hash}")
endif()
string(REPLACE ";" "\n" text "${lines}")
file(WRITE ${OUTPUT} "${text}\n")
