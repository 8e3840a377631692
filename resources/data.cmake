# Lays the data folders, the text files and the translations beside the executable.
set(TESSARINE_DATA_SOURCE ${CMAKE_SOURCE_DIR}/data)

file(GLOB TESSARINE_TS_FILES ${CMAKE_SOURCE_DIR}/resources/translations/*.ts)
set_source_files_properties(${TESSARINE_TS_FILES} PROPERTIES OUTPUT_LOCATION ${TESSARINE_PROGRAM_DIR})
qt5_add_translation(TESSARINE_QM_FILES ${TESSARINE_TS_FILES})

# The texts the sources and forms pass through tr(), extracted by lupdate for the
# catalogue check; resources/tools/translate_zh_TW.py refreshes the committed catalogues.
set(TESSARINE_EXTRACTED_TS ${CMAKE_BINARY_DIR}/translations/Tessarine_extracted.ts)
set(TESSARINE_TR_INPUTS)
foreach(source ${TESSARINE_SOURCES} ${TESSARINE_FORMS})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
    list(APPEND TESSARINE_TR_INPUTS ${source})
endforeach()
string(REPLACE ";" "\n" tr_input_lines "${TESSARINE_TR_INPUTS}")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/translations/sources.lst CONTENT "${tr_input_lines}\n")
add_custom_command(OUTPUT ${TESSARINE_EXTRACTED_TS}
    COMMAND ${CMAKE_COMMAND} -E remove -f ${TESSARINE_EXTRACTED_TS}
    COMMAND Qt5::lupdate -silent -locations none -source-language zh_CN -target-language zh_TW -I ${CMAKE_SOURCE_DIR}
            @${CMAKE_BINARY_DIR}/translations/sources.lst -ts ${TESSARINE_EXTRACTED_TS}
    DEPENDS ${TESSARINE_TR_INPUTS}
    COMMENT "Extracting the program's texts")
add_custom_target(tessarine_extracted_texts ALL DEPENDS ${TESSARINE_EXTRACTED_TS})

# The toolkit's own Chinese catalogues, from Debian's qttranslations5-l10n.
set(TESSARINE_QT_QM)
foreach(locale zh_CN zh_TW)
    foreach(catalogue qtbase)
        set(qm /usr/share/qt5/translations/${catalogue}_${locale}.qm)
        if(EXISTS ${qm})
            list(APPEND TESSARINE_QT_QM ${qm})
        endif()
    endforeach()
endforeach()

add_custom_target(tessarine_data ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSARINE_PROGRAM_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${TESSARINE_DATA_SOURCE} ${TESSARINE_PROGRAM_DIR}
    DEPENDS ${TESSARINE_QM_FILES}
    COMMENT "Laying out the program folder")
foreach(dir Templates Templates/Atom Dictionary List Utilities WordCloudImages)
    add_custom_command(TARGET tessarine_data POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSARINE_PROGRAM_DIR}/${dir})
endforeach()
if(TESSARINE_QT_QM)
    add_custom_command(TARGET tessarine_data POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TESSARINE_QT_QM} ${TESSARINE_PROGRAM_DIR})
endif()
include(${CMAKE_SOURCE_DIR}/tools/dictionarybuilder/dictionary.cmake)
