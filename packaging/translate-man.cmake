# Translates the manual page into the languages of i18n/man/po4a.cfg and puts the version in, as
# configure_file does for the English page:
#
#   cmake -DPO4A=po4a -DCONFIG=i18n/man/po4a.cfg -DSOURCE_DIR=ROOT -DOUTPUT_DIR=DIR
#         -DLANGUAGES="cs;sk" -DPROJECT_VERSION=1.72 -P translate-man.cmake
#
# writes DIR/LANGUAGE/destimer-calc.1 for each language. po4a writes a page only when every
# paragraph of the English page has a translation that is not fuzzy (--keep 100), but it says so
# with status 0; a page it did not write stops the build here, so that a paragraph added to or
# changed in the English page never ships untranslated inside a Czech or Slovak one.
foreach(language IN LISTS LANGUAGES)
  file(REMOVE ${OUTPUT_DIR}/${language}/destimer-calc.1.in ${OUTPUT_DIR}/${language}/destimer-calc.1)
endforeach()
file(MAKE_DIRECTORY ${OUTPUT_DIR})
# --no-update: the build only reads the catalogues; updating them is a translator's step.
execute_process(COMMAND ${PO4A} --no-update --keep 100 --srcdir ${SOURCE_DIR}
                        --destdir ${OUTPUT_DIR} ${CONFIG}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "po4a failed (${status})")
endif()
foreach(language IN LISTS LANGUAGES)
  set(page ${OUTPUT_DIR}/${language}/destimer-calc.1)
  if(NOT EXISTS ${page}.in)
    message(FATAL_ERROR "The manual page in '${language}' is not wholly translated: translate "
                        "every paragraph of i18n/man/${language}.po and take away its fuzzy marks")
  endif()
  configure_file(${page}.in ${page} @ONLY)
endforeach()
