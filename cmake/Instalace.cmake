# What `cmake --install` puts where, and the Debian package CPack makes of the
# same rules:
#   bin/                          tastro, tastro-hodnoceni (their own folders)
#   lib[/<arch>]/tastro/          the modules loaded when first used: the charts
#                                 and the dictation player
#   share/tastro/                 the shipped data, read only; the identities'
#                                 histories go to $XDG_DATA_HOME/Tastro instead
#   share/applications/, share/metainfo/, share/icons/hicolor/
#                                 desktop entry, AppStream metainfo, icons
#   share/man/man1/, share/man/cs/man1/, share/doc/tastro/
# The executables find the data through the path from bin/ to share/tastro
# built into them (platform/umisteni.cpp), so any prefix works.

set(TASTRO_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/tastro)
set(TASTRO_DIST ${CMAKE_SOURCE_DIR}/dist)
set(TASTRO_DIST_OUT ${CMAKE_BINARY_DIR}/dist)
# Where the metainfo says its screenshots (screenshots/ of the repository) are published.
set(TASTRO_SCREENSHOT_URL "https://tastro.cz/screenshots" CACHE STRING
    "Web folder that serves the files of screenshots/, for the AppStream metainfo")

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tastro
  PATTERN README.md EXCLUDE
  PATTERN .gitkeep EXCLUDE
  PATTERN .gitattributes EXCLUDE
  PATTERN uzivatele EXCLUDE)

install(FILES ${TASTRO_DIST}/${TASTRO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${TASTRO_DIST}/${TASTRO_APP_ID}.metainfo.xml.in
               ${TASTRO_DIST_OUT}/${TASTRO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${TASTRO_DIST_OUT}/${TASTRO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TASTRO_DIST}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${TASTRO_DIST}/icons/${TASTRO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages (English, and Czech under cs/) and the changelog, compressed as
# Debian wants them; -n keeps the compressed files the same from build to build.
set(TASTRO_GZ)
foreach(page tastro.1 tastro-hodnoceni.1 cs/tastro.1 cs/tastro-hodnoceni.1 changelog)
  if(page STREQUAL changelog)
    set(src ${TASTRO_DIST}/changelog)
  else()
    set(src ${TASTRO_DIST}/man/${page})
  endif()
  set(out ${TASTRO_DIST_OUT}/${page})
  configure_file(${src} ${out} @ONLY)
  add_custom_command(OUTPUT ${out}.gz
    COMMAND gzip -9nkf ${out}
    DEPENDS ${out}
    COMMENT "Compressing ${page}")
  list(APPEND TASTRO_GZ ${out}.gz)
endforeach()
add_custom_target(tastro_dist ALL DEPENDS ${TASTRO_GZ})
install(FILES ${TASTRO_DIST_OUT}/tastro.1.gz ${TASTRO_DIST_OUT}/tastro-hodnoceni.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TASTRO_DIST_OUT}/cs/tastro.1.gz ${TASTRO_DIST_OUT}/cs/tastro-hodnoceni.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man1)
install(FILES ${TASTRO_DIST}/debian/copyright ${TASTRO_DIST_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tastro)

# The Debian package: `cpack -G DEB` in a build folder (scripts/package.sh).
# Library dependencies come from the binaries (dpkg-shlibdeps); the rest are
# what the program loads at run time and no binary names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tastro)
set(CPACK_PACKAGE_VENDOR "The Tastro developers")
set(CPACK_PACKAGE_CONTACT "The Tastro developers <tastro@tastro.cz>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-typing tutor for Czech learners")
set(CPACK_PACKAGE_DESCRIPTION
"Tastro teaches typing with all ten fingers in Czech. The learner copies a
text shown on the screen while the program times the attempt and counts
keystrokes and errors; at the end it gives the Czech exam-style result:
gross keystrokes, errors, net keystrokes, net keystrokes per minute and the
error percentage. Each user identity keeps a history of finished tests.
.
The package also holds tastro-hodnoceni, which scores a text typed elsewhere
as a copying test. The user interface is in Czech.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Fonts: Liberation Mono stands in for Courier New in the text lines, DejaVu is
# the windows' font. Qt's X11/Wayland window plugins are a package of their own.
# The dictation player's module links Qt Multimedia (so libqt6multimedia6 comes
# from its library dependencies), which plays the recordings it cannot play
# from memory through GStreamer and PulseAudio (pulsesink); the sound effects go
# to the PulseAudio client library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-dejavu-core, qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-pulseaudio, libpulse0, qt6-translations-l10n")
# A sound server to play to (either); Qt's own Czech texts for its dialogs are a dependency above.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
