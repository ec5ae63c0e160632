#!/usr/bin/env python3
"""Genera datos/Perfiles.txt (catálogo de perfiles del diseñador de secciones) a partir de
datos/perfiles_acero.csv.

Formato: línea 1 con el número de familias y sus nombres; por familia una cabecera
"FAMILIA P" y P líneas de 22 campos separados por un solo blanco, en cm, cm2, cm3, cm4 y kp/cm:
 0 nombre       1 canto h       2 ancho b       3 espesor del alma   4 espesor del ala
 5 radio r      6 área          7 Iy            8 Wel,y              9 Wpl,y
10 iy          11 (0)          12 Iz           13 Wel,z             14 Wpl,z
15 iz          16 masa (kg/m)  17 (0)          18 peso (kp/cm)      19 (0)
20 (0)         21 canto recto del alma h1
Fin de línea CR LF. Los tubos cuadrados se llaman "lado x espesor" (100x4) para que el nombre
quepa en la descripción de 8 caracteres.

Uso: scripts/generarPerfiles.py [csv] [salida]
"""
import csv
import sys
from decimal import Decimal
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent


def texto(valor: Decimal) -> str:
    """Texto decimal más corto, con punto y sin exponente."""
    t = format(valor.normalize(), "f")
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    return t or "0"


def mm_a_cm(t: str) -> str:
    return texto(Decimal(t) / 10)


def nombre(familia: str, designacion: str) -> str:
    if familia == "TUB_CUAD":
        lado, _, espesor = designacion.split("x")
        return f"{lado}x{espesor}"
    return designacion


def main() -> None:
    origen = Path(sys.argv[1]) if len(sys.argv) > 1 else RAIZ / "datos" / "perfiles_acero.csv"
    destino = Path(sys.argv[2]) if len(sys.argv) > 2 else RAIZ / "datos" / "Perfiles.txt"
    familias: dict[str, list[list[str]]] = {}
    with open(origen, newline="", encoding="utf-8") as f:
        for fila in csv.DictReader(f):
            campos = [
                nombre(fila["familia"], fila["designacion"]),
                mm_a_cm(fila["h_mm"]), mm_a_cm(fila["b_mm"]),
                mm_a_cm(fila["tw_mm"]), mm_a_cm(fila["tf_mm"]), mm_a_cm(fila["r_mm"]),
                texto(Decimal(fila["A_cm2"])), texto(Decimal(fila["Iy_cm4"])),
                texto(Decimal(fila["Wely_cm3"])), texto(Decimal(fila["Wply_cm3"])),
                texto(Decimal(fila["iy_cm"])), "0",
                texto(Decimal(fila["Iz_cm4"])), texto(Decimal(fila["Welz_cm3"])),
                texto(Decimal(fila["Wplz_cm3"])), texto(Decimal(fila["iz_cm"])),
                texto(Decimal(fila["masa_kg_m"])), "0",
                texto(Decimal(fila["masa_kg_m"]) / 100), "0", "0",
                mm_a_cm(fila["d_mm"]),
            ]
            assert len(campos) == 22
            familias.setdefault(fila["familia"], []).append(campos)
    lineas = [" ".join([str(len(familias))] + list(familias))]
    for familia, perfiles in familias.items():
        lineas.append(f"{familia} {len(perfiles)}")
        lineas.extend(" ".join(c) for c in perfiles)
    destino.write_bytes(("\r\n".join(lineas) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
