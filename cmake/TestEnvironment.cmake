# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Every test starts from the same environment, whoever runs it and wherever:
# what a desktop session or a user's shell sets (the desktop's name, its
# displays and bus, extra schema folders, the locale) is cleared or fixed, and
# the home and its folders are the build tree's, never the user's. A script that
# needs one of them sets it itself. Mesa keeps no shader cache either: a warm
# one would make a run depend on the runs before it, and a cold one in a fresh
# home has every program write it out, its exit waiting for the writes.
set(_test_home ${PROJECT_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${_test_home})
set(SKID_TEST_ENVIRONMENT
  "XDG_CURRENT_DESKTOP=unset:" "XDG_SESSION_DESKTOP=unset:" "DESKTOP_SESSION=unset:" "XDG_SESSION_TYPE=unset:"
  "DISPLAY=unset:" "WAYLAND_DISPLAY=unset:" "SWAYSOCK=unset:" "HYPRLAND_INSTANCE_SIGNATURE=unset:"
  "DBUS_SESSION_BUS_ADDRESS=unset:" "XDG_RUNTIME_DIR=unset:" "XDG_CONFIG_DIRS=unset:"
  "GSETTINGS_SCHEMA_DIR=unset:" "GSETTINGS_BACKEND=set:memory" "XDG_DATA_DIRS=set:/usr/local/share:/usr/share"
  "LANG=set:C.UTF-8" "LC_ALL=set:C.UTF-8" "LANGUAGE=unset:" "TZ=set:UTC" "MESA_SHADER_CACHE_DISABLE=set:true"
  "HOME=set:${_test_home}" "XDG_CONFIG_HOME=set:${_test_home}/.config" "XDG_CACHE_HOME=set:${_test_home}/.cache"
  "XDG_DATA_HOME=set:${_test_home}/.local/share")
# skid_discovered_tests_environment(TEST_LIST [NAME=VALUE...]): the environment
# of the tests that gtest_discover_tests lists in the variable TEST_LIST, this
# one's and the values given, set once they are discovered. (Its own PROPERTIES
# would pass a list on as its first item alone.)
function(skid_discovered_tests_environment test_list)
  set(_file ${CMAKE_CURRENT_BINARY_DIR}/${test_list}_environment.cmake)
  file(GENERATE OUTPUT ${_file} CONTENT "if(${test_list})
  set_tests_properties(\${${test_list}} PROPERTIES
    ENVIRONMENT [==[${ARGN}]==]
    ENVIRONMENT_MODIFICATION [==[${SKID_TEST_ENVIRONMENT}]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_file})
endfunction()
