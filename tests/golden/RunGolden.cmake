# One golden test: the gallery's headless screenshot of PAGE compared with EXPECTED.
#   cmake -DGALLERY=... -DCOMPARE=... -DPAGE=... -DEXPECTED=... -DOUT=... -P RunGolden.cmake
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GALLERY} --page ${PAGE} --screenshot ${OUT}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the gallery could not make the screenshot of ${PAGE} (status ${status}):\n${out}${err}")
endif()
execute_process(COMMAND ${COMPARE} ${EXPECTED} ${OUT}/${PAGE}.png --diff ${OUT}/${PAGE}-diff.png
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "golden screenshot of ${PAGE} differs")
endif()
