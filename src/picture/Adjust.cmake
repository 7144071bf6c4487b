# Quarter turns and brightness: the whole-picture adjustments of the crop step, a library of
# their own so that the crop dialog's logic and the benchmarks need nothing else of picture/.
add_library(qvx_adjust STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QuarterTurns.cpp ${CMAKE_CURRENT_LIST_DIR}/QuarterTurns.h
  ${CMAKE_CURRENT_LIST_DIR}/Brightness.cpp ${CMAKE_CURRENT_LIST_DIR}/Brightness.h)
target_include_directories(qvx_adjust PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(qvx_adjust PUBLIC Qt6::Gui)
