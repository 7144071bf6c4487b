# The Debian package quorvex_<version>_<arch>.deb (scripts/package): CPack's DEB generator
# over the install rules of cmake/Install.cmake. The libraries the programs link are found by
# dpkg-shlibdeps; only what Qt loads at run time is named here.
set(QUORVEX_MAINTAINER "Quorvex developers <quorvex@example.org>" CACHE STRING
  "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUORVEX_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The window's platform plugin and the image plugins for PNG, WebP and TIFF are loaded by Qt
# at run time, and the FFmpeg libraries and libheif by the programs when the first video or HEIF
# picture is opened, so no library dependency names them: their packages by the major versions
# built against.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEX_FFMPEG REQUIRED libavformat libavcodec libswscale libavutil)
set(ffmpeg_packages)
foreach(library avformat avcodec swscale avutil)
  string(REGEX MATCH "^[0-9]+" major "${QUORVEX_FFMPEG_lib${library}_VERSION}")
  list(APPEND ffmpeg_packages "lib${library}${major}")
endforeach()
# The filter library, which HDR video is shown through, is loaded when the first such video is.
pkg_check_modules(QUORVEX_FFMPEG_FILTER REQUIRED libavfilter)
string(REGEX MATCH "^[0-9]+" major "${QUORVEX_FFMPEG_FILTER_VERSION}")
list(APPEND ffmpeg_packages "libavfilter${major}")
list(JOIN ffmpeg_packages ", " ffmpeg_depends)
pkg_check_modules(QUORVEX_HEIF REQUIRED libheif)
string(REGEX MATCH "^[0-9]+" heif_major "${QUORVEX_HEIF_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, ${ffmpeg_depends}, libheif${heif_major}")
# Qt's own dialog texts in the chosen language, and the faces the skins name.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core, fonts-liberation")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prepare pictures, GIFs and videos for phone screens")
# The extended description; CPack puts the summary above it and indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvex converts a list of pictures in one run to the screen size of a
phone, typed in or taken from a catalogue of phone makers and models.
Photographs become JPEG files; each picture is stretched, fitted keeping its
proportions, or scaled and cut keeping a corner, the centre or a part chosen
by hand. Animated GIFs are converted frame by frame, and a video opens a
player in which frames are picked and assembled into a looping animated GIF.

The companion command quorvex-cli runs the same conversion from scripts.")
include(CPack)
