#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program on an X server of its own through the xcb platform, so windows, focus
# and the event loop are the real ones. Exit 77 (skipped) only when Xvfb is missing.
# Usage: UnderXServer.sh <program> [arguments...]; QUBRIXEL_X_SCREEN sets the screen.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
. "$(dirname "$0")/XServer.sh"
start_x_server "${QUBRIXEL_X_SCREEN:-1024x768x24}"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
"$@"
