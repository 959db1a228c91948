cmake_minimum_required(VERSION 3.25)
# Shows check_runpaths.cmake refusing what it must: two small programs linked with an
# empty, a relative and an allowed entry, one as RUNPATH and one as the older RPATH.
#   cmake -DCOMPILER=<c++ compiler> -DREADELF=<readelf> -DWORK=<folder> -P refuses.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/main.cpp "int main() { return 0; }\n")
set(programs "")
foreach(dtags enable disable)
    execute_process(COMMAND ${COMPILER} ${WORK}/main.cpp -o ${WORK}/${dtags}
                            "-Wl,-rpath,/usr/lib::lib:\$ORIGIN/../lib" -Wl,--${dtags}-new-dtags
                    COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND programs "${WORK}/${dtags}\n")
endforeach()
file(WRITE ${WORK}/binaries.txt ${programs})
set(LIST ${WORK}/binaries.txt)
include(${CMAKE_CURRENT_LIST_DIR}/check_runpaths.cmake)
