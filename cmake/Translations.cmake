# The interface's translations: every translations/nubito_<language>.ts becomes a .qm beside the
# built program (build/translations) and is installed into share/nubito/translations, where the
# program looks for the desktop's language at start. A new language needs only its .ts file.
include(GNUInstallDirs)

find_program(NUBITO_LRELEASE NAMES lrelease lrelease-qt6
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}"
        /usr/lib/qt6/bin /usr/lib/qt6/libexec)
find_program(NUBITO_LUPDATE NAMES lupdate lupdate-qt6
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}"
        /usr/lib/qt6/bin /usr/lib/qt6/libexec)
if(NOT NUBITO_LRELEASE)
  message(FATAL_ERROR "lrelease was not found: install the package qt6-l10n-tools (scripts/setup.sh does)")
endif()

set(NUBITO_TRANSLATIONS_BUILD_DIR ${CMAKE_BINARY_DIR}/translations)
set(NUBITO_TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/nubito/translations)
# The installed program finds them relative to itself, so a moved prefix keeps its translations.
file(RELATIVE_PATH NUBITO_TRANSLATIONS_FROM_BINARY /${CMAKE_INSTALL_BINDIR} /${NUBITO_TRANSLATIONS_INSTALL_DIR})
# The window module likewise, in lib/nubito of the prefix.
set(NUBITO_WINDOW_MODULE_INSTALL_DIR lib/nubito)
file(RELATIVE_PATH NUBITO_WINDOW_MODULE_FROM_BINARY /${CMAKE_INSTALL_BINDIR} /${NUBITO_WINDOW_MODULE_INSTALL_DIR})
file(GLOB NUBITO_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/nubito_*.ts)
set(NUBITO_QM_FILES)
foreach(ts IN LISTS NUBITO_TS_FILES)
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${NUBITO_TRANSLATIONS_BUILD_DIR}/${name}.qm)
  # Unfinished texts stay out: a user sees English rather than a draft.
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NUBITO_TRANSLATIONS_BUILD_DIR}
    COMMAND ${NUBITO_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Building ${name}.qm"
    VERBATIM)
  list(APPEND NUBITO_QM_FILES ${qm})
endforeach()
add_custom_target(nubito_translations ALL DEPENDS ${NUBITO_QM_FILES})
install(FILES ${NUBITO_QM_FILES} DESTINATION ${NUBITO_TRANSLATIONS_INSTALL_DIR})
