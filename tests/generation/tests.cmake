# The shipped writing material: templates parse, citations resolve, lists exist.
add_test(NAME tst_templatedata
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/resources/tools/check_templates.py
            ${CMAKE_SOURCE_DIR}/data)
