# SPDX-License-Identifier: MIT
# Runs TOOL with ARGS; checks its exit status against STATUS and, when EXPECTED names a
# file, its output against that file, when MATCH is a regular expression, its output against
# that; with STATUS other than 0 it wants a message on stderr.
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr: ${err}")
endif()
if(NOT STATUS EQUAL 0 AND err STREQUAL "")
    message(FATAL_ERROR "no message on stderr")
endif()
if(DEFINED EXPECTED)
    file(READ ${EXPECTED} expected)
    if(NOT out STREQUAL expected)
        message(FATAL_ERROR "output differs:\n${out}\nexpected:\n${expected}")
    endif()
endif()
if(DEFINED MATCH AND NOT out MATCHES "${MATCH}")
    message(FATAL_ERROR "output \"${out}\" does not match \"${MATCH}\"")
endif()
