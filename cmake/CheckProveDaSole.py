#!/usr/bin/env python3
"""Fails when a test file compiles only beside the files of its batch.

The test programs are built in batches (a unity build): a file that forgets an
include still compiles when an earlier file of its batch made the include, and
breaks as soon as the batches change. This check parses each file of a test
program alone (-fsyntax-only, no code generated), with the flags the build
gives the program's batches, read from compile_commands.json.

A file that passed is parsed again only when its command, the compiler or one
of the files it read (its dependency list, as the compiler gives it) changed,
as the build itself decides what to recompile: most of a run went into parsing
again, unchanged, the same files and headers that passed the run before.

  CheckProveDaSole.py BUILD_DIR TARGET
"""
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys


def impronta(percorsi):
    """Time and size of each file: what the build looks at to recompile."""
    voci = []
    for p in percorsi:
        try:
            st = os.stat(p)
            voci.append([p, st.st_mtime_ns, st.st_size])
        except OSError:
            voci.append([p, None, None])
    return voci


def dipendenze(testo):
    """The files a make-style dependency file lists after its target."""
    testo = testo.replace("\\\n", " ")
    parti = re.split(r"(?<!\\)\s+", testo.split(":", 1)[1] if ":" in testo else "")
    return [p.replace("\\ ", " ") for p in parti if p]


def ancora_buono(registro, chiave):
    voce = registro.get(chiave)
    return bool(voce) and impronta([p for p, _, _ in voce]) == voce


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, target = sys.argv[1:]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        voci = json.load(f)
    segno = f"/CMakeFiles/{target}.dir/Unity/unity_"
    lotti = [v for v in voci if segno in v["file"].replace(os.sep, "/")]
    if not lotti:
        print(f"{target}: no batch in compile_commands.json", file=sys.stderr)
        return 1
    cartella = os.path.join(build, "CMakeFiles", "file_da_soli")
    os.makedirs(cartella, exist_ok=True)
    nome_registro = os.path.join(cartella, target + ".json")
    try:
        with open(nome_registro, encoding="utf-8") as f:
            registro = json.load(f)
    except (OSError, ValueError):
        registro = {}
    nuovo = {}
    # Of this run alone: two runs over the same tree must not read each other's.
    depfile = os.path.join(cartella, f"{target}.{os.getpid()}.d")
    sbagliati = []
    for voce in lotti:
        argomenti = voce["arguments"] if "arguments" in voce else shlex.split(voce["command"])
        if os.path.basename(argomenti[0]) == "ccache":
            argomenti = argomenti[1:]
        comando = []
        salta = False
        for a in argomenti:
            if salta:
                salta = False
            elif a in ("-o", "-MF", "-MT", "-MQ"):
                salta = True
            elif a not in ("-c", "-MD", "-MMD") and a != voce["file"]:
                comando.append(a)
        with open(voce["file"], encoding="utf-8") as f:
            file = re.findall(r'^#include "([^"]+)"', f.read(), re.M)
        compilatore = shutil.which(comando[0]) or comando[0]
        for sorgente in file:
            chiave = hashlib.sha256(json.dumps([os.path.realpath(compilatore), comando, sorgente])
                                    .encode()).hexdigest()
            if ancora_buono(registro, chiave):
                nuovo[chiave] = registro[chiave]
                continue
            esito = subprocess.run(comando + ["-fsyntax-only", "-MD", "-MF", depfile, sorgente],
                                   cwd=voce["directory"], capture_output=True, text=True)
            if esito.returncode != 0:
                sbagliati.append(sorgente)
                print(esito.stderr, file=sys.stderr)
                continue
            with open(depfile, encoding="utf-8") as f:
                letti = dipendenze(f.read())
            letti.append(os.path.realpath(compilatore))
            nuovo[chiave] = impronta([os.path.join(voce["directory"], p) for p in letti])
    if os.path.exists(depfile):
        os.remove(depfile)
    with open(nome_registro + f".{os.getpid()}", "w", encoding="utf-8") as f:
        json.dump(nuovo, f)
    os.replace(nome_registro + f".{os.getpid()}", nome_registro)
    if sbagliati:
        print(f"{target}: files that do not compile alone, only in their batch:\n  " + "\n  ".join(sbagliati),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
