#!/usr/bin/env python3
"""Instructions per microinstruction under callgrind, one benchmark at a time.

Runs each named benchmark of bench_przyklady under callgrind and divides the
instructions spent inside one microinstruction (the benchmark's
JedenMikrorozkaz, inclusive) by the number of its calls. Usage:

    bench/licz_instrukcje.py BUILD_DIR [FILTER ...] [--funkcja NAME]
                             [--przed OLD_BUILD_DIR]

BUILD_DIR is a build folder holding bench/bench_przyklady; each FILTER is a
benchmark name (default: the five example-program benchmarks). With
--przed, the same benchmarks also run from an older build (built with the
same flags), and each line shows both figures and their ratio, new / old
(an older build's loop calls the processor's WykonajMikrorozkaz itself,
which --funkcja-przed names).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

# Long enough, even under callgrind, for many runs of each of the five
# programs, so that the mix of programs (and so the figure) hardly depends
# on how many runs fit.
MIN_TIME = "0.5"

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


def program_w(build, nazwa):
    """The benchmark program of a build: named by the caller, or found in
    bin/ (newer builds) or bench/ (older ones)."""
    if nazwa:
        return os.path.join(build, nazwa)
    for folder in ("bin", "bench"):
        sciezka = os.path.join(build, folder, "bench_przyklady")
        if os.path.exists(sciezka):
            return sciezka
    sys.exit(f"no bench_przyklady in {build}/bin or {build}/bench")


def na_wywolanie(program, filtr, funkcja):
    """Instructions per call of `funkcja` in one benchmark, or None."""
    with tempfile.TemporaryDirectory() as katalog:
        wyjscie = os.path.join(katalog, "callgrind.out")
        subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + wyjscie,
             "--compress-strings=no", "--compress-pos=no", program,
             "--benchmark_filter=^" + filtr + "(/|$)", "--benchmark_min_time=" + MIN_TIME],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wywolania, koszt = policz(wyjscie, funkcja)
    if wywolania == 0:
        print(f"{filtr}: no calls of {funkcja} in {program}", file=sys.stderr)
        return None, 0
    return koszt / wywolania, wywolania


def main():
    p = argparse.ArgumentParser()
    p.add_argument("build")
    p.add_argument("filtry", nargs="*")
    p.add_argument("--funkcja", default="JedenMikrorozkaz")
    p.add_argument("--program", help="the program inside BUILD_DIR (default: found)")
    p.add_argument("--przed", help="an older build to compare with")
    # Older builds have no JedenMikrorozkaz: their loop calls the
    # processor's own out-of-line WykonajMikrorozkaz.
    p.add_argument("--funkcja-przed", default="WykonajMikrorozkaz")
    a = p.parse_args()
    program = program_w(a.build, a.program)
    for filtr in a.filtry or DOMYSLNE:
        teraz, wywolania = na_wywolanie(program, filtr, a.funkcja)
        if teraz is None:
            continue
        if not a.przed:
            print(f"{filtr:40s} {teraz:8.1f} instructions per call ({wywolania} calls)")
            continue
        przed, _ = na_wywolanie(program_w(a.przed, a.program), filtr, a.funkcja_przed)
        if przed is None:
            continue
        print(f"{filtr:40s} before {przed:8.1f}  now {teraz:8.1f}  ratio {teraz / przed:5.2f}")


if __name__ == "__main__":
    main()
