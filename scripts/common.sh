# Shared by the run and test scripts: installs the Debian packages that are missing,
# then configures and builds the project in build/.
set -euo pipefail

# libspeechd-dev is speech-dispatcher's client library, through which the program's own voice
# (F9) speaks; speech-dispatcher with its espeak-ng module is the server and voice it reaches.
# qt6-tools-dev brings the CMake package Qt6LinguistTools and, through qt6-l10n-tools,
# lupdate and lrelease; qt6-translations-l10n holds Qt's own texts in other languages.
readonly PACKAGES=(cmake g++ ninja-build qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n fonts-liberation libbenchmark-dev dpkg-dev libspeechd-dev
    speech-dispatcher speech-dispatcher-espeak-ng)

install_missing_packages() {
    local missing=()
    for package in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# ensure_locale NAME: makes a locale such as de_DE.UTF-8 where the system lacks it.
ensure_locale() {
    local name=$1
    local folded
    folded=$(echo "${name%%.*}.utf8")
    locale -a 2>/dev/null | grep -qix "$folded" && return 0
    install_missing_packages locales
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" localedef -i "${name%%.*}" -f UTF-8 "$name"
}

# restart_wine_server: ends the Wine server of WINEPREFIX, and the programs it serves, and
# waits until it has gone, so that the next Wine program starts a server of its own in the
# environment it is given: a server started without a display makes its windows nowhere.
restart_wine_server() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

# build_project [DIR [CMAKE OPTIONS...]]: configures and builds into DIR (build/).
build_project() {
    local dir=${1:-build}
    shift || true
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir"
}
