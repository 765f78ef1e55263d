# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The desktop programs: the X11/GLX saver and the GTK settings dialog. They link
# the system's libGL (GLX), never OSMesa: they draw on a real display.
if(NOT X11_FOUND OR NOT X11_Xrandr_FOUND OR NOT X11_Xinerama_FOUND OR NOT X11_Xext_FOUND OR NOT TARGET OpenGL::GL)
  message(STATUS "X11, XRandR, Xinerama, Xext or GLX missing: no skidplane desktop programs")
  return()
endif()

add_library(skid_desktop_gl INTERFACE)
target_link_libraries(skid_desktop_gl INTERFACE OpenGL::GL PkgConfig::GLU m)

skid_platform_sources(SKID_X11_SOURCES x11)
add_library(skidx11 STATIC ${SKID_X11_SOURCES})
target_include_directories(skidx11 PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(skidx11 PUBLIC skid_saver skidposix X11::X11 X11::Xext X11::Xrandr X11::Xinerama skid_desktop_gl)

set(SKID_SAVER_OPTIONS ${PROJECT_SOURCE_DIR}/src/apps/skidplane/saver_options.cpp
    ${PROJECT_SOURCE_DIR}/src/apps/skidplane/xscreensaver_programs.cpp
    ${PROJECT_SOURCE_DIR}/src/apps/skidplane/xscreensaver_setup.cpp)
add_executable(skidplane ${PROJECT_SOURCE_DIR}/src/apps/skidplane/main.cpp
               ${PROJECT_SOURCE_DIR}/src/apps/skidplane/run_on_x11.cpp ${SKID_SAVER_OPTIONS})
target_link_libraries(skidplane PRIVATE skidx11)

if(SKID_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # The tests of the desktop code link X11 and GLX, so they are a program of their own.
  file(GLOB _desktop_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/desktop/*_test.cpp)
  add_executable(skidplane_desktop_tests ${_desktop_tests} ${SKID_SAVER_OPTIONS})
  target_include_directories(skidplane_desktop_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(skidplane_desktop_tests PRIVATE skidx11 GTest::gtest GTest::gtest_main)
  gtest_discover_tests(skidplane_desktop_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit TIMEOUT 60)

  # Screenshots and pixel figures for the scripts under tests/scripts and scripts/.
  add_executable(skidplane-xshot ${PROJECT_SOURCE_DIR}/tests/tools/xshot.cpp)
  target_link_libraries(skidplane-xshot PRIVATE skidx11 skidoffscreen)

  # Preloaded by a script test to make the saver's frames never end.
  add_library(skidplane-stall-frames SHARED ${PROJECT_SOURCE_DIR}/tests/tools/stall_frames.cpp)
  set_target_properties(skidplane-stall-frames PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  target_link_libraries(skidplane-stall-frames PRIVATE ${CMAKE_DL_LIBS})
endif()
include(cmake/Wayland.cmake)

if(TARGET PkgConfig::GTK3)
  skid_platform_sources(SKID_GTK_SOURCES gtk)
  file(GLOB _app_settings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/apps/settings/*.cpp)
  add_executable(skidplane-settings ${_app_settings} ${SKID_GTK_SOURCES})
  # The dialog needs the settings and the formats below them, never the renderer or GL.
  target_link_libraries(skidplane-settings PRIVATE skid_settings skidposix PkgConfig::GTK3)
else()
  message(STATUS "GTK 3 missing: no skidplane-settings")
endif()

# Installation: the saver in bin/ and, as a link, where XScreenSaver looks for its
# hacks; the link keeps the program finding its share/skidplane data folder and
# its sibling skidplane-settings beside its real file.
include(GNUInstallDirs)
set(SKID_XSCREENSAVER_HACK_DIR ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver
    CACHE STRING "Where XScreenSaver finds its hacks, under the install prefix")
install(TARGETS skidplane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
file(RELATIVE_PATH _hack_to_bin /${SKID_XSCREENSAVER_HACK_DIR} /${CMAKE_INSTALL_BINDIR}/skidplane)
install(CODE "
  set(_hack_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SKID_XSCREENSAVER_HACK_DIR}\")
  file(MAKE_DIRECTORY \"\${_hack_dir}\")
  file(CREATE_LINK \"${_hack_to_bin}\" \"\${_hack_dir}/skidplane\" SYMBOLIC)
  message(STATUS \"Installing: \${_hack_dir}/skidplane -> ${_hack_to_bin}\")")
install(FILES ${PROJECT_SOURCE_DIR}/src/apps/skidplane/skidplane.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
if(TARGET skidplane-settings)
  install(TARGETS skidplane-settings RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/src/apps/settings/skidplane-settings.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
# The default data folder, generated at build time.
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skidplane OPTIONAL)
