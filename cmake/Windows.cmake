# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The Windows saver, cross-built with MinGW-w64 (see cmake/mingw-w64.cmake):
# skidplane.scr from the portable layers, the Win32 side of the seam and the
# resources, linked statically so that it needs no DLL beyond the system's.
enable_language(RC)

add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_link_options(-static)

skid_add_layers()

# An object library: the screen-saver entry points are plain functions that the
# saver's WinMain calls, and every object lands in each program that uses them.
skid_platform_sources(SKID_WIN32_SOURCES win32)
add_library(skidwin32 OBJECT ${SKID_WIN32_SOURCES})
target_include_directories(skidwin32 PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(skidwin32 PUBLIC skid_saver
  opengl32 glu32 gdi32 ole32 oleaut32 uuid comctl32 shell32 winmm advapi32 user32)

set(SKID_RESOURCE_SCRIPT ${PROJECT_SOURCE_DIR}/resources/skidplane.rc)
# windres reads these through the script; the build would not see them change.
file(GLOB _resource_inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/skidplane.ico
     ${PROJECT_SOURCE_DIR}/resources/skidplane.manifest ${PROJECT_SOURCE_DIR}/resources/bitmaps/*.bmp)
set_source_files_properties(${SKID_RESOURCE_SCRIPT} PROPERTIES OBJECT_DEPENDS "${_resource_inputs}")

add_executable(skidplane WIN32 ${SKID_RESOURCE_SCRIPT})
target_link_libraries(skidplane PRIVATE skidwin32)
set_target_properties(skidplane PROPERTIES SUFFIX ".scr")

# The Win32 services checked under Wine: registry, pictures, resources.
file(GLOB _win32_checks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/win32/*.cpp)
if(_win32_checks)
  add_executable(skidplane-win32-check ${_win32_checks} ${SKID_RESOURCE_SCRIPT})
  target_link_libraries(skidplane-win32-check PRIVATE skidwin32 version)
  target_include_directories(skidplane-win32-check PRIVATE ${PROJECT_SOURCE_DIR}/resources)
endif()

# The zip users download: the folder "Skidplane" with the saver and the data
# files beside it, to unpack into "C:\Program Files\Mirthwerk" where the saver
# looks for its data by default.
# The data folder is made by the native content generator; give its path here.
set(SKID_DATA_DIR "" CACHE PATH "The data folder to ship beside skidplane.scr")
if(SKID_DATA_DIR)
  # What users get carries no symbols, whatever the build's configuration: the
  # saver is a tenth of its size without them.
  set(_shipped_saver ${CMAKE_BINARY_DIR}/shipped/skidplane.scr)
  add_custom_command(OUTPUT ${_shipped_saver}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/shipped
    COMMAND ${CMAKE_STRIP} --strip-all -o ${_shipped_saver} $<TARGET_FILE:skidplane>
    DEPENDS skidplane
    COMMENT "Stripping skidplane.scr for the zip and the setup"
    VERBATIM)
  add_custom_target(windows-shipped-saver DEPENDS ${_shipped_saver})

  set(_package ${CMAKE_BINARY_DIR}/package)
  add_custom_target(windows-zip
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_package}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_package}/Skidplane
    COMMAND ${CMAKE_COMMAND} -E copy ${_shipped_saver} ${_package}/Skidplane/
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${SKID_DATA_DIR} ${_package}/Skidplane
    COMMAND ${CMAKE_COMMAND} -E chdir ${_package} ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/skidplane-windows.zip --format=zip Skidplane
    DEPENDS windows-shipped-saver
    COMMENT "Packing skidplane-windows.zip"
    VERBATIM)

  # The setup program: makensis (Debian's nsis) builds it from installer/.
  find_program(SKID_MAKENSIS makensis)
  if(SKID_MAKENSIS)
    set(_inputs ${CMAKE_BINARY_DIR}/installer)
    add_custom_target(windows-installer
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_inputs}
      COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${SKID_DATA_DIR} -DREADME=${PROJECT_SOURCE_DIR}/installer/readme.txt
              -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
              -DOUTPUT_DIR=${_inputs} -P ${PROJECT_SOURCE_DIR}/installer/installer_inputs.cmake
      COMMAND ${SKID_MAKENSIS} -V2 -NOCD
              -DVERSION=${PROJECT_VERSION} -DSAVER=${_shipped_saver} -DDATA_DIR=${SKID_DATA_DIR}
              -DINPUTS_DIR=${_inputs} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
              -DOUTFILE=${CMAKE_BINARY_DIR}/skidplane-setup.exe
              ${PROJECT_SOURCE_DIR}/installer/skidplane-setup.nsi
      DEPENDS windows-shipped-saver
      COMMENT "Building skidplane-setup.exe"
      VERBATIM)
  endif()
endif()
