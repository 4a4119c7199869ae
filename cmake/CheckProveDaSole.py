#!/usr/bin/env python3
"""Fails when a test file compiles only beside the files of its batch.

The test programs are built in batches (a unity build): a file that forgets an
include still compiles when an earlier file of its batch made the include, and
breaks as soon as the batches change. This check parses each file of a test
program alone (-fsyntax-only, no code generated), with the flags the build
gives the program's batches, read from compile_commands.json.

  CheckProveDaSole.py BUILD_DIR TARGET
"""
import json
import os
import re
import shlex
import subprocess
import sys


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
        for sorgente in file:
            esito = subprocess.run(comando + ["-fsyntax-only", sorgente], cwd=voce["directory"],
                                   capture_output=True, text=True)
            if esito.returncode != 0:
                sbagliati.append(sorgente)
                print(esito.stderr, file=sys.stderr)
    if sbagliati:
        print(f"{target}: files that do not compile alone, only in their batch:\n  " + "\n  ".join(sbagliati),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
