# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The setup script's inputs that come from the build, written into OUTPUT_DIR:
#   data_files.nsh  every file of DATA_DIR as a call of the macro given to
#                   SKID_DATA_FILES, so that the setup and the uninstaller
#                   handle exactly the same files
#   readme.txt      README (installer/readme.txt, about the saver on Windows) for
#                   the readme page
#   licence.txt     LICENSE, the repository's own, for the licence page
# Run with cmake -DDATA_DIR=... -DREADME=... -DLICENSE=... -DOUTPUT_DIR=... -P installer_inputs.cmake

file(GLOB _files RELATIVE ${DATA_DIR} ${DATA_DIR}/*)
list(SORT _files)
set(_list "!macro SKID_DATA_FILES ACTION\n")
foreach(_file ${_files})
  if(IS_DIRECTORY ${DATA_DIR}/${_file})
    message(FATAL_ERROR "The data folder holds a folder (${_file}); the setup installs files only")
  endif()
  string(APPEND _list "  !insertmacro \${ACTION} \"${_file}\"\n")
endforeach()
string(APPEND _list "!macroend\n")
file(WRITE ${OUTPUT_DIR}/data_files.nsh "${_list}")

# The rich edit box of the pages wants Windows line ends.
function(write_with_windows_line_ends path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${path} "${text}")
endfunction()
file(READ ${README} _readme)
write_with_windows_line_ends(${OUTPUT_DIR}/readme.txt "${_readme}")

file(READ ${LICENSE} _licence)
write_with_windows_line_ends(${OUTPUT_DIR}/licence.txt "${_licence}")
