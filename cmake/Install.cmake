# What `cmake --install` puts in place, and the Debian package made from it with `cpack -G DEB`.
include(GNUInstallDirs)

string(TIMESTAMP NUBITO_DEFAULT_RELEASE_DATE "%Y-%m-%d" UTC) # honours SOURCE_DATE_EPOCH
set(NUBITO_RELEASE_DATE "${NUBITO_DEFAULT_RELEASE_DATE}" CACHE STRING
    "Release date written into the AppStream metadata (YYYY-MM-DD)")
option(NUBITO_REGISTER_HANDLER
       "Make an installation into a live system the handler of nubito: links" ON)

set(NUBITO_METAINFO ${CMAKE_BINARY_DIR}/data/app.nubito.Nubito.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/nubito.metainfo.xml.in ${NUBITO_METAINFO} @ONLY)

install(TARGETS nubito RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS nubito-window LIBRARY DESTINATION ${NUBITO_WINDOW_MODULE_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/nubito.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# An installation into the live system names the program by its absolute path: a browser or a
# portal that starts Nubito for a nubito: link may not have the prefix's bin/ (~/.local/bin, for
# one) on its PATH. Packages keep the plain name of the system's own folders.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
    set(entry "${CMAKE_INSTALL_PREFIX}/share/applications/nubito.desktop")
    set(program "${CMAKE_INSTALL_PREFIX}/bin/nubito")
    # The desktop entry's quoting: in double quotes with a backslash before \ " ` and $, every
    # backslash doubled again by the file's own string escapes, and % written as %%.
    if(program MATCHES "[^A-Za-z0-9/._+-]")
      foreach(special "\\" "\"" "`" "$")
        string(REPLACE "${special}" "\\${special}" program "${program}")
      endforeach()
      string(REPLACE "\\" "\\\\" program "${program}")
      set(program "\"${program}\"")
    endif()
    string(REPLACE "%" "%%" program "${program}")
    file(READ "${entry}" text)
    string(REPLACE "\nExec=nubito " "\nExec=${program} " text "${text}")
    file(WRITE "${entry}" "${text}")
  endif()
]])
install(FILES ${NUBITO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/nubito.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/nubito.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# An installation into the live system tells the desktop about the new entry and its link
# scheme. Staged installations (DESTDIR, packaging) leave that to the package manager, whose
# triggers run update-desktop-database and refresh the icon cache.
if(NUBITO_REGISTER_HANDLER)
  install(CODE [[
    if("$ENV{DESTDIR}" STREQUAL "" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
      set(applications "${CMAKE_INSTALL_PREFIX}/share/applications")
      find_program(NUBITO_UPDATE_DESKTOP_DATABASE update-desktop-database)
      if(NUBITO_UPDATE_DESKTOP_DATABASE)
        execute_process(COMMAND "${NUBITO_UPDATE_DESKTOP_DATABASE}" -q "${applications}")
      endif()
      find_program(NUBITO_ICON_CACHE gtk-update-icon-cache)
      if(NUBITO_ICON_CACHE AND EXISTS "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/index.theme")
        execute_process(COMMAND "${NUBITO_ICON_CACHE}" -q -t "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
      endif()
      find_program(NUBITO_XDG_MIME xdg-mime)
      if(NUBITO_XDG_MIME)
        execute_process(COMMAND "${NUBITO_XDG_MIME}" default nubito.desktop x-scheme-handler/nubito
                        RESULT_VARIABLE registered)
        if(NOT registered EQUAL 0)
          message(STATUS "xdg-mime could not make Nubito the handler of nubito: links")
        endif()
      endif()
    endif()
  ]])
endif()

set(CPACK_PACKAGE_NAME nubito)
set(CPACK_PACKAGE_VENDOR "The Nubito developers")
set(CPACK_PACKAGE_CONTACT "The Nubito developers <hello@nubito.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Save and convert video and audio on your computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Nubito saves video and audio from web links with yt-dlp and converts media files that are already on the computer with ffmpeg, keeping one list of downloads and conversions that survives restarts.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${NUBITO_SITE_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${NUBITO_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip) # fast to make; the program is small
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4), libqt6dbus6 (>= 6.4), qt6-qpa-plugins, qt6-wayland, libqt6svg6, libqcoro6core0, libqcoro6network0, libssl3, unzip, ffmpeg")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "yt-dlp, xdg-utils")
find_program(NUBITO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NUBITO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # adds the exact C and C++ library versions
endif()
include(CPack)
