#!/usr/bin/env bash
# Installs the Debian packages Little Helpers needs to build, run and test (sudo when not root),
# then configures and builds one CMake build folder.
#   tools/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libbox2d-dev libcurl4-openssl-dev nlohmann-json3-dev libsqlite3-dev libpng-dev libjpeg-dev
    zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    fonts-noto-color-emoji fonts-comic-neue
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

build_dir=${1:?usage: tools/setup.sh BUILD_DIR [cmake options...]}
shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$source_dir" -B "$build_dir" -G Ninja "$@"
# LH_JOBS caps the build jobs on a shared machine.
cmake --build "$build_dir" --parallel "${LH_JOBS:-$(nproc)}"
