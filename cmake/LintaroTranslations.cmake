# The window's languages. translations/lintaro_<lang>.ts live in the
# repository; lrelease compiles them at build time into .qm catalogues, which
# the gui library embeds under :/i18n. The target lintaro_lupdate refreshes
# the .ts files from the sources (docs/translations.md).

set(LINTARO_LANGUAGES de fr it es)
set(LINTARO_TS_FILES "")
foreach(lang ${LINTARO_LANGUAGES})
  list(APPEND LINTARO_TS_FILES "${PROJECT_SOURCE_DIR}/translations/lintaro_${lang}.ts")
endforeach()

# The tools run on the build machine, also when cross-building for Windows.
set(LINTARO_QT_HOST_BINS /usr/lib/qt6/bin)
if(QT_HOST_PATH)
  list(PREPEND LINTARO_QT_HOST_BINS "${QT_HOST_PATH}/lib/qt6/bin")
endif()
find_program(LINTARO_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${LINTARO_QT_HOST_BINS} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(LINTARO_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${LINTARO_QT_HOST_BINS} NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# lupdate reads all of src/: tr() in the windows, and TRANSLATABLE (see
# log/translatable.h) in the libraries below them. No line numbers in the
# .ts files, so that moving code does not touch them.
set(LINTARO_LUPDATE_OPTIONS
  -locations none -no-obsolete -source-language en -extensions cpp,h
  -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE)
add_custom_target(lintaro_lupdate
  COMMAND "${LINTARO_LUPDATE}" ${LINTARO_LUPDATE_OPTIONS} src -ts ${LINTARO_TS_FILES}
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Refreshing translations/*.ts from the sources"
  VERBATIM)

# lintaro_embed_translations(<target>): compiles the .ts files and embeds
# the catalogues in <target> as :/i18n/lintaro_<lang>.qm.
function(lintaro_embed_translations target)
  set(qm_dir "${CMAKE_CURRENT_BINARY_DIR}/i18n")
  set(qm_files "")
  foreach(lang ${LINTARO_LANGUAGES})
    set(ts "${PROJECT_SOURCE_DIR}/translations/lintaro_${lang}.ts")
    set(qm "${qm_dir}/lintaro_${lang}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${qm_dir}"
      COMMAND "${LINTARO_LRELEASE}" -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}"
      COMMENT "Compiling the ${lang} catalogue"
      VERBATIM)
    list(APPEND qm_files "${qm}")
  endforeach()
  qt_add_resources(${target} lintaro_translations PREFIX /i18n BASE "${qm_dir}" FILES ${qm_files})
endfunction()
