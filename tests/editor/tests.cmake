tessarine_add_test(tst_documentfile ${CMAKE_CURRENT_SOURCE_DIR}/editor/tst_documentfile.cpp)
target_compile_definitions(tst_documentfile PRIVATE
    TESSARINE_EDITOR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/editor/data")
tessarine_add_test(tst_mdichild ${CMAKE_CURRENT_SOURCE_DIR}/editor/tst_mdichild.cpp)
tessarine_add_test(tst_documents ${CMAKE_CURRENT_SOURCE_DIR}/editor/tst_documents.cpp)
