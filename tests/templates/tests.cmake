tessarine_add_test(tst_templatefile ${CMAKE_CURRENT_SOURCE_DIR}/templates/tst_templatefile.cpp)
tessarine_add_test(tst_randomread ${CMAKE_CURRENT_SOURCE_DIR}/templates/tst_randomread.cpp)
tessarine_add_test(tst_templatepage ${CMAKE_CURRENT_SOURCE_DIR}/templates/tst_templatepage.cpp)
tessarine_add_test(tst_templateio ${CMAKE_CURRENT_SOURCE_DIR}/templates/tst_templateio.cpp)
