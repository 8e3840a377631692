# The forms' headers include their generated ui_*.h, which lives in the
# library's autogen folder.
function(tessarine_add_generation_test name)
    tessarine_add_test(${name} ${CMAKE_CURRENT_SOURCE_DIR}/generation/${name}.cpp)
    target_include_directories(${name} PRIVATE ${CMAKE_BINARY_DIR}/tessarine_core_autogen/include)
endfunction()

tessarine_add_generation_test(tst_placeholders)
tessarine_add_generation_test(tst_inputforms)
tessarine_add_generation_test(tst_namegenerator)
