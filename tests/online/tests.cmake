# The stand-in web site for the online tests.
set(TESSARINE_HTTP_FIXTURE ${CMAKE_CURRENT_SOURCE_DIR}/online/httpfixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/online/httpfixture.h)

tessarine_add_test(tst_simplecrypt ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_simplecrypt.cpp)
tessarine_add_test(tst_apiclient ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_apiclient.cpp ${TESSARINE_HTTP_FIXTURE})
tessarine_add_test(tst_updatecheck ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_updatecheck.cpp ${TESSARINE_HTTP_FIXTURE})
tessarine_add_test(tst_logindialog ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_logindialog.cpp ${TESSARINE_HTTP_FIXTURE})
tessarine_add_test(tst_accountdialogs ${CMAKE_CURRENT_SOURCE_DIR}/online/tst_accountdialogs.cpp)
