# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The layers below the platform adapters, each a folder under src/ and a library
# of its own that links only the layers below it. Every .cpp in a layer's folder
# belongs to its library, so adding a unit means adding a file, not editing the build.
function(skid_add_layer layer)
  file(GLOB _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
  add_library(skid_${layer} STATIC ${_sources})
  target_include_directories(skid_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(below ${ARGN})
    target_link_libraries(skid_${layer} PUBLIC skid_${below})
  endforeach()
endfunction()

# skid_saver: every portable layer of the saver. The layers call OpenGL but do
# not link it: each program picks its GL (OSMesa offscreen, GLX on a desktop,
# opengl32 on Windows), so the symbols resolve there.
# skid_seam is the seam's headers (src/platform/seam/), what the layers may ask
# of the OS, and no library: each program links the port of
# its platform that implements them (skidposix with an adapter on Linux,
# skidwin32 on Windows), so no layer links an OS library.
# tests/scripts/link_check.sh holds the links to this.
macro(skid_add_layers)
  add_library(skid_seam INTERFACE)
  target_include_directories(skid_seam INTERFACE ${PROJECT_SOURCE_DIR}/src)
  skid_add_layer(core seam)
  configure_file(${PROJECT_SOURCE_DIR}/src/core/version.h.in ${PROJECT_BINARY_DIR}/generated/core/version.h @ONLY)
  target_include_directories(skid_core PUBLIC ${PROJECT_BINARY_DIR}/generated)
  skid_add_layer(formats core)
  skid_add_layer(sim formats core)
  skid_add_layer(settings formats core)
  skid_add_layer(render sim settings formats core)
  skid_add_layer(host render settings sim formats core)
  add_library(skid_saver INTERFACE)
  target_link_libraries(skid_saver INTERFACE skid_host)
  # The lock's model, beside the saver and unknown to it: only the lock's own
  # adapter and its tests link it.
  skid_add_layer(lock settings formats core)
endmacro()

function(skid_platform_sources out subdir)
  file(GLOB _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/${subdir}/*.cpp)
  set(${out} ${_sources} PARENT_SCOPE)
endfunction()
