#!/usr/bin/env bash
# Acepta como referencia las salidas *.salida de esta carpeta, una vez revisadas a mano.
set -euo pipefail
cd "$(dirname "$0")"
for f in *.salida; do
  [ -e "$f" ] || { echo "No hay salidas que aceptar."; exit 0; }
  mv -v "$f" "${f%.salida}"
done
