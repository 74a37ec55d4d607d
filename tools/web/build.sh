#!/usr/bin/env bash
# Builds the four games as a web page into build-web/ (index.html, little-helpers.js, .wasm and
# .data, the manifest, the service worker): installs what it needs from Debian, builds the C
# libraries once into build-web/deps/ (tools/web/deps.sh), subsets the emoji font to the
# pictures the games draw, then compiles the game with emscripten.
#   tools/web/build.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${LH_WEB_BUILD:-$root/build-web}")
jobs=${LH_JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
packages=(emscripten node-acorn dpkg-dev cmake make python3-fonttools fonts-noto-color-emoji
    chromium chromium-driver
    fonts-comic-neue nlohmann-json3-dev brotli)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
# Node.js may come from elsewhere than Debian (with its own npm): only a missing one is installed.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
# The libraries are built from Debian's source packages of the same release.
sources_list=/etc/apt/sources.list.d/little-helpers-sources.sources
need_update=0
if ! grep -rqs "^Types:.*deb-src\|^deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    . /etc/os-release
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$VERSION_CODENAME" | "${sudo_cmd[@]}" tee "$sources_list" >/dev/null
    need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
    "${sudo_cmd[@]}" apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

"$root/tools/web/deps.sh" "$out/deps" "$out/src"

# The emoji font keeps only the glyphs of the emoji the games' sources name.
mkdir -p "$out/fonts"
emoji_font=/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
/usr/bin/python3 "$root/tools/web/emoji_subset.py" "$root" "$emoji_font" "$out/fonts/NotoColorEmoji.ttf"
fonts="$out/fonts/NotoColorEmoji.ttf@$emoji_font"
for face in Bold Regular; do
    fonts="$fonts;/usr/share/fonts/opentype/comic-neue/ComicNeue-$face.otf@/usr/share/fonts/opentype/comic-neue/ComicNeue-$face.otf"
done

emcmake cmake -S "$root" -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DLH_BUILD_TESTS=OFF \
    -DLH_BUILD_BENCHMARKS=OFF -DLH_WEB_DEPS="$out/deps" "-DLH_WEB_FONTS=$fonts" >/dev/null
cmake --build "$out/game" --parallel "$jobs" --target little-helpers page-icon
# emscripten 3.1.6 output loads its wasm with fetch when Node.js has one, which fails on a path.
node --no-experimental-fetch "$out/game/tools/web/page-icon.js" "$out"

page="$root/tools/web/page"
cp "$out/game/launcher/little-helpers.js" "$out/game/launcher/little-helpers.wasm" \
    "$out/game/launcher/little-helpers.data" "$out/"
cp "$page/index.html" "$page/page.js" "$page/manifest.webmanifest" "$page/reference.html" "$out/"
# A new build, a new offline cache.
stamp=$(cat "$out"/little-helpers.{js,wasm,data} "$out"/page.js "$out"/index.html | sha256sum | cut -c1-16)
sed "s/BUILD_STAMP/$stamp/" "$page/service-worker.js" >"$out/service-worker.js"
# Compressed copies for servers that send them (tools/web/serve.py does).
for file in little-helpers.js little-helpers.wasm little-helpers.data index.html page.js; do
    brotli -f -q 11 -o "$out/$file.br" "$out/$file"
done
echo "Web build ready in $out"
