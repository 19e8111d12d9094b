#!/usr/bin/env bash
# Builds the web edition (as the web check does, into build-web/) and
# serves its page on this computer, for a person to try in a browser.
# Usage: web.sh [PORT]   (8080 unless given); Ctrl+C stops the server.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/packages.sh"
source "$top/scripts/lib/web.sh"

port=${1:-8080}
[[ $port =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [PORT]" >&2; exit 2; }
ensure_packages python3 fonts-liberation
web_setup
echo "Building the web edition (log: build-web/build.log)"
web_build
# 127.0.0.1 is a secure context to the browser: the plot's "Copy plot" may
# use the clipboard there.
echo "Serving build-web/page at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$top/build-web/page" 2>/dev/null
