#!/usr/bin/env bash
# Builds the C libraries the game needs for the browser from Debian's own source packages, with
# emscripten, into a prefix that later builds reuse (a library whose stamp is there is skipped).
#   tools/web/deps.sh PREFIX SOURCE_FOLDER
# emscripten cannot download its ports here, so every library is built by its own build system.
set -euo pipefail

prefix=$(realpath -m "${1:?usage: deps.sh PREFIX SOURCE_FOLDER}")
sources=$(realpath -m "${2:?usage: deps.sh PREFIX SOURCE_FOLDER}")
jobs=${LH_JOBS:-$(nproc)}
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$prefix/stamps" "$sources"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
common_flags="-O2 -fexceptions"
# emscripten's JavaScript tools need Debian's acorn, which a Node.js from elsewhere does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Unpacks Debian's source package NAME (once) and prints its folder.
source_of() {
    local name=$1
    local folder
    folder=$(find "$sources/$name" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1 || true)
    if [ -z "$folder" ]; then
        mkdir -p "$sources/$name"
        (cd "$sources/$name" && apt-get source -q "$name" >/dev/null 2>&1)
        folder=$(find "$sources/$name" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    fi
    echo "$folder"
}

done_already() { [ -e "$prefix/stamps/$1" ]; }
mark_done() { touch "$prefix/stamps/$1"; }

cmake_library() {
    local name=$1 folder=$2
    shift 2
    local build="$sources/build-$name"
    rm -rf "$build"
    emcmake cmake -S "$folder" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS="$common_flags" -DCMAKE_CXX_FLAGS="$common_flags" "$@" >"$build.log" 2>&1
    cmake --build "$build" --parallel "$jobs" >>"$build.log" 2>&1
    cmake --install "$build" >>"$build.log" 2>&1
}

build_zlib() {
    done_already zlib && return
    local folder
    folder=$(source_of zlib)
    (cd "$folder" && CFLAGS="$common_flags" emconfigure ./configure --static --prefix="$prefix" \
        >configure.log 2>&1 && emmake make -j"$jobs" libz.a >make.log 2>&1 &&
        emmake make install >>make.log 2>&1)
    mark_done zlib
}

build_png() {
    done_already png && return
    cmake_library png "$(source_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix" -DM_LIBRARY=
    mark_done png
}

build_jpeg() {
    done_already jpeg && return
    cmake_library jpeg "$(source_of libjpeg-turbo)" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF \
        -DWITH_TURBOJPEG=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4 \
        -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
    mark_done jpeg
}

build_freetype() {
    done_already freetype && return
    cmake_library freetype "$(source_of freetype)" -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
        -DZLIB_ROOT="$prefix" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
        -DPNG_LIBRARY="$prefix/lib/libpng16.a"
    mark_done freetype
}

build_sdl() {
    done_already sdl2 && return
    cmake_library sdl2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
    mark_done sdl2
}

build_sdl_ttf() {
    done_already sdl2_ttf && return
    cmake_library sdl2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DBUILD_SHARED_LIBS=OFF \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype"
    mark_done sdl2_ttf
}

build_sdl_image() {
    done_already sdl2_image && return
    cmake_library sdl2_image "$(source_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
        -DZLIB_ROOT="$prefix" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
        -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DJPEG_INCLUDE_DIR="$prefix/include" \
        -DJPEG_LIBRARY="$prefix/lib/libjpeg.a"
    mark_done sdl2_image
}

build_sdl_mixer() {
    done_already sdl2_mixer && return
    # The games synthesise every sound, so the mixer needs no decoder.
    cmake_library sdl2_mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2"
    mark_done sdl2_mixer
}

build_box2d() {
    done_already box2d && return
    cmake_library box2d "$(source_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF \
        -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
    mark_done box2d
}

build_sqlite() {
    done_already sqlite && return
    local folder
    folder=$(source_of sqlite3)
    # The amalgamation is generated by host tools, then compiled alone for the browser.
    if [ ! -e "$folder/sqlite3.c" ]; then
        (cd "$folder" && ./configure >configure.log 2>&1 && make sqlite3.c >make.log 2>&1)
    fi
    # One thread, no extensions, and no write-ahead log: its shared-memory index needs a mapping
    # that the browser's file system cannot share, so the database keeps a rollback journal.
    emcc $common_flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -c "$folder/sqlite3.c" \
        -o "$sources/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$sources/sqlite3.o"
    cp "$folder/sqlite3.h" "$folder/sqlite3ext.h" "$prefix/include/"
    mark_done sqlite
}

build_json() {
    done_already json && return
    # Header-only: Debian's headers serve as they are.
    cp -r /usr/include/nlohmann "$prefix/include/"
    mark_done json
}

build_zlib
build_png
build_jpeg
build_freetype
build_sdl
build_sdl_ttf
build_sdl_image
build_sdl_mixer
build_box2d
build_sqlite
build_json
echo "Web dependencies ready in $prefix"
