# SPDX-License-Identifier: GPL-3.0-or-later
# Run after a Qt Test program is linked: lists its test functions and their data rows and
# writes one CTest entry for each, NAME/function or NAME/function:row (the argument that runs
# it alone), so that `ctest -j` spreads even one long program over every core. With a LAUNCHER
# and its VARIANTS, each runs once through each: NAME/variant/function, as LAUNCHER variant PROGRAM.
# With WHOLE, the program runs whole as the one entry NAME/all.
#   cmake -D PROGRAM=... -D NAME=... -D OUTPUT=... [-D LAUNCHER=... -D VARIANTS=a,b | -D WHOLE=ON] -P TestEntries.cmake
cmake_minimum_required(VERSION 3.25)

if(WHOLE)
    file(WRITE "${OUTPUT}.new" "add_test([==[${NAME}/all]==] [==[${PROGRAM}]==])\nset(quillery_entries [==[${NAME}/all]==])\n")
    file(RENAME "${OUTPUT}.new" "${OUTPUT}")
    return()
endif()

set(ENV{QT_QPA_PLATFORM} offscreen)
# The listing is not a test run: a sanitizer's leak report at its exit is not ours to judge.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${PROGRAM}" -datatags
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -datatags failed (${status}): ${errors}")
endif()
if(listing MATCHES ";")
    message(FATAL_ERROR "${NAME}: a data row's name holds ';', which a CTest argument cannot")
endif()
string(REPLACE "\n" ";" lines "${listing}")

set(script "")
set(entries "")
# Each line is "Class function" or "Class function row name".
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.*))?$")
        continue()
    endif()
    set(selection "${CMAKE_MATCH_1}")
    if(NOT "${CMAKE_MATCH_3}" STREQUAL "")
        string(APPEND selection ":${CMAKE_MATCH_3}")
    endif()
    if(LAUNCHER)
        string(REPLACE "," ";" variants "${VARIANTS}")
        foreach(variant IN LISTS variants)
            set(entry "${NAME}/${variant}/${selection}")
            string(APPEND script "add_test([==[${entry}]==] [==[${LAUNCHER}]==] ${variant} [==[${PROGRAM}]==] [==[${selection}]==])\n")
            list(APPEND entries "${entry}")
        endforeach()
    else()
        string(APPEND script "add_test([==[${NAME}/${selection}]==] [==[${PROGRAM}]==] [==[${selection}]==])\n")
        list(APPEND entries "${NAME}/${selection}")
    endif()
endforeach()
string(APPEND script "set(quillery_entries [==[${entries}]==])\n")

# Replaced whole, so that CTest never reads half a list.
file(WRITE "${OUTPUT}.new" "${script}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
