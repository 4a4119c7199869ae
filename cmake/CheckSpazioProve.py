#!/usr/bin/env python3
"""Fails when a test file could reach into the other files of its batch.

The test files of a program are compiled together in batches (a unity build),
so a helper of one file would meet another file's helper of the same name, and
a macro or pragma would hold in every file after it. Each test file therefore
  - holds all its code in `namespace { namespace SPAZIO_PROVA {` ... `} }`: the
    two namespaces open before any code and close only at the end (CMake
    defines SPAZIO_PROVA per file in a batch, from the file's path);
  - includes nothing inside them (the header's code would land in the file's
    namespace, and a later file of the batch would find it already included);
    after them only its own "<Name>.moc";
  - undefines, outside any #if, every macro it defines, after the last #define;
    never defines SPAZIO_PROVA;
  - sets no pragma outside a `#pragma GCC diagnostic push` ... `pop`.
Only comments, blank lines and preprocessor lines may stand before the namespaces.

  CheckSpazioProve.py ROOT FOLDERS     every ROOT/<folder>[/ui]/*.cpp
  CheckSpazioProve.py ROOT --file REL  that file alone
"""
import glob
import os
import re
import sys

ID = "SPAZIO_PROVA"
APERTURA = ["namespace", "{", "namespace", ID, "{"]


def lessemi(testo):
    """Preprocessor lines as ("#", line, text) and code tokens as ("c", line, token),
    comments and the contents of literals left out."""
    esito = []
    i, riga, n = 0, 1, len(testo)
    inizio_riga = True  # only blanks since the last newline
    while i < n:
        c = testo[i]
        if c == "\n":
            riga += 1
            inizio_riga = True
            i += 1
        elif c in " \t\r\f\v":
            i += 1
        elif c == "\\" and testo.startswith("\n", i + 1):
            riga += 1
            i += 2
        elif testo.startswith("//", i):
            while i < n and not (testo[i] == "\n" and testo[i - 1] != "\\"):
                riga += testo[i] == "\n"
                i += 1
        elif testo.startswith("/*", i):
            fine = testo.find("*/", i + 2)
            fine = n if fine < 0 else fine + 2
            riga += testo.count("\n", i, fine)
            i = fine
        elif c == "#" and inizio_riga:
            fine = i
            while fine < n and not (testo[fine] == "\n" and testo[fine - 1] != "\\"):
                fine += 1
            direttiva = re.sub(r"/\*.*?\*/|//.*", " ", testo[i + 1:fine].replace("\\\n", " "), flags=re.S)
            esito.append(("#", riga, " ".join(direttiva.split())))
            riga += testo.count("\n", i, fine)
            i = fine
        else:
            inizio_riga = False
            m = re.match(r'(?:u8|[uUL])?R"([^()\\ \s]{0,16})\(', testo[i:i + 40])
            if m:  # raw string
                fine = testo.find(")" + m.group(1) + '"', i + m.end())
                fine = n if fine < 0 else fine + len(m.group(1)) + 2
            elif c in "\"'" and not (c == "'" and re.search(r"(?<![\w.])\d[\w.']*$", testo[max(0, i - 64):i])):
                fine = i + 1  # a literal; a quote inside a number is a digit separator
                while fine < n and testo[fine] != c and testo[fine] != "\n":
                    fine += 2 if testo[fine] == "\\" else 1
                fine += 1
            else:
                m = re.compile(r"\w+|\S").match(testo, i)
                esito.append(("c", riga, m.group()))
                i = m.end()
                continue
            esito.append(("c", riga, '""'))
            riga += testo.count("\n", i, fine)
            i = fine
    return esito


def errori_del_file(rel, testo):
    lx = lessemi(testo)
    codice = [(r, t) for k, r, t in lx if k == "c"]
    errori = []
    if [t for _, t in codice[:5]] != APERTURA:
        riga = codice[0][0] if codice else 1
        errori.append(f"line {riga}: code before `namespace {{ namespace {ID} {{`, or no such opening")
        return errori
    profondita = 0
    for r, t in codice[5:-2]:
        profondita += (t == "{") - (t == "}")
        if profondita < 0:
            errori.append(f"line {r}: the file's namespace closes before its end")
            return errori
    if profondita != 0 or [t for _, t in codice[-2:]] != ["}", "}"]:
        errori.append("the file's namespace does not close at its end")
        return errori

    moc = os.path.splitext(os.path.basename(rel))[0] + ".moc"
    ultima = {}  # macro -> (define or undef, line, inside an #if)
    condizioni = 0
    diagnostica = 0
    letti = 0  # code tokens before the directive
    for k, r, t in lx:
        if k == "c":
            letti += 1
            continue
        parti = t.split(None, 1)
        nome = parti[0] if parti else ""
        resto = parti[1] if len(parti) > 1 else ""
        dove = "prima" if letti == 0 else "dopo" if letti == len(codice) else "dentro"
        if nome in ("if", "ifdef", "ifndef"):
            condizioni += 1
        elif nome == "endif":
            condizioni -= 1
        elif nome == "include":
            if dove == "dentro":
                errori.append(f"line {r}: #include inside the file's namespace")
            elif dove == "dopo" and resto != f'"{moc}"':
                errori.append(f'line {r}: #include after the file\'s namespace (only "{moc}" may stand there)')
        elif nome in ("define", "undef"):
            macro = re.match(r"\w*", resto).group()
            if macro == ID:
                errori.append(f"line {r}: #{nome} {ID}: the build names the file's namespace")
            ultima[macro] = (nome, r, condizioni > 0)
        elif nome == "pragma":
            if re.fullmatch(r"GCC diagnostic push", resto):
                diagnostica += 1
            elif re.fullmatch(r"GCC diagnostic pop", resto):
                diagnostica -= 1
            elif diagnostica == 0:
                errori.append(f"line {r}: #pragma outside `#pragma GCC diagnostic push` ... `pop` holds for the whole batch")
    if diagnostica:
        errori.append("#pragma GCC diagnostic push without its pop")
    for macro, (nome, r, condizionata) in sorted(ultima.items()):
        if macro == ID:
            continue
        if nome == "define":
            errori.append(f"line {r}: #define {macro} is never undefined after it: it would hold in the rest of the batch")
        elif condizionata:
            errori.append(f"line {r}: #undef {macro} inside an #if: it may not undefine the macro")
    return errori


def main():
    argomenti = sys.argv[1:]
    if len(argomenti) != 2 and not (len(argomenti) == 3 and argomenti[1] == "--file"):
        print(__doc__, file=sys.stderr)
        return 2
    root = argomenti[0]
    if argomenti[1] == "--file":
        file = [argomenti[2]]
    else:
        file = []
        for cartella in argomenti[1].split(","):
            for sotto in (cartella, cartella + "/ui"):
                file += sorted(os.path.relpath(f, root) for f in glob.glob(os.path.join(root, sotto, "*.cpp")))
    cattivi = []
    for rel in file:
        with open(os.path.join(root, rel), encoding="utf-8") as h:
            errori = errori_del_file(rel, h.read())
        cattivi += [f"  {rel}: {e}" for e in errori]
    if cattivi:
        print("Test files that could reach into their batch (cmake/CheckSpazioProve.py):", file=sys.stderr)
        print("\n".join(cattivi), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
