# Sources of online/ are listed here.
list(APPEND TESSARINE_SOURCES)
