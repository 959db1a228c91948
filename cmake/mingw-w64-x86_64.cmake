# Cross-compiles for 64-bit Windows with Debian's MinGW-w64. The posix-thread flavour of the
# compilers is the one that has std::thread and std::mutex, which Qt and the program use.
# Used for the one-time build of Qt (scripts/windows), for the program itself, and for
# the quick check of the model alone: cmake -S model -B build-mingw --toolchain <this file>.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
set(CMAKE_AR ${MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and packages come from the MinGW sysroot and from the prefixes given in
# CMAKE_PREFIX_PATH (the cross-built Qt), never from the build machine's /usr; programs that
# run during the build (moc, rcc, uic, lrelease) are the build machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
