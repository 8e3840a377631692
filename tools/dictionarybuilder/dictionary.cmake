# Builds the word databases of the program's "Dictionary" folder from the
# UTF-8 sources in data-src/Dictionary.
add_executable(tessarine_dictionarybuilder ${CMAKE_SOURCE_DIR}/tools/dictionarybuilder/main.cpp
    ${CMAKE_SOURCE_DIR}/tools/dictionarybuilder/pinyin.cpp ${CMAKE_SOURCE_DIR}/tools/dictionarybuilder/pinyin.h
    ${CMAKE_SOURCE_DIR}/tools/dictionarybuilder/sources.h)
target_link_libraries(tessarine_dictionarybuilder PRIVATE Qt5::Core Qt5::Sql)
set_target_properties(tessarine_dictionarybuilder PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(TESSARINE_DICTIONARY_SOURCE ${CMAKE_SOURCE_DIR}/data-src/Dictionary)
# The definitions written beside the dictionaries (释义/) count too, so a new
# or changed file there rebuilds the databases.
file(GLOB TESSARINE_DICTIONARY_INPUTS CONFIGURE_DEPENDS
    ${TESSARINE_DICTIONARY_SOURCE}/*.txt ${TESSARINE_DICTIONARY_SOURCE}/*.tsv
    ${TESSARINE_DICTIONARY_SOURCE}/释义/*.tsv)
set(TESSARINE_DICTIONARY_STAMP ${CMAKE_BINARY_DIR}/tools/dictionaries.stamp)
add_custom_command(OUTPUT ${TESSARINE_DICTIONARY_STAMP}
    COMMAND tessarine_dictionarybuilder ${TESSARINE_DICTIONARY_SOURCE} ${TESSARINE_PROGRAM_DIR}/Dictionary
    COMMAND ${CMAKE_COMMAND} -E touch ${TESSARINE_DICTIONARY_STAMP}
    DEPENDS tessarine_dictionarybuilder ${TESSARINE_DICTIONARY_INPUTS} ${TESSARINE_DICTIONARY_SOURCE}/释义
    COMMENT "Building the word databases"
    VERBATIM)
add_custom_target(tessarine_dictionaries DEPENDS ${TESSARINE_DICTIONARY_STAMP})
add_dependencies(tessarine_data tessarine_dictionaries)
