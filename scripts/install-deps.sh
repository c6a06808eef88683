#!/usr/bin/env bash
# Installs every Debian package that the build, the tests, the benchmarks and
# the helper programs need. Safe to run again: nothing is fetched when all is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-svg-dev libgl-dev libxkbcommon-dev
  qt6-wayland
  qt6-image-formats-plugins
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  breeze-icon-theme
  libssl-dev libdeflate-dev
  libminizip-dev
  poppler-utils
  p7zip-full
  fonts-liberation2
  xvfb xauth
  clang libclang-rt-14-dev
  nodejs
  libreoffice-calc-nogui python3-uno
)
# Debian's npm, unless node came with its own (it then conflicts with npm).
command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# MathJax for the equation server, as pinned by its lock file.
EQUATION_DIR="$(cd "$(dirname "$0")/.." && pwd)/tools/equation"
if [ ! -f "$EQUATION_DIR/node_modules/mathjax-full/package.json" ] ||
   [ "$EQUATION_DIR/package-lock.json" -nt "$EQUATION_DIR/node_modules/.package-lock.json" ]; then
  (cd "$EQUATION_DIR" && npm ci --no-audit --no-fund)
fi
