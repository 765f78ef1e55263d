# Read by cpack for each package format: the components that format packs.
# Everything but the papers is in the default component, "Unspecified".
if(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_COMPONENTS_ALL Unspecified rpm-papers)
else()
  set(CPACK_COMPONENTS_ALL Unspecified debian-papers)
endif()
