message(FATAL_ERROR "The Windows build is not there yet")
