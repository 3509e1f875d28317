# Every text destimer-calc writes for people has its entry in a catalogue of i18n/: xgettext finds
# the texts where cli/ writes them (Message, MessageText, InChosenLanguage, UsageError; see
# cli/message.h), and msgcmp fails on any of them that CATALOGUE has no translation for, an entry
# that is empty or fuzzy included.
#
#   cmake -DXGETTEXT=xgettext -DMSGCMP=msgcmp -DSOURCE_DIR=ROOT -DCATALOGUE=i18n/cs.po
#         -DTEMPLATE=messages.pot -P check-messages.cmake
file(GLOB sources ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/cli/*.h)
execute_process(
  COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword --keyword=Message:1
          --keyword=MessageText:1 --keyword=InChosenLanguage:1 --keyword=UsageError:2
          -o ${TEMPLATE} ${sources}
  RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed (${status}):\n${report}")
endif()
file(STRINGS ${TEMPLATE} found REGEX "^msgid ")
list(LENGTH found count)
if(count LESS 50)
  message(FATAL_ERROR "xgettext found ${count} texts in cli/, too few: are they still marked?")
endif()
execute_process(COMMAND ${MSGCMP} --no-fuzzy-matching ${CATALOGUE} ${TEMPLATE}
                RESULT_VARIABLE status ERROR_VARIABLE report)
string(REGEX REPLACE "[^\n]*warning: this message is not used\n" "" report "${report}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Texts of destimer-calc without a translation in ${CATALOGUE} "
                      "(${TEMPLATE} has them):\n${report}")
endif()
