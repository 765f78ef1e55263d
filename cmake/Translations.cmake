# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The catalogues of po/ compiled at build time into <build>/locale/<language>/
# LC_MESSAGES/skidplane.mo, where the programs in the build tree find them, and
# installed under share/locale/ as every desktop program's are. po/update.sh
# brings po/ up to date with the code; skidplane-texts is its reader of the tables.
add_executable(skidplane-texts ${PROJECT_SOURCE_DIR}/src/apps/texts/main.cpp
                               ${PROJECT_SOURCE_DIR}/src/apps/render/render_usage.cpp)
target_link_libraries(skidplane-texts PRIVATE skid_saver_options)
# skidpack's and skidpack-gl's helps are tools/usage_texts.h.
target_include_directories(skidplane-texts PRIVATE ${PROJECT_SOURCE_DIR})

include(GNUInstallDirs)
set(_menu_entry ${PROJECT_SOURCE_DIR}/src/apps/settings/skidplane-settings.desktop)
find_program(SKID_MSGFMT msgfmt)
if(NOT SKID_MSGFMT)
  message(STATUS "msgfmt missing (package gettext): the programs speak English only")
  if(TARGET skidplane-settings)
    install(FILES ${_menu_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  endif()
  return()
endif()

file(GLOB _catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(_compiled)
# The locale folders belong to the system (the filesystem package on RPM
# systems); the packages own only the catalogues in them.
set(SKID_LOCALE_FOLDERS /usr/share/locale)
foreach(_catalogue ${_catalogues})
  get_filename_component(_language ${_catalogue} NAME_WE)
  list(APPEND SKID_LOCALE_FOLDERS /usr/share/locale/${_language} /usr/share/locale/${_language}/LC_MESSAGES)
  set(_folder ${CMAKE_BINARY_DIR}/locale/${_language}/LC_MESSAGES)
  add_custom_command(OUTPUT ${_folder}/skidplane.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_folder}
    COMMAND ${SKID_MSGFMT} --check --check-accelerators=_ -o ${_folder}/skidplane.mo ${_catalogue}
    DEPENDS ${_catalogue}
    COMMENT "Compiling the ${_language} catalogue"
    VERBATIM)
  list(APPEND _compiled ${_folder}/skidplane.mo)
  install(FILES ${_folder}/skidplane.mo DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${_language}/LC_MESSAGES)
endforeach()
# The dialog's menu entry with its name and comment in every language.
if(TARGET skidplane-settings)
  set(_translated_entry ${CMAKE_BINARY_DIR}/applications/skidplane-settings.desktop)
  add_custom_command(OUTPUT ${_translated_entry}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/applications
    COMMAND ${SKID_MSGFMT} --desktop --template=${_menu_entry} -d ${PROJECT_SOURCE_DIR}/po -o ${_translated_entry}
    DEPENDS ${_menu_entry} ${_catalogues} ${PROJECT_SOURCE_DIR}/po/LINGUAS
    COMMENT "Translating the settings dialog's menu entry"
    VERBATIM)
  list(APPEND _compiled ${_translated_entry})
  install(FILES ${_translated_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
add_custom_target(translations ALL DEPENDS ${_compiled})
