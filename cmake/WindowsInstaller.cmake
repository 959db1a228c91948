# The program's icon and version in the executable, and the installers made from what bin/
# holds: one with NSIS (makensis) for a user or a machine, and an MSI package (Debian's
# wixl) for deployment by a school's IT, both of one folder of shipped files, with the
# maker's name and copyright the build gives the program. The icon is made from the
# program's own PNG with icotool (Debian package icoutils).
set(RADOVEZU_ICO ${PROJECT_BINARY_DIR}/radovezu.ico)
add_custom_command(OUTPUT ${RADOVEZU_ICO}
                   COMMAND icotool -c -o ${RADOVEZU_ICO} ${PROJECT_SOURCE_DIR}/shell/icons/radovezu.png
                   DEPENDS ${PROJECT_SOURCE_DIR}/shell/icons/radovezu.png)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/radovezu.rc.in
               ${PROJECT_BINARY_DIR}/radovezu.rc @ONLY)
add_custom_target(radovezu_icon DEPENDS ${RADOVEZU_ICO})
target_sources(radovezu PRIVATE ${PROJECT_BINARY_DIR}/radovezu.rc)
add_dependencies(radovezu radovezu_icon)

set(RADOVEZU_INSTALLER ${PROJECT_BINARY_DIR}/radovezu-${PROJECT_VERSION}-setup.exe)
set(RADOVEZU_MSI ${PROJECT_BINARY_DIR}/radovezu-${PROJECT_VERSION}.msi)
set(RADOVEZU_MSI_SOURCE ${PROJECT_SOURCE_DIR}/packaging/windows/radovezu.wxs)
# What both installers ship, kept for the installer test's newer package.
set(RADOVEZU_SHIPPED ${PROJECT_BINARY_DIR}/shipped)
# The program, the sound module it loads, and the plugins Qt loads, with all they import.
set(shippedFiles radovezu.exe)
set(shippedTargets radovezu)
if(TARGET radovezu_sound)
    list(APPEND shippedFiles $<TARGET_FILE_NAME:radovezu_sound>)
    list(APPEND shippedTargets radovezu_sound)
endif()
list(APPEND shippedFiles ${RADOVEZU_SHIPPED_QT_PLUGINS})
add_custom_command(
    OUTPUT ${RADOVEZU_INSTALLER} ${RADOVEZU_MSI}
    COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/windows/make-installer.sh
            ${RADOVEZU_WINDOWS_RUNTIME} ${PROJECT_SOURCE_DIR}/packaging/windows/radovezu.nsi
            ${RADOVEZU_MSI_SOURCE} ${RADOVEZU_ICO} ${PROJECT_VERSION} ${RADOVEZU_MAKER}
            ${RADOVEZU_COPYRIGHT} ${RADOVEZU_INSTALLER} ${RADOVEZU_MSI} ${RADOVEZU_SHIPPED} ${shippedFiles}
    DEPENDS ${shippedTargets} radovezu_icon ${RADOVEZU_RUNTIME_STAMP}
            ${PROJECT_SOURCE_DIR}/packaging/windows/radovezu.nsi
            ${RADOVEZU_MSI_SOURCE} ${PROJECT_SOURCE_DIR}/packaging/windows/make-installer.sh
            ${PROJECT_SOURCE_DIR}/packaging/windows/make-msi.sh
            ${PROJECT_SOURCE_DIR}/packaging/windows/copy-imports.sh
    VERBATIM)
add_custom_target(windows_installer ALL DEPENDS ${RADOVEZU_INSTALLER} ${RADOVEZU_MSI})
# bin/ holds every DLL the shipped files import once the runtime is copied.
add_dependencies(windows_installer windows_runtime)
