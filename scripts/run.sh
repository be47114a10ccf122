#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vantel (it lives in the tray).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec "${VANTEL_BUILD_DIR:-build}/src/vantel" "$@"
