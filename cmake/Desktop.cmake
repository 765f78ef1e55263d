# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The desktop programs: the saver on X11 (GLX) and on Wayland (EGL), and the GTK
# settings dialog. Each window system is built wherever its libraries are found,
# and alone when the other is missing or switched off; the saver is one program
# with every window system this build has. They link the system's OpenGL, never
# OSMesa: they draw on a real display.
option(SKID_WITH_X11 "Build the saver for X11 where its libraries are found" ON)
option(SKID_WITH_WAYLAND "Build the saver for Wayland where its libraries are found" ON)

# GL through GLVND's window-system-free libOpenGL where it exists, so that the
# Wayland saver needs no GLX; the X11 adapter adds GLX itself.
add_library(skid_desktop_gl INTERFACE)
if(TARGET OpenGL::OpenGL)
  target_link_libraries(skid_desktop_gl INTERFACE OpenGL::OpenGL PkgConfig::GLU m)
elseif(TARGET OpenGL::GL)
  target_link_libraries(skid_desktop_gl INTERFACE OpenGL::GL PkgConfig::GLU m)
endif()

# The saver's command line and its XScreenSaver set-up, whatever the window system:
# one library for the saver and its tests.
add_library(skid_saver_options STATIC
  ${PROJECT_SOURCE_DIR}/src/apps/skidplane/saver_options.cpp
  ${PROJECT_SOURCE_DIR}/src/apps/skidplane/xscreensaver_programs.cpp
  ${PROJECT_SOURCE_DIR}/src/apps/skidplane/xscreensaver_setup.cpp)
target_include_directories(skid_saver_options PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(skid_saver_options PUBLIC skid_settings skidposix)

# The tests of the desktop code link its window systems, so they are a program
# of their own; each window system adds its tests to it.
if(SKID_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB _desktop_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/desktop/*_test.cpp)
  add_executable(skidplane_desktop_tests ${_desktop_tests})
  target_include_directories(skidplane_desktop_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(skidplane_desktop_tests PRIVATE skid_saver_options GTest::gtest GTest::gtest_main)
  gtest_discover_tests(skidplane_desktop_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit TIMEOUT 60
                       ENVIRONMENT_MODIFICATION "${SKID_TEST_ENVIRONMENT}")
endif()

if(SKID_WITH_X11)
  include(cmake/X11.cmake)
else()
  message(STATUS "SKID_WITH_X11 is off: skidplane without X11")
endif()
if(SKID_WITH_WAYLAND)
  include(cmake/Wayland.cmake)
else()
  message(STATUS "SKID_WITH_WAYLAND is off: skidplane without Wayland")
endif()

if(TARGET skidx11 OR TARGET skidwayland)
  add_executable(skidplane ${PROJECT_SOURCE_DIR}/src/apps/skidplane/main.cpp)
  target_link_libraries(skidplane PRIVATE skid_saver_options)
  if(TARGET skidx11)
    target_sources(skidplane PRIVATE ${PROJECT_SOURCE_DIR}/src/apps/skidplane/run_on_x11.cpp)
    target_compile_definitions(skidplane PRIVATE SKID_WITH_X11)
    target_link_libraries(skidplane PRIVATE skidx11)
  endif()
  if(TARGET skidwayland)
    target_sources(skidplane PRIVATE ${PROJECT_SOURCE_DIR}/src/apps/skidplane/run_on_wayland.cpp
                   ${PROJECT_SOURCE_DIR}/src/apps/skidplane/wayland_start.cpp
                   ${PROJECT_SOURCE_DIR}/src/apps/skidplane/lock_on_wayland.cpp)
    target_compile_definitions(skidplane PRIVATE SKID_WITH_WAYLAND)
    target_link_libraries(skidplane PRIVATE skidwaylandlock)
  endif()
else()
  message(STATUS "Neither X11 nor Wayland: no skidplane saver")
endif()

if(TARGET PkgConfig::GTK3)
  skid_platform_sources(SKID_GTK_SOURCES gtk)
  file(GLOB _app_settings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/apps/settings/*.cpp)
  add_executable(skidplane-settings ${_app_settings} ${SKID_GTK_SOURCES})
  # The dialog needs the settings and the formats below them, never the renderer or GL.
  target_link_libraries(skidplane-settings PRIVATE skid_settings skidposix PkgConfig::GTK3)
  # The dialog's preview pane: the saver drawn offscreen in a process of its own,
  # so that the dialog itself still links no OpenGL. Installed where programs
  # that only other programs run go; the dialog finds it from its own place.
  add_executable(skidplane-preview ${PROJECT_SOURCE_DIR}/src/apps/preview/main.cpp)
  target_link_libraries(skidplane-preview PRIVATE skid_headless)
  include(GNUInstallDirs)
  set(SKID_PREVIEW_DIR ${CMAKE_INSTALL_LIBEXECDIR}/skidplane)
  file(RELATIVE_PATH _bin_to_preview /${CMAKE_INSTALL_BINDIR} /${SKID_PREVIEW_DIR}/skidplane-preview)
  target_compile_definitions(skidplane-settings PRIVATE SKID_PREVIEW_FROM_BIN="${_bin_to_preview}")
else()
  message(STATUS "GTK 3 missing: no skidplane-settings")
endif()

# Installation: the saver in bin/ and, as a link, where XScreenSaver looks for its
# hacks; the link keeps the program finding its share/skidplane data folder and
# its sibling skidplane-settings beside its real file.
include(GNUInstallDirs)
if(TARGET skidplane)
  install(TARGETS skidplane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET skidx11)
  set(SKID_XSCREENSAVER_HACK_DIR ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver
      CACHE STRING "Where XScreenSaver finds its hacks, under the install prefix")
  file(RELATIVE_PATH _hack_to_bin /${SKID_XSCREENSAVER_HACK_DIR} /${CMAKE_INSTALL_BINDIR}/skidplane)
  install(CODE "
    set(_hack_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SKID_XSCREENSAVER_HACK_DIR}\")
    file(MAKE_DIRECTORY \"\${_hack_dir}\")
    file(CREATE_LINK \"${_hack_to_bin}\" \"\${_hack_dir}/skidplane\" SYMBOLIC)
    message(STATUS \"Installing: \${_hack_dir}/skidplane -> ${_hack_to_bin}\")")
  install(FILES ${PROJECT_SOURCE_DIR}/src/apps/skidplane/skidplane.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
  # MATE's and Xfce's savers find their display modes through desktop files.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/screensavers/skidplane.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/screensavers)
endif()
if(TARGET skidplane-settings)
  install(TARGETS skidplane-settings RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS skidplane-preview RUNTIME DESTINATION ${SKID_PREVIEW_DIR})
  # Its menu entry is installed with the catalogues' names for it (Translations.cmake).
endif()
# The default data folder, generated at build time.
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skidplane OPTIONAL)
