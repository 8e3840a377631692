# Sources of templates/ are listed here.
list(APPEND TESSARINE_SOURCES)
