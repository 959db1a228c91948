# A Windows build keeps its programs in bin/, beside what they need to run: the Qt
# libraries, the plugins they load, Qt's own translations, and MinGW-w64's runtime. The
# tests run from there under Wine as the shipped program does on Windows.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(RADOVEZU_WINDOWS_RUNTIME ${PROJECT_BINARY_DIR}/bin)

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin} DIRECTORY)

# The Qt libraries the program and its tests link, and the plugins Qt loads at run time
# (the installer ships these; the tests draw offscreen).
set(RADOVEZU_QT_LIBRARIES Core Gui Widgets)
if(TARGET Qt6::Multimedia)
    # The sound module's: Multimedia plays through Windows' own audio, and needs Network.
    list(APPEND RADOVEZU_QT_LIBRARIES Multimedia Network)
endif()
set(RADOVEZU_QT_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll)
foreach(library IN LISTS RADOVEZU_QT_LIBRARIES ITEMS Test)
    file(COPY ${qt_bin}/Qt6${library}.dll DESTINATION ${RADOVEZU_WINDOWS_RUNTIME})
endforeach()
foreach(plugin IN LISTS RADOVEZU_QT_PLUGINS ITEMS platforms/qoffscreen.dll)
    get_filename_component(folder ${plugin} DIRECTORY)
    file(COPY ${qt_prefix}/plugins/${plugin}
         DESTINATION ${RADOVEZU_WINDOWS_RUNTIME}/plugins/${folder})
endforeach()

# MinGW-w64's C++ runtime, found where the compiler finds it.
set(RADOVEZU_MINGW_RUNTIME libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
foreach(library IN LISTS RADOVEZU_MINGW_RUNTIME)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE ${found})
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know ${library}")
    endif()
    file(COPY ${found} DESTINATION ${RADOVEZU_WINDOWS_RUNTIME})
endforeach()

# Qt's own texts in the program's languages, from Debian's qt6-translations-l10n.
foreach(language IN LISTS RADOVEZU_LANGUAGES)
    set(catalogue /usr/share/qt6/translations/qtbase_${language}.qm)
    if(EXISTS ${catalogue})
        file(COPY ${catalogue} DESTINATION ${RADOVEZU_WINDOWS_RUNTIME}/translations)
    endif()
endforeach()

# Qt looks for its plugins and translations beside the program, not where it was built.
file(WRITE ${RADOVEZU_WINDOWS_RUNTIME}/qt.conf
     "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
