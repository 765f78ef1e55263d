# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The saver on X11: GLX, XRandR and Xinerama for the monitors, MIT-SHM to read the
# screen. Returns quietly where any of them is missing.
find_package(X11)
if(NOT X11_FOUND OR NOT X11_Xrandr_FOUND OR NOT X11_Xinerama_FOUND OR NOT X11_Xext_FOUND OR NOT TARGET OpenGL::GL)
  message(STATUS "X11, XRandR, Xinerama, Xext or GLX missing: skidplane without X11")
  return()
endif()

skid_platform_sources(SKID_X11_SOURCES x11)
add_library(skidx11 STATIC ${SKID_X11_SOURCES})
target_include_directories(skidx11 PUBLIC ${PROJECT_SOURCE_DIR}/src)
if(TARGET OpenGL::GLX)
  set(_glx OpenGL::GLX)
else()
  set(_glx OpenGL::GL)
endif()
target_link_libraries(skidx11 PUBLIC skid_saver skidposix X11::X11 X11::Xext X11::Xrandr X11::Xinerama
                      ${_glx} skid_desktop_gl)

if(TARGET skidplane_desktop_tests)
  # Screenshots and pixel figures for the scripts under tests/scripts and scripts/.
  add_executable(skidplane-xshot ${PROJECT_SOURCE_DIR}/tests/tools/xshot.cpp)
  target_link_libraries(skidplane-xshot PRIVATE skidx11 skidoffscreen)

  # Preloaded by a script test to make the saver's frames never end.
  add_library(skidplane-stall-frames SHARED ${PROJECT_SOURCE_DIR}/tests/tools/stall_frames.cpp)
  set_target_properties(skidplane-stall-frames PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  target_link_libraries(skidplane-stall-frames PRIVATE ${CMAKE_DL_LIBS})
endif()
