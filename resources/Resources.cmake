# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The program's own bitmaps (resources/bitmaps/<number>_<name>.bmp) compiled into
# a target as byte arrays, for the platforms without a resource compiler.
function(skid_embed_bitmaps target)
  file(GLOB bitmaps CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/bitmaps/*.bmp)
  set(output ${PROJECT_BINARY_DIR}/generated/embedded_bitmaps.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${output}" "-DBITMAPS=${bitmaps}"
            -P ${PROJECT_SOURCE_DIR}/resources/embed_bitmaps.cmake
    DEPENDS ${bitmaps} ${PROJECT_SOURCE_DIR}/resources/embed_bitmaps.cmake
    COMMENT "Embedding the program's bitmaps"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/resources)
endfunction()
