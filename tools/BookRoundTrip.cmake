# SPDX-License-Identifier: MIT
# Builds a book from BOARD into BOOK with BUILDER, then checks it with CHECKER from the same
# board: both must succeed. With HOLE_BOARD, the checker must then find a hole there.
execute_process(COMMAND ${BUILDER} --quiet --board ${BOARD} ${BOOK} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "building the book: status ${status}: ${out}${err}")
endif()
execute_process(COMMAND ${CHECKER} --board ${BOARD} ${BOOK} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^no hole")
    message(FATAL_ERROR "checking the book: status ${status}: ${out}${err}")
endif()
if(DEFINED HOLE_BOARD)
    execute_process(COMMAND ${CHECKER} --board ${HOLE_BOARD} ${BOOK} RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 1 OR NOT out MATCHES "^hole: [.12]+: ")
        message(FATAL_ERROR "a hole should fail the check: status ${status}: ${out}${err}")
    endif()
endif()
file(REMOVE ${BOOK})
