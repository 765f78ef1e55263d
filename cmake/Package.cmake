# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Manual pages, the licence and the packages. CPack's DEB and RPM generators
# build the packages straight from the install rules that `cmake --install` uses,
# so the packages and a hand install hold the same files:
#   cmake --build build --target package-deb   ->  build/skidplane_<version>_amd64.deb
#   cmake --build build --target package-rpm   ->  build/skidplane-<version>.x86_64.rpm
include(GNUInstallDirs)
find_program(SKID_GZIP gzip REQUIRED)

install(TARGETS skidplane-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages go compressed, as Debian keeps them; -n leaves the time out so that
# a rebuild gives the same bytes.
set(_manual_pages skidplane.6 skidplane-render.1 skidpack.1 skidpack-gl.1)
if(TARGET skidplane-settings)
  list(APPEND _manual_pages skidplane-settings.1)
endif()
set(_compressed_pages "")
foreach(page ${_manual_pages})
  string(REGEX MATCH "[0-9]$" _section ${page})
  set(_source ${PROJECT_SOURCE_DIR}/man/${page})
  set(_copy ${CMAKE_BINARY_DIR}/man/${page})
  add_custom_command(
    OUTPUT ${_copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${_source} ${_copy}
    COMMAND ${SKID_GZIP} -9nf ${_copy}
    DEPENDS ${_source}
    VERBATIM)
  list(APPEND _compressed_pages ${_copy}.gz)
  install(FILES ${_copy}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${_section})
endforeach()
add_custom_target(manual-pages ALL DEPENDS ${_compressed_pages})

set(SKID_PACKAGE_MAINTAINER "Mirthwerk <skidplane@mirthwerk.example>")

# Each format keeps its papers where its own tools look: Debian its copyright
# file and changelog under doc/, an RPM the licence under licenses/. They go into
# components of their own, and each package takes only its own (below).
set(_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/skidplane)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/rpm-changelog.in ${CMAKE_BINARY_DIR}/packaging/rpm-changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${SKID_GZIP} -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(package-changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${_doc_dir} COMPONENT debian-papers)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/licenses/skidplane
        COMPONENT rpm-papers)

set(_summary "cars drifting over your desktop in 3D, as a screen saver")
set(_description "The picture on your screen becomes a ground plane in 3D, and a fleet of small
jointed cars drives over it, drifts, knocks into each other and leaves fading
skid marks, under a sky, while the camera switches between a view from above
and orbiting, chasing and car-mounted shots.

The package holds the saver (a display mode for XScreenSaver, with its page in
XScreenSaver's settings), its settings dialog, a headless renderer that writes
the saver's frames as PNG files, and skidpack, which builds and checks car
packs.")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skidplane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Mirthwerk)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_CONTACT ${SKID_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${_summary})
# One package of several components, so that each format can leave out the
# other's papers (packaging/cpack_formats.cmake).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack_formats.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# GdkPixbuf decodes WebP pictures through a loader of its own, which no library
# of ours links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS webp-pixbuf-loader)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xscreensaver)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION ${_description})

# rpmbuild finds the libraries the binaries need. Fedora's XScreenSaver looks
# for its hacks in /usr/libexec/xscreensaver too, where the hack link already goes.
set(CPACK_RPM_FILE_NAME skidplane-${PROJECT_VERSION}.${CMAKE_SYSTEM_PROCESSOR}.rpm)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Graphics")
set(CPACK_RPM_PACKAGE_URL "https://skidplane.example.org/")
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_PACKAGE_REQUIRES webp-pixbuf-loader)
set(CPACK_RPM_PACKAGE_SUGGESTS xscreensaver)
set(CPACK_RPM_PACKAGE_SUMMARY "Cars drifting over your desktop in 3D, as a screen saver")
set(CPACK_RPM_PACKAGE_DESCRIPTION ${_description})
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_BINARY_DIR}/packaging/rpm-changelog)
# The packager tag from rpm's macro; no /usr/lib/.build-id links, which the
# Debian package does not have either.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${SKID_PACKAGE_MAINTAINER}
%define _build_id_links none")
# Folders that the system, XScreenSaver or the desktops' savers own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/libexec /usr/libexec/xscreensaver /usr/share/xscreensaver /usr/share/xscreensaver/config
    /usr/share/applications /usr/share/applications/screensavers /usr/share/licenses /usr/share/man /usr/share/man/man1
    /usr/share/man/man6 ${SKID_LOCALE_FOLDERS})
include(CPack)

# CPack packs what is built; the targets build it first.
foreach(_format deb rpm)
  string(TOUPPER ${_format} _generator)
  add_custom_target(package-${_format}
    COMMAND ${CMAKE_CPACK_COMMAND} -G ${_generator} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Building the ${_generator} package"
    VERBATIM)
  foreach(_packaged skidplane skidplane-settings skidplane-preview translations skidplane-render skidpack skidpack-gl default-content manual-pages
          package-changelog)
    if(TARGET ${_packaged})
      add_dependencies(package-${_format} ${_packaged})
    endif()
  endforeach()
endforeach()
