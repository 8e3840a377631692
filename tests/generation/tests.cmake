tessarine_add_test(tst_placeholders ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_placeholders.cpp)
tessarine_add_test(tst_inputforms ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_inputforms.cpp)
tessarine_add_test(tst_namegenerator ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_namegenerator.cpp)

# The shipped writing material: templates parse, citations resolve, lists exist.
add_test(NAME tst_templatedata
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/resources/tools/check_templates.py
            ${CMAKE_SOURCE_DIR}/data)
tessarine_add_test(tst_generationengine ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_generationengine.cpp)
tessarine_add_test(tst_catalogue ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_catalogue.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/logcapture.h)
tessarine_add_test(tst_generationflow ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_generationflow.cpp)
tessarine_add_test(tst_treegeneration ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_treegeneration.cpp ${CMAKE_CURRENT_SOURCE_DIR}/generation/templatefixture.h)
