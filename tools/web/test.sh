#!/usr/bin/env bash
# Runs the browser test of the web build in build-web/ (tools/web/build.sh makes it) in Debian's
# Chromium through playwright-core, installing both when missing.
#   tools/web/test.sh [DESKTOP_BUILD]   (its game reads back the page's save file, its
#                                        cross-promotion server serves the page adverts)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-web"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
if ! command -v chromium >/dev/null; then
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q chromium
fi
if [ ! -d "$build/node/node_modules/playwright-core" ]; then
    mkdir -p "$build/node"
    (cd "$build/node" && npm install --no-audit --no-fund --silent playwright-core@1)
fi
desktop=${1:+$(realpath "$1")}
LH_WEB_BUILD="$build" LH_DESKTOP_BINARY="${desktop:+$desktop/launcher/little-helpers}" \
    LH_CROSSAD_SERVER="${desktop:+$desktop/tools/crossad_server/crossad-server}" \
    node --test "$root/tools/web/test/browser_test.js"
