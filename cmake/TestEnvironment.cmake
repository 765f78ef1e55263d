# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Every test starts from the same environment, whoever runs it and wherever:
# what a desktop session or a user's shell sets (the desktop's name, its
# displays and bus, extra schema folders, the locale) is cleared or fixed, and
# the home and its folders are the build tree's, never the user's. A script that
# needs one of them sets it itself.
set(_test_home ${PROJECT_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${_test_home})
set(SKID_TEST_ENVIRONMENT
  "XDG_CURRENT_DESKTOP=unset:" "XDG_SESSION_DESKTOP=unset:" "DESKTOP_SESSION=unset:" "XDG_SESSION_TYPE=unset:"
  "DISPLAY=unset:" "WAYLAND_DISPLAY=unset:" "SWAYSOCK=unset:" "HYPRLAND_INSTANCE_SIGNATURE=unset:"
  "DBUS_SESSION_BUS_ADDRESS=unset:" "XDG_RUNTIME_DIR=unset:" "XDG_CONFIG_DIRS=unset:"
  "GSETTINGS_SCHEMA_DIR=unset:" "GSETTINGS_BACKEND=set:memory" "XDG_DATA_DIRS=set:/usr/local/share:/usr/share"
  "LANG=set:C.UTF-8" "LC_ALL=set:C.UTF-8" "LANGUAGE=unset:" "TZ=set:UTC"
  "HOME=set:${_test_home}" "XDG_CONFIG_HOME=set:${_test_home}/.config" "XDG_CACHE_HOME=set:${_test_home}/.cache"
  "XDG_DATA_HOME=set:${_test_home}/.local/share")
