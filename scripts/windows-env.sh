# Shared by scripts/windows-qt, which builds Qt for Windows, and scripts/windows, which
# builds the program with it: the cross toolchain, the build machine's Qt, and where Qt for
# Windows lies. Sourced after scripts/common.sh, from the project's folder.
readonly PROJECT=$PWD
readonly TOOLCHAIN=$PROJECT/cmake/mingw-w64-x86_64.cmake
readonly CACHE=${RADOVEZU_WINDOWS_CACHE:-$HOME/.cache/radovezu-windows}
# The build machine's Qt: its moc, rcc, uic and lrelease serve the cross build, so the
# Windows Qt has to be the very same version.
readonly HOST_QT=/usr
readonly HOST_QT_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null ||
    echo x86_64-linux-gnu)/cmake
install_missing_packages g++-mingw-w64-x86-64-posix mingw-w64-tools
QT_DEB_VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev)
readonly QT_DEB_VERSION
readonly QT_PREFIX=$CACHE/qt-$QT_DEB_VERSION
