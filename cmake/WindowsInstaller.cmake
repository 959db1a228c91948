# The program's icon and version in the executable, and the installer, made with NSIS
# (makensis) from what bin/ holds. The icon is made from the program's own PNG with
# icotool (Debian package icoutils).
set(RADOVEZU_PUBLISHER "Radovezu Project")
set(RADOVEZU_COPYRIGHT "Copyright (c) 2026 Radovezu Project")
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
add_custom_command(
    OUTPUT ${RADOVEZU_INSTALLER}
    COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/windows/make-installer.sh
            ${RADOVEZU_WINDOWS_RUNTIME} ${PROJECT_SOURCE_DIR}/packaging/windows/radovezu.nsi
            ${RADOVEZU_ICO} ${PROJECT_VERSION} ${RADOVEZU_PUBLISHER} ${RADOVEZU_INSTALLER}
            ${RADOVEZU_QT_PLUGINS}
    DEPENDS radovezu radovezu_icon ${PROJECT_SOURCE_DIR}/packaging/windows/radovezu.nsi
            ${PROJECT_SOURCE_DIR}/packaging/windows/make-installer.sh
    VERBATIM)
add_custom_target(windows_installer ALL DEPENDS ${RADOVEZU_INSTALLER})
