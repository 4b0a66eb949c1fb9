# Runs the gallery with each option and checks its status, its output and the files it writes;
# then a table of bad inputs, each of which must give its exit status and one line naming it.
#   cmake -DGALLERY=... -DOUT=... -P GalleryCommandLine.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
# A normal run must print nothing of Qt's, with or without a runtime folder set.
unset(ENV{XDG_RUNTIME_DIR})
string(ASCII 27 esc)

function(run expected_status)
    execute_process(COMMAND ${GALLERY} ${ARGN} RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "oruview-gallery ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text haystack what)
    string(FIND "${haystack}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${what}: \"${text}\" not found in:\n${haystack}")
    endif()
endfunction()

# The pages, and a screenshot of exactly those pages at the size asked.
run(0 --list-pages)
string(STRIP "${out}" names)
if(names STREQUAL "")
    set(pages "")
else()
    string(REPLACE "\n" ";" pages "${names}")
endif()
list(LENGTH pages count)
message("pages: ${count} (${pages})")
run(0 --screenshot ${OUT}/shots --size 320x200)
if(NOT err STREQUAL "")
    message(FATAL_ERROR "a normal run printed on standard error:\n${err}")
endif()
file(GLOB shots RELATIVE ${OUT}/shots ${OUT}/shots/*)
list(LENGTH shots shot_count)
if(NOT shot_count EQUAL count)
    message(FATAL_ERROR "--screenshot wrote ${shots} for the pages ${pages}")
endif()
foreach(page IN LISTS pages)
    if(NOT EXISTS ${OUT}/shots/${page}.png)
        message(FATAL_ERROR "--screenshot wrote no ${page}.png")
    endif()
    file(READ ${OUT}/shots/${page}.png header LIMIT 24 HEX)
    # PNG signature, then the IHDR width and height: 320 (0x140) and 200 (0xc8).
    if(NOT header MATCHES "^89504e470d0a1a0a0000000d4948445200000140000000c8$")
        message(FATAL_ERROR "${page}.png is no 320x200 PNG: ${header}")
    endif()
endforeach()
list(GET pages 0 first)
run(0 --page ${first} --screenshot ${OUT}/one)
file(GLOB one RELATIVE ${OUT}/one ${OUT}/one/*)
if(NOT one STREQUAL "${first}.png")
    message(FATAL_ERROR "--page ${first} --screenshot wrote ${one}")
endif()

# Recording writes a readable record file, which replays cleanly.
run(0 --page ${first} --headless --record ${OUT}/session.record)
file(STRINGS ${OUT}/session.record head LIMIT_COUNT 1)
if(NOT head STREQUAL "OruRecord 1")
    message(FATAL_ERROR "--record wrote no record file: ${head}")
endif()
run(0 --page ${first} --headless --replay ${OUT}/session.record)
# --watch prints the views' JSON transactions: the embedding page's list and tree appear with
# the dialog that holds them.
run(0 --page embedding --headless --watch)
expect("\"action\":\"add\"" "${out}" "--watch")
expect("\"dialogFatherInfo\":{\"OruViewId\"" "${out}" "--watch")
expect("\"text\":\"tree column\"" "${out}" "--watch")
run(0 --help)
expect("--print-geometry" "${out}" "--help")
expect("Exit status:" "${out}" "--help")
expect("drag X1 Y1 X2 Y2" "${out}" "--help")

# Files for the bad cases.
file(MAKE_DIRECTORY ${OUT}/folder ${OUT}/full)
file(WRITE ${OUT}/text.txt "hello\n")
file(WRITE ${OUT}/refused.record
    "OruRecord 1\nlevel \"OruViewRecordLevel\" 1\nboom${esc}[31m\nentry \"OruApplication\" \"N\"\n  int x\nend\n")
file(WRITE ${OUT}/headeronly.record "OruRecord 1\nboom\n")
execute_process(COMMAND printf "click 1 1\\n\\000\\033[31mboom\\n" OUTPUT_FILE ${OUT}/binary.input)
execute_process(COMMAND mkfifo ${OUT}/fifo)
execute_process(COMMAND truncate -s 300M ${OUT}/huge.record)
execute_process(COMMAND truncate -s 17M ${OUT}/huge.input)
# A screenshot that lands on a full device: the write or the close must fail.
file(CREATE_LINK /dev/full ${OUT}/full/${first}.png SYMBOLIC)
set(headless --page ${first} --headless)
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=QT_QPA_PLATFORM ${GALLERY})
set(bad_display ${CMAKE_COMMAND} -E env DISPLAY=:9999 QT_QPA_PLATFORM=xcb ${GALLERY})

# name | status | text the one line must hold | the command's arguments, one per field
set(cases
    "unknown option|2|unknown option \"--frobnicate\"|--frobnicate"
    "escaped option|2|unknown option \"--x\\x1BX\"|--x${esc}X"
    "size overflow|2|--size wants WxH|--size|4294967297x1"
    "size zero|2|--size wants WxH|--size|0x10"
    "size too large|2|--size wants WxH|--size|1x16385"
    "size words|2|--size wants WxH|--size|big"
    "size tail|2|--size wants WxH|--size|10x10x"
    "missing value|2|--page needs a value|--page"
    "record and replay|2|cannot be used together|--record|a|--replay|b"
    "watch screenshot|2|--watch goes with a window or --headless|--watch|--screenshot|${OUT}/w"
    "unknown page|2|no page \"no-such-page\"|--page|no-such-page|--screenshot|${OUT}/none"
    "replay missing|3|No such file or directory|--screenshot|${OUT}/r|--replay|${OUT}/missing.record"
    "replay directory|3|is a directory|--screenshot|${OUT}/r|--replay|${OUT}/folder"
    "replay device|3|is a device or a pipe|--screenshot|${OUT}/r|--replay|/dev/zero"
    "replay fifo|3|is a device or a pipe|--screenshot|${OUT}/r|--replay|${OUT}/fifo"
    "replay oversized|3|is larger than 256 MiB|--screenshot|${OUT}/r|--replay|${OUT}/huge.record"
    "replay no record|3|not a readable record|--screenshot|${OUT}/r|--replay|${OUT}/text.txt"
    "input device|3|is a device or a pipe|--page|${first}|--headless|--input|/dev/zero"
    "input fifo|3|is a device or a pipe|--page|${first}|--headless|--input|${OUT}/fifo"
    "input directory|3|is a directory|--page|${first}|--headless|--input|${OUT}/folder"
    "input oversized|3|is larger than 16 MiB|--page|${first}|--headless|--input|${OUT}/huge.input"
    "input binary|3|line 2: binary bytes|--page|${first}|--headless|--input|${OUT}/binary.input"
    "input unknown step|3|line 1: unknown step \"hello\"|--page|${first}|--headless|--input|${OUT}/text.txt"
    "record directory|3|is a directory|--screenshot|${OUT}/r|--record|${OUT}/folder"
    "record full device|1|cannot be written|--screenshot|${OUT}/r|--record|/dev/full"
    "record missing folder|1|cannot be written|--screenshot|${OUT}/r|--record|${OUT}/no/such/dir/s.record"
    "screenshot full device|1|cannot write|--page|${first}|--screenshot|${OUT}/full"
    "screenshot over a file|1|cannot create the folder|--screenshot|${OUT}/text.txt"
)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(POP_FRONT fields name status text)
    execute_process(COMMAND ${GALLERY} ${fields} RESULT_VARIABLE got
        OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    string(REGEX MATCHALL "\n" newlines "${err}")
    list(LENGTH newlines lines)
    string(FIND "${err}" "${text}" at)
    string(FIND "${err}" "${esc}" raw)
    if(NOT got EQUAL status OR NOT lines EQUAL 1 OR at EQUAL -1 OR NOT raw EQUAL -1)
        message(FATAL_ERROR "${name}: status ${got} (expected ${status}), ${lines} lines on "
            "standard error (expected one holding \"${text}\", control bytes escaped):\n${err}")
    endif()
    message("${name}: ${got} ${err}")
endforeach()

# The windows that cannot open: one line and status 5, not Qt's abort.
foreach(command no_display bad_display)
    execute_process(COMMAND ${${command}} RESULT_VARIABLE got ERROR_VARIABLE err TIMEOUT 60)
    string(REGEX MATCHALL "\n" newlines "${err}")
    list(LENGTH newlines lines)
    if(NOT got EQUAL 5 OR NOT lines EQUAL 1 OR NOT err MATCHES "display")
        message(FATAL_ERROR "${command}: status ${got}, expected 5 and one line:\n${err}")
    endif()
    message("${command}: ${got} ${err}")
endforeach()

# Refused record entries: each reported (escaped), what can be replayed is, then status 4.
foreach(mode "--screenshot;${OUT}/r4" "${headless}")
    run(4 ${mode} --replay ${OUT}/refused.record)
    expect("record line 3: \"entry\" or \"level\" expected, found \"boom\\x1B[31m\"" "${err}" "refused")
    expect("record line 5: a malformed int" "${err}" "refused")
    expect("2 problems in the record; the rest was replayed" "${err}" "refused")
    string(FIND "${err}" "${esc}" raw)
    if(NOT raw EQUAL -1)
        message(FATAL_ERROR "a raw escape byte reached standard error:\n${err}")
    endif()
endforeach()
run(3 ${headless} --replay ${OUT}/headeronly.record)
expect("not a readable record" "${err}" "a header and nothing readable")

# A record that stops being written midway (the file-size limit reached: the write fails, as on a
# full disk) is reported at the end, not lost silently.
execute_process(COMMAND sh -c "trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\"" ${GALLERY} ${headless}
        --input ${INPUT} --record ${OUT}/cut.record
    RESULT_VARIABLE got ERROR_VARIABLE err TIMEOUT 60)
if(NOT got EQUAL 1 OR NOT err MATCHES "the record could not be written completely")
    message(FATAL_ERROR "a record cut short by the file-size limit: status ${got}\n${err}")
endif()

# Standard output that cannot be written is a failure too.
execute_process(COMMAND ${GALLERY} --list-pages RESULT_VARIABLE got OUTPUT_FILE /dev/full
    ERROR_VARIABLE err)
if(NOT got EQUAL 1 OR NOT err MATCHES "cannot write to standard output")
    message(FATAL_ERROR "--list-pages into /dev/full: status ${got}\n${err}")
endif()
