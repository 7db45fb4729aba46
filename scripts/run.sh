#!/usr/bin/env bash
# Builds the editor and starts it on the X11 display named by DISPLAY. Arguments go to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh
# An empty DISPLAY names no display. The VNC server is only ever chosen explicitly: it has no password.
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM+set}" ]; then
    vexlo_log "no display: set DISPLAY to an X11 display (for example DISPLAY=:0), or QT_QPA_PLATFORM=vnc to serve the editor unauthenticated over VNC"
    exit 2
fi
vexlo_setup
vexlo_run scripts/build.sh build/app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLO_BUILD_TESTS=OFF
vexlo_run build/app/vexlo "$@"
