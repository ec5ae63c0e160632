#!/usr/bin/env bash
# Instala lo que falte, construye en Release y abre kesto2d con el proyecto de ejemplo.
# Sin pantalla (DISPLAY y WAYLAND_DISPLAY vacíos) calcula el ejemplo desde la línea de órdenes.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/dependencias.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$(nproc)" --target kesto2d Kesto
ejemplo=ejemplos/portico.kesto
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Sin pantalla: se calcula $ejemplo desde la línea de órdenes."
  exec build/release/bin/kesto2d --calcular "$ejemplo"
fi
exec build/release/bin/kesto2d "$ejemplo"
