#!/usr/bin/env bash
# Prepares the build environment (idempotent: a second run does nothing).
set -euo pipefail
source "$(dirname "$0")/environment.sh"
vexlo_setup
vexlo_log "environment ready ($VEXLO_MODE)"
