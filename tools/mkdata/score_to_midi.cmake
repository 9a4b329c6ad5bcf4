# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DABC2MIDI=... -DSCORE=... -DMIDI=... -P score_to_midi.cmake
# abc2midi writes a file even from a score with faults and exits with 0, so
# any error or warning it prints (a bar too long or too short, a chord not
# closed) fails the build here and leaves no file behind.
execute_process(COMMAND ${ABC2MIDI} ${SCORE} -o ${MIDI}
  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE complained)
if(NOT result EQUAL 0 OR said MATCHES "Error|Warning" OR complained MATCHES "Error|Warning")
  file(REMOVE ${MIDI})
  message(FATAL_ERROR "${SCORE}:\n${said}${complained}")
endif()
