# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Read by cpack for each package format: the components that format packs, and
# what its generator needs besides. Everything but the papers is in the default
# component, "Unspecified".
if(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_COMPONENTS_ALL Unspecified rpm-papers)
  # CMake's RPM generator asks "${RPM_EXECUTABLE} --suggests" whether rpm knows
  # weak dependencies, but never sets the variable (CMake 3.25), and so leaves
  # the Suggests tag out.
  find_program(RPM_EXECUTABLE rpm)
else()
  set(CPACK_COMPONENTS_ALL Unspecified debian-papers)
endif()
