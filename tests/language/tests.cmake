tessarine_add_test(tst_embellish ${CMAKE_CURRENT_SOURCE_DIR}/language/tst_embellish.cpp)
tessarine_add_test(tst_segmentation ${CMAKE_CURRENT_SOURCE_DIR}/language/tst_segmentation.cpp)
tessarine_add_test(tst_worddatabases ${CMAKE_CURRENT_SOURCE_DIR}/language/tst_worddatabases.cpp)
