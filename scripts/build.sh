#!/usr/bin/env bash
# Configures and builds everything into build/; the program directory is build/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, where installed, spares rebuilding what another checkout has built.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" >/dev/null
cmake --build build -j"$(nproc)"
