# Code that differs between systems stands in pairs beside a neutral header, as Qt's own
# does: Name_unix.cpp for Linux and every other POSIX system, Name_win.cpp for Windows.
# radovezu_system_sources(target Name...) adds the one of each pair that this build is for.
function(radovezu_system_sources target)
    if(WIN32)
        set(suffix win)
    else()
        set(suffix unix)
    endif()
    foreach(name IN LISTS ARGN)
        target_sources(${target} PRIVATE ${name}_${suffix}.cpp)
    endforeach()
endfunction()
