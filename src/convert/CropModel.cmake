# The crop dialog's and the progress window's logic without their widgets, so that the dialog
# classes only place controls on it and the tests drive it headless.
if(NOT TARGET qvx_adjust)
  include(${CMAKE_CURRENT_LIST_DIR}/../picture/Adjust.cmake)
endif()
add_library(qvx_cropmodel STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CropDialogModel.cpp ${CMAKE_CURRENT_LIST_DIR}/CropDialogModel.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgressWindowModel.cpp ${CMAKE_CURRENT_LIST_DIR}/ProgressWindowModel.h)
target_include_directories(qvx_cropmodel PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(qvx_cropmodel PUBLIC qvx_adjust Qt6::Gui)
