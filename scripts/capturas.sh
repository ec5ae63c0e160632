#!/usr/bin/env bash
# Capturas de la ventana principal con los proyectos de ejemplo: la estructura con sus cargas y
# cada diagrama tras un cálculo elástico lineal. Escribe PNG en docs/capturas/.
# El programa se dibuja sin pantalla (plataforma offscreen de Qt) con su opción --captura.
# Uso: scripts/capturas.sh            (construye build/release si hace falta)
#      KESTO2D=ruta/kesto2d scripts/capturas.sh
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

programa="${KESTO2D:-}"
if [ -z "$programa" ]; then
  ./scripts/dependencias.sh
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release -j"$(nproc)" --target kesto2d Kesto >/dev/null
  programa="$raiz/build/release/bin/kesto2d"
fi
programa="$(cd "$(dirname "$programa")" && pwd)/$(basename "$programa")"

salida="$raiz/docs/capturas"
mkdir -p "$salida"
# La biblioteca deja su fichero auxiliar en la carpeta actual mientras calcula.
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
cd "$trabajo"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$trabajo"
tamano="1280x800"

captura() {  # nombre proyecto [opciones...]
  local nombre="$1" proyecto="$2"
  shift 2
  # Sin pantalla, Qt avisa de lo que su plataforma no hace (subir ventanas, tamaños): se callan.
  "$programa" --sin-presentacion --captura "$salida/$nombre.png" --captura-tamano "$tamano" \
    "$@" "$raiz/ejemplos/$proyecto.kesto" 2> >(grep -v -e 'This plugin does not support' >&2)
  echo "docs/capturas/$nombre.png"
}

# Tras marcar, "Encuadrar" (vistaInicial) mete en la ventana las cargas y los diagramas enteros.
for ejemplo in portico cercha viga; do
  captura "${ejemplo}_estructura" "$ejemplo" --captura-marcas dibujaCargas,vistaInicial
  for d in axiles:mostrarAxial cortantes:mostrarCortante flectores:mostrarFlector \
           deformada:mostrarDeformadaReal; do
    captura "${ejemplo}_${d%%:*}" "$ejemplo" --captura-calculo 1 --captura-marcas "${d#*:},vistaInicial"
  done
done
# La viga con una escala de la deformada elegida a mano (300), como tras pulsar ">" en la ventana
# de escalas; la automática ya mira la flecha de los vanos.
captura viga_deformada_x300 viga --captura-calculo 1 --captura-marcas mostrarDeformadaReal \
  --captura-escala-deformada 300
# La ventana "Escalas gráficas" sobre el diagrama de momentos del pórtico.
captura portico_escalas portico --captura-calculo 1 --captura-marcas mostrarFlector,vistaInicial \
  --captura-escalas
