# The installed form (`cmake --install`, the Debian package): the two programs in bin/, what
# ships with them in share/quorvex/ (found there by the program, see src/base/ProgramPaths),
# and what the desktop needs: the menu entry, the icon in every size, the AppStream
# metainfo, the manual pages and the package's documentation.
include(GNUInstallDirs)

install(TARGETS quorvex quorvex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvex)

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${packaging}/quorvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/quorvex.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/icons/quorvex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${packaging}/icons/quorvex-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quorvex.png)
endforeach()

# quorvex-cli's manual page carries the program's own --help text (cmake/ManPage.cmake).
set(generated ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${generated}/quorvex-cli.1
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
    ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:quorvex-cli> -DIN=${packaging}/man/quorvex-cli.1.in
    -DOUT=${generated}/quorvex-cli.1 -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  DEPENDS quorvex-cli ${packaging}/man/quorvex-cli.1.in ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  VERBATIM)

# Manual pages and the changelog are installed compressed, without a time stamp in the
# gzip header, so the package is the same whenever it is built.
set(compressed)
foreach(file ${packaging}/man/quorvex.1 ${generated}/quorvex-cli.1 ${packaging}/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${generated}/${name}.gz
    COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip ${file} ${generated}/${name}.gz
    DEPENDS ${file}
    VERBATIM)
  list(APPEND compressed ${generated}/${name}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${compressed})
install(FILES ${generated}/quorvex.1.gz ${generated}/quorvex-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvex)
install(FILES ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvex)
