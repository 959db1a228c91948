# A Windows build keeps its programs in bin/, beside what they need to run: the Qt
# libraries, the plugins Qt loads, Qt's own translations, and MinGW-w64's runtime. The
# tests run from there under Wine as the shipped program does on Windows. All of it is
# copied when the programs are built, and only what they import or load.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(RADOVEZU_WINDOWS_RUNTIME ${PROJECT_BINARY_DIR}/bin)
set(RADOVEZU_RUNTIME_STAMP ${PROJECT_BINARY_DIR}/windows-runtime.stamp)

# The plugins Qt loads by name, which no program imports: the program's window system and
# style, which the installers ship, and the tests' offscreen window system. Where each lands
# under bin/, as Qt's plugin folders name it (plugins/platforms/qwindows.dll).
set(RADOVEZU_SHIPPED_QT_PLUGINS)
set(qtPluginCopies)
foreach(plugin Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin
               Qt6::QOffscreenIntegrationPlugin)
    get_target_property(type ${plugin} QT_PLUGIN_TYPE)
    get_target_property(location ${plugin} IMPORTED_LOCATION_RELEASE)
    get_filename_component(name ${location} NAME)
    set(copy plugins/${type}/${name})
    if(NOT plugin STREQUAL Qt6::QOffscreenIntegrationPlugin)
        list(APPEND RADOVEZU_SHIPPED_QT_PLUGINS ${copy})
    endif()
    add_custom_command(OUTPUT ${RADOVEZU_WINDOWS_RUNTIME}/${copy}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${location}
                               ${RADOVEZU_WINDOWS_RUNTIME}/${copy}
                       DEPENDS ${location} VERBATIM)
    list(APPEND qtPluginCopies ${RADOVEZU_WINDOWS_RUNTIME}/${copy})
endforeach()

# Qt's own texts in the program's languages, from Debian's qt6-translations-l10n.
set(qtCatalogueCopies)
foreach(language IN LISTS RADOVEZU_LANGUAGES)
    set(catalogue ${QT_HOST_PATH}/share/qt6/translations/qtbase_${language}.qm)
    if(EXISTS ${catalogue})
        set(copy ${RADOVEZU_WINDOWS_RUNTIME}/translations/qtbase_${language}.qm)
        add_custom_command(OUTPUT ${copy}
                           COMMAND ${CMAKE_COMMAND} -E copy_if_different ${catalogue} ${copy}
                           DEPENDS ${catalogue} VERBATIM)
        list(APPEND qtCatalogueCopies ${copy})
    endif()
endforeach()

# Qt looks for its plugins and translations beside the program, not where it was built.
file(CONFIGURE OUTPUT ${RADOVEZU_WINDOWS_RUNTIME}/qt.conf
     CONTENT "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")

# The DLLs the build's programs import come from Qt's folder and the compiler's own (its
# C++ runtime).
get_target_property(qtCore Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qtBin ${qtCore} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-search-dirs
                OUTPUT_VARIABLE searchDirs COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "libraries: =([^\n]*)" compilerLibraries "${searchDirs}")
set(RADOVEZU_IMPORT_FOLDERS "${qtBin}:${CMAKE_MATCH_1}")

# The program, its sound module, every test and tool, and the plugins: each executable and
# library the project defines, gathered from every folder once all are defined.
function(radovezu_binaries directory out)
    set(binaries)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            list(APPEND binaries ${target})
        endif()
    endforeach()
    get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        radovezu_binaries(${folder} more)
        list(APPEND binaries ${more})
    endforeach()
    set(${out} ${binaries} PARENT_SCOPE)
endfunction()

# radovezu_windows_runtime(): after every target is defined, copies into bin/ what the
# linked programs import, each time one of them is linked anew.
function(radovezu_windows_runtime)
    radovezu_binaries(${PROJECT_SOURCE_DIR} binaries)
    list(TRANSFORM binaries REPLACE "^(.+)$" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE files)
    set(copyImports ${PROJECT_SOURCE_DIR}/packaging/windows/copy-imports.sh)
    add_custom_command(OUTPUT ${RADOVEZU_RUNTIME_STAMP}
                       COMMAND bash ${copyImports} ${RADOVEZU_WINDOWS_RUNTIME}
                               ${RADOVEZU_IMPORT_FOLDERS} ${files} ${qtPluginCopies}
                       COMMAND ${CMAKE_COMMAND} -E touch ${RADOVEZU_RUNTIME_STAMP}
                       DEPENDS ${binaries} ${qtPluginCopies} ${copyImports}
                       COMMENT "Copying the DLLs the programs import into bin/"
                       VERBATIM)
    add_custom_target(windows_runtime ALL
                      DEPENDS ${RADOVEZU_RUNTIME_STAMP} ${qtCatalogueCopies})
endfunction()
