#!/usr/bin/env bash
# Construye los objetivos de libFuzzer (clang, ASan y UBSan) y pasa cada uno el tiempo dado.
# Uso: scripts/fuzz.sh [segundos por objetivo, 30 por omisión] [objetivo ...]
# Objetivos: proyecto, kesto, catalogo, malla. Semillas en tests/fuzz/<objetivo>; el corpus que
# crece y los fallos quedan en build/fuzz/corpus y build/fuzz/fallos. Sale con error si algún
# objetivo encuentra un fallo.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos=${1:-30}
shift || true
objetivos=("$@")
[ ${#objetivos[@]} -eq 0 ] && objetivos=(proyecto kesto catalogo malla)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: no hay clang++; instálelo con scripts/dependencias.sh" >&2
  exit 1
fi
lanzador=()
command -v ccache >/dev/null && lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/fuzz -DKESTO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${lanzador[@]}" >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target $(printf 'fuzz_%s ' "${objetivos[@]}")

temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
fallo=0
for o in "${objetivos[@]}"; do
  # Rutas absolutas: los objetivos trabajan en su propia carpeta temporal.
  corpus=$PWD/build/fuzz/corpus/$o
  fallos=$PWD/build/fuzz/fallos/$o
  mkdir -p "$corpus" "$fallos"
  registro="$temporal/$o.txt"
  echo "== fuzz_$o: $segundos s"
  if ! TMPDIR="$temporal" build/fuzz/bin/fuzz_"$o" "$corpus" "$PWD/tests/fuzz/$o" \
        -max_total_time="$segundos" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$fallos/" >"$registro" 2>&1; then
    fallo=1
    tail -40 "$registro"
    echo "fuzz_$o: FALLO (entrada en $fallos)"
  fi
  ejecuciones=$(grep -m1 'stat::number_of_executed_units' "$registro" | awk '{print $2}')
  porSegundo=$(grep -m1 'stat::average_exec_per_sec' "$registro" | awk '{print $2}')
  echo "fuzz_$o: ${ejecuciones:-?} ejecuciones, ${porSegundo:-?} por segundo"
done
exit $fallo
