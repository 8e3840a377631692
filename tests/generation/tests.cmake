tessarine_add_test(tst_placeholders ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_placeholders.cpp)
tessarine_add_test(tst_inputforms ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_inputforms.cpp)
tessarine_add_test(tst_namegenerator ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_namegenerator.cpp)
tessarine_add_test(tst_catalogue ${CMAKE_CURRENT_SOURCE_DIR}/generation/tst_catalogue.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/logcapture.h)
