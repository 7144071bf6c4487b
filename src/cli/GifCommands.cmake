# The GIF commands of quorvex-cli, as a library the command-line program links:
#   include(${CMAKE_SOURCE_DIR}/src/cli/GifCommands.cmake)
add_library(qvx_cli_gif STATIC
  ${CMAKE_CURRENT_LIST_DIR}/GifCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GifCommands.h)
target_link_libraries(qvx_cli_gif PUBLIC qvx_gif)
