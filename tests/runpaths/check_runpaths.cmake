cmake_minimum_required(VERSION 3.25)
# Reads the run-time search paths of every binary named in a list, one path a line:
#   cmake -DLIST=<file> -DREADELF=<readelf> -P check_runpaths.cmake
# The loader reads an empty entry, or one that starts neither at the root nor at the
# binary's own folder ($ORIGIN), against the folder the program was started from: a
# library lying there would be loaded in place of the real one, and run as whoever
# started the program.
file(STRINGS ${LIST} binaries)
if(NOT binaries)
    message(FATAL_ERROR "${LIST} names no binary")
endif()

set(problems "")
foreach(binary IN LISTS binaries)
    if(NOT EXISTS ${binary})
        list(APPEND problems "${binary}: not built")
        continue()
    endif()
    execute_process(COMMAND ${READELF} -d ${binary} RESULT_VARIABLE failed
                    OUTPUT_VARIABLE dynamic ERROR_VARIABLE errors)
    if(failed)
        list(APPEND problems "${binary}: readelf cannot read it: ${errors}")
        continue()
    endif()
    string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^\n]*\\]" entries "${dynamic}")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "^\\(([A-Z]+)\\).*\\[(.*)\\]$" "\\1" kind "${entry}")
        string(REGEX REPLACE "^\\(([A-Z]+)\\).*\\[(.*)\\]$" "\\2" value "${entry}")
        # foreach over a list keeps its empty elements, at either end too.
        string(REPLACE ":" ";" folders "${value}")
        foreach(folder IN LISTS folders)
            if(folder STREQUAL "")
                list(APPEND problems "${binary}: ${kind} [${value}] has an empty entry")
            elseif(NOT folder MATCHES "^(/|\\$ORIGIN(/|$)|\\$\\{ORIGIN\\}(/|$))")
                list(APPEND problems "${binary}: ${kind} [${value}] has a relative entry: ${folder}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(problems)
    list(REMOVE_DUPLICATES problems)
    list(JOIN problems "\n" report)
    # Unwrapped, one binary and entry a line.
    message("${report}")
    message(FATAL_ERROR "Run-time search paths the loader reads against the working folder")
endif()
list(LENGTH binaries count)
message("${count} binaries search only absolute folders and their own")
