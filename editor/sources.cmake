# Sources of editor/ are listed here.
list(APPEND TESSARINE_SOURCES)
