# The installed package as a user meets it, in three steps (cmake -DSTEP=... -P CheckInstall.cmake):
#   prefix   copies the sources to WORK_DIR/src, builds and installs them into WORK_DIR/prefix, then
#            moves the prefix to WORK_DIR/moved and deletes the copy and its build, so that
#            nothing of them can be found any more
#   example  builds examples/embed against the moved prefix and runs it
#   probe    builds tests/install/probe (it links only OruView::OruHostQt) and runs it
set(moved ${WORK_DIR}/moved)
# Nothing from the calling environment may point the library at its resources.
unset(ENV{OruInstallPath})
unset(ENV{ORU_SETTINGS_DIR})
unset(ENV{OruGraphicPath})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
    endif()
    message("${out}")
    set(out "${out}" PARENT_SCOPE)
endfunction()

# Configures, builds and runs the project in source against the moved prefix; the program's output
# must name the moved prefix's resources.
function(build_and_run source name program)
    set(build ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${build})
    run(${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${moved})
    run(${CMAKE_COMMAND} --build ${build})
    run(${build}/${program})
    string(FIND "${out}" "resources: ${moved}/share/OruView/resources" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${program} did not take the moved prefix's resources:\n${out}")
    endif()
endfunction()

if(STEP STREQUAL "prefix")
    file(REMOVE_RECURSE ${WORK_DIR})
    set(copy ${WORK_DIR}/src)
    foreach(item CMakeLists.txt cmake OruHost OruView resources tools)
        file(COPY ${SOURCE_DIR}/${item} DESTINATION ${copy})
    endforeach()
    # Only the package is under test (the libraries, their headers, resources and package files):
    # no programs, no optimisation and a unity build, so that it builds fastest.
    run(${CMAKE_COMMAND} -S ${copy} -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_BUILD_TYPE=
        -DORU_BUILD_TESTS=OFF -DORU_BUILD_BENCH=OFF -DORU_BUILD_APPS=OFF -DORU_BUILD_QT=${BUILD_QT}
        -DORU_UNITY_BUILD=ALL -DCMAKE_CXX_FLAGS=-g0)
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    if(cores GREATER 4)
        set(cores 4)
    endif()
    run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --parallel ${cores})
    run(${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${WORK_DIR}/prefix)
    file(RENAME ${WORK_DIR}/prefix ${moved})
    # The copy and its build go away entirely: the moved prefix must stand on its own.
    file(REMOVE_RECURSE ${copy} ${WORK_DIR}/build)
elseif(STEP STREQUAL "example")
    build_and_run(${SOURCE_DIR}/examples/embed embed embed-example)
elseif(STEP STREQUAL "probe")
    build_and_run(${SOURCE_DIR}/tests/install/probe probe oru-qt-probe)
else()
    message(FATAL_ERROR "STEP must be prefix, example or probe, not \"${STEP}\"")
endif()
