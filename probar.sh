#!/usr/bin/env bash
# Instala lo que falte, construye y pasa todas las pruebas; después repite las del núcleo y la
# biblioteca con AddressSanitizer y UndefinedBehaviorSanitizer. Sale con error si algo falla.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/dependencias.sh
nucleos=$(nproc)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$nucleos"
(cd build/release && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$nucleos")

cmake -S . -B build/sanitizadores -DCMAKE_BUILD_TYPE=Debug -DKESTO_SIN_QT=ON -DKESTO_SANITIZADORES=ON
cmake --build build/sanitizadores -j"$nucleos"
(cd build/sanitizadores && ctest --output-on-failure -j"$nucleos")

# Fuzzing: 30 s por objetivo (lectura del proyecto, KESTO, catálogo y malla) si hay clang.
if command -v clang++ >/dev/null; then
  ./scripts/fuzz.sh 30
fi
