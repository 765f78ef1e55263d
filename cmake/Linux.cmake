# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

find_package(PkgConfig REQUIRED)
find_package(PNG REQUIRED)
pkg_check_modules(OSMESA REQUIRED IMPORTED_TARGET osmesa)
pkg_check_modules(GLU REQUIRED IMPORTED_TARGET glu)
pkg_check_modules(PIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
pkg_check_modules(GTK3 IMPORTED_TARGET gtk+-3.0)
find_package(OpenGL COMPONENTS OpenGL GLX)

skid_add_layers()

# The layers ask the seam and link no port; each program links the port that
# answers them. Static libraries on one line are read once, left to right, so
# a port placed before the layers that call it would leave their calls
# unanswered: the libraries of every program are read as one group instead.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> -Wl,--start-group <LINK_LIBRARIES> -Wl,--end-group")

skid_platform_sources(SKID_POSIX_SOURCES posix)
add_library(skidposix STATIC ${SKID_POSIX_SOURCES})
target_include_directories(skidposix PUBLIC ${PROJECT_SOURCE_DIR}/src)
# The pictures read their headers through the formats below them. The
# programs link it after the layers whose seam it implements.
target_link_libraries(skidposix PUBLIC PkgConfig::PIXBUF PkgConfig::GIO skid_formats)
include(${PROJECT_SOURCE_DIR}/resources/Resources.cmake)
skid_embed_bitmaps(skidposix)

skid_platform_sources(SKID_OFFSCREEN_SOURCES offscreen)
add_library(skidoffscreen STATIC ${SKID_OFFSCREEN_SOURCES})
target_include_directories(skidoffscreen PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(skidoffscreen PUBLIC PNG::PNG)

# OSMesa must come before GLU on the link line so that GLU's GL calls bind to it.
add_library(skid_offscreen_gl INTERFACE)
target_link_libraries(skid_offscreen_gl INTERFACE PkgConfig::OSMESA PkgConfig::GLU m)

add_library(skid_headless INTERFACE)
target_link_libraries(skid_headless INTERFACE skidoffscreen skid_saver skidposix skid_offscreen_gl)

# Videos and animated pictures of rendered frames: FFmpeg's libraries and libwebp's
# animation encoder, for skidplane-render alone, so that nothing else links them.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
pkg_check_modules(WEBPMUX REQUIRED IMPORTED_TARGET libwebpmux libwebp)
skid_platform_sources(SKID_MEDIA_SOURCES media)
add_library(skidmedia STATIC ${SKID_MEDIA_SOURCES})
target_include_directories(skidmedia PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(skidmedia PUBLIC skidposix PkgConfig::FFMPEG PkgConfig::WEBPMUX)

file(GLOB _app_render CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/apps/render/*.cpp)
add_executable(skidplane-render ${_app_render})
target_link_libraries(skidplane-render PRIVATE skid_headless skidmedia)

if(EXISTS ${PROJECT_SOURCE_DIR}/cmake/Desktop.cmake)
  include(cmake/Desktop.cmake)
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/content/CMakeLists.txt)
  add_subdirectory(content)
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/tools/CMakeLists.txt)
  add_subdirectory(tools)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/Translations.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/Package.cmake)

if(SKID_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
if(SKID_BUILD_BENCH)
  add_subdirectory(bench)
endif()
