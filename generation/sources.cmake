# Sources of generation/ are listed here.
list(APPEND TESSARINE_SOURCES)
