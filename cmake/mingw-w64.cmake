# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Cross-building the Windows saver on Debian with MinGW-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The posix flavour of the compiler brings std::thread and std::mutex; everything
# is linked statically, so the saver needs no DLL beyond the system's.
set(CMAKE_SYSTEM_NAME Windows)
# What users run is the optimised build unless a configuration is asked for.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "The configuration to build")
endif()
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SKID_MINGW_TRIPLE x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${SKID_MINGW_TRIPLE}-gcc-posix ${SKID_MINGW_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${SKID_MINGW_TRIPLE}-g++-posix ${SKID_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${SKID_MINGW_TRIPLE}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${SKID_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built for Windows run on this machine under Wine, when it is there.
find_program(SKID_WINE NAMES wine64 wine)
if(SKID_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SKID_WINE})
endif()
