# The portable layers: every .cpp below these folders belongs to the core library,
# so adding a unit means adding a file, not editing the build.
set(SKID_CORE_DIRS behaviour data scene background settings host)
set(SKID_CORE_SOURCES "")
foreach(dir ${SKID_CORE_DIRS})
  file(GLOB _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  list(APPEND SKID_CORE_SOURCES ${_sources})
endforeach()

function(skid_platform_sources out subdir)
  file(GLOB _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/${subdir}/*.cpp)
  set(${out} ${_sources} PARENT_SCOPE)
endfunction()
