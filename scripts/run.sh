#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Nincs grafikus kijelző (DISPLAY): a program ablakát nem lehet megnyitni." >&2
  echo "A program: build/app/szovegkereses" >&2
  exit 1
fi
exec build/app/szovegkereses "$@"
