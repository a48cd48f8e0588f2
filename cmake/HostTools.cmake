# The generators under tools/ are host programs; the Windows build compiles them with the
# host compiler as a project of their own and runs them to make the artwork and sounds.
include(ExternalProject)
ExternalProject_Add(qdp_host_tools
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools
  BINARY_DIR ${CMAKE_BINARY_DIR}/host-tools
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)
set(QDP_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools/bin CACHE INTERNAL "where the host generators are built")
