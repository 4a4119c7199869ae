#!/usr/bin/env python3
"""Fails when compiled code uses a symbol that a folder it may not depend on defines.

The include check (CheckLayering.cmake) reads sources as text; this one reads
the object files, so a dependency hidden from the text (an extern written in a
.cpp, a declaration the text check misreads, a bare function prototype) still
shows: an object that leaves a symbol undefined (nm "U") while an object of a
folder outside its row defines it.

Which folders a folder may use is the row table of CheckLayering.cmake, read
from there so that the two checks never disagree: a folder uses its own code
and the folders in its row; its ui/ code also its own core and the ui/ code of
those folders. Only strong definitions count: inline functions and templates
are emitted weakly by every object that uses them.

  CheckLayeringSimboli.py ROOT FOLDERS --oggetti FILE   lines "folder<TAB>object"
  CheckLayeringSimboli.py ROOT FOLDERS --compila CXX    compiles ROOT's sources first
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

TABELLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "CheckLayering.cmake")


def righe_tabella():
    sotto = {}
    with open(TABELLA, encoding="utf-8") as f:
        for riga in f:
            m = re.match(r'\s*set\(sotto_(\w+)\s*(.*?)\)\s*$', riga)
            if m:
                sotto[m.group(1)] = [v for v in m.group(2).replace('""', "").split() if v]
    return sotto


def ammessi(cartella, sotto):
    base = cartella[:-3] if cartella.endswith("/ui") else cartella
    a = {base, *sotto[base]}
    if cartella.endswith("/ui"):
        a |= {base + "/ui"} | {s + "/ui" for s in sotto[base]}
    return a


def nome_sorgente(oggetto, cartella):
    # CMake puts the object of <root>/a/b.cpp at .../<target>.dir/a/b.cpp.o.
    m = re.search(r"\.dir/(.+)\.o$", oggetto)
    if m and os.path.normpath(m.group(1)).startswith(cartella + "/"):
        return os.path.normpath(m.group(1))
    return cartella + "/" + os.path.basename(oggetto)[:-2]


def compila(root, cartelle, cxx, dest):
    oggetti = []
    for cartella in cartelle:
        for sotto in (cartella, cartella + "/ui"):
            d = os.path.join(root, sotto)
            if not os.path.isdir(d):
                continue
            for f in sorted(os.listdir(d)):
                if not f.endswith(".cpp"):
                    continue
                o = os.path.join(dest, sotto.replace("/", "_") + ".dir", sotto, f + ".o")
                os.makedirs(os.path.dirname(o), exist_ok=True)
                subprocess.run([cxx, "-std=c++20", "-I", root, "-c", os.path.join(d, f), "-o", o], check=True)
                oggetti.append((sotto, o))
    return oggetti


def simboli(oggetti):
    """{object: (defined strongly, undefined)} from one nm run per batch."""
    esito = {o: (set(), set()) for _, o in oggetti}
    percorsi = [o for _, o in oggetti]
    for i in range(0, len(percorsi), 200):
        uscita = subprocess.run(["nm", "-A", "-P", *percorsi[i:i + 200]], check=True, capture_output=True,
                                text=True).stdout
        for riga in uscita.splitlines():
            # "object: name type [value size]"; an archive member would add "[member]".
            testa, _, resto = riga.partition(": ")
            campi = resto.split()
            if testa not in esito or len(campi) < 2:
                continue
            nome, tipo = campi[0], campi[1]
            if tipo == "U":
                esito[testa][1].add(nome)
            elif tipo in "TDBRGSC":  # strong, global; lower case is local, W/V/u weak
                esito[testa][0].add(nome)
    return esito


def leggibile(nomi):
    uscita = subprocess.run(["c++filt"], input="\n".join(nomi), capture_output=True, text=True)
    righe = uscita.stdout.splitlines() if uscita.returncode == 0 else []
    return dict(zip(nomi, righe)) if len(righe) == len(nomi) else {n: n for n in nomi}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("root")
    p.add_argument("folders")
    g = p.add_mutually_exclusive_group(required=True)
    g.add_argument("--oggetti")
    g.add_argument("--compila")
    a = p.parse_args()
    cartelle = a.folders.split(",")
    sotto = righe_tabella()
    errori = [f"{c}: no row in the table of cmake/CheckLayering.cmake" for c in cartelle if c not in sotto]
    if errori:
        print("\n".join(errori), file=sys.stderr)
        return 1

    with tempfile.TemporaryDirectory() as tmp:
        if a.oggetti:
            with open(a.oggetti, encoding="utf-8") as f:
                oggetti = [tuple(r.rstrip("\n").split("\t", 1)) for r in f if "\t" in r]
            oggetti = [(c, o) for c, o in oggetti if o]
        else:
            oggetti = compila(os.path.abspath(a.root), cartelle, a.compila, tmp)
        if not oggetti:
            print("no object files to check", file=sys.stderr)
            return 1
        mancanti = [o for _, o in oggetti if not os.path.isfile(o)]
        if mancanti:
            print(f"{len(mancanti)} object files not built (build every target first), such as {mancanti[0]}",
                  file=sys.stderr)
            return 1
        tabella = simboli(oggetti)

    proprietario = {}
    for cartella, o in oggetti:
        for s in tabella[o][0]:
            proprietario[s] = (cartella, nome_sorgente(o, cartella))
    trovati = []
    for cartella, o in oggetti:
        permessi = ammessi(cartella, sotto)
        for s in sorted(tabella[o][1]):
            if s in proprietario and proprietario[s][0] not in permessi:
                trovati.append((nome_sorgente(o, cartella), s, proprietario[s][1]))
    if not trovati:
        return 0
    nomi = leggibile(sorted({s for _, s, _ in trovati}))
    print("Dependencies across the layering (cmake/CheckLayering.cmake), found in the object files:", file=sys.stderr)
    for sorgente, s, definita in sorted(set(trovati)):
        print(f"  {sorgente} uses {nomi[s]}, which {definita} defines", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
