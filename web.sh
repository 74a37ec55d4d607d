#!/usr/bin/env bash
# Builds the four games as a web page (tools/web/build.sh installs what it needs) and serves it
# on 127.0.0.1, printing the address to open.
#   ./web.sh [--port N]     (8080 by default)
set -euo pipefail
cd "$(dirname "$0")"
port=8080
while [ $# -gt 0 ]; do
    case "$1" in
        --port) port=${2:?--port needs a number}; shift 2 ;;
        --port=*) port=${1#--port=}; shift ;;
        -h | --help) echo "usage: ./web.sh [--port N]"; exit 0 ;;
        *) echo "web.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    esac
done
if ! [[ $port =~ ^[0-9]+$ ]] || [ "$port" -gt 65535 ]; then
    echo "web.sh: bad port $port" >&2
    exit 2
fi
tools/web/build.sh
exec python3 tools/web/serve.py build-web "$port"
