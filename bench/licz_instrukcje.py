#!/usr/bin/env python3
"""Instructions per microinstruction under callgrind, one benchmark at a time.

Runs each named benchmark of bench_przyklady under callgrind and divides the
instructions spent inside one microinstruction (the benchmark's
JedenMikrorozkaz, inclusive) by the number of its calls. Usage:

    bench/licz_instrukcje.py BUILD_DIR [FILTER ...] [--funkcja NAME]

BUILD_DIR is a build folder holding bench/bench_przyklady; each FILTER is a
benchmark name (default: the five example-program benchmarks).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

DOMYSLNE = [
    "BM_Przyklady_Sprawdzarka",
    "BM_Przyklady_WidokWirtualnyPusty",
    "BM_Przyklady_OknoZTekstami",
    "BM_Przyklady_KazdyTekst",
    "BM_Przyklady_LogWPamieci",
]


def policz(plik, funkcja):
    """Sums the calls into functions whose name contains `funkcja` and the
    inclusive instructions of those calls, from a callgrind output file."""
    wywolania = 0
    koszt = 0
    cel = None
    czekaj_na_koszt = False
    with open(plik, encoding="utf-8", errors="replace") as f:
        for wiersz in f:
            if czekaj_na_koszt:
                czesci = wiersz.split()
                if len(czesci) >= 2:
                    koszt += int(czesci[1])
                czekaj_na_koszt = False
                continue
            if wiersz.startswith("cfn="):
                cel = wiersz[4:].strip()
                continue
            m = re.match(r"calls=(\d+)", wiersz)
            if m and cel is not None:
                if funkcja in cel:
                    wywolania += int(m.group(1))
                    czekaj_na_koszt = True
                cel = None
    return wywolania, koszt


def main():
    p = argparse.ArgumentParser()
    p.add_argument("build")
    p.add_argument("filtry", nargs="*")
    p.add_argument("--funkcja", default="JedenMikrorozkaz")
    p.add_argument("--program", default="bench/bench_przyklady")
    a = p.parse_args()
    program = os.path.join(a.build, a.program)
    for filtr in a.filtry or DOMYSLNE:
        with tempfile.TemporaryDirectory() as katalog:
            wyjscie = os.path.join(katalog, "callgrind.out")
            subprocess.run(
                ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + wyjscie,
                 "--compress-strings=no", "--compress-pos=no", program,
                 "--benchmark_filter=^" + filtr + "(/|$)", "--benchmark_min_time=0.05"],
                check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wywolania, koszt = policz(wyjscie, a.funkcja)
        if wywolania == 0:
            print(f"{filtr}: no calls of {a.funkcja}", file=sys.stderr)
            continue
        print(f"{filtr:40s} {koszt / wywolania:8.1f} instructions per call ({wywolania} calls)")


if __name__ == "__main__":
    main()
