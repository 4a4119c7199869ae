#pragma once
// The save of the open project, the one routine of every save ("Salva", "Salva
// con nome", the import of a text file). Under the lock of the saves of the
// project it is saved as, it completes the saves left half done there,
// brings the files of a save under another name from the old project's
// folder (whose own half-done save it completes first, under that project's
// lock), writes the pair, puts in place what it brought and removes what a
// folder the user agreed to overwrite held (displacement/SalvataggioCoppia.h),
// then deletes the side files the project discarded and writes the current
// model's file. The lock is let go before any message: the messages are the
// caller's to show, in order. Whatever fails or stops it, the folder opens as
// the project it held, every file as it was, or as the new project whole.
#include <filesystem>
#include <string>
#include <vector>

struct Salvataggio {
  std::filesystem::path file;             // the project's file; its folder is there
  std::filesystem::path vecchioFile;      // the project's file until now (empty when it has none)
  std::filesystem::path vecchiaCartella;  // the folder to bring files from (empty: nothing is brought)
  // The folder existed and the user agreed to overwrite it: its other files go.
  bool svuota = false;
  // A save under another name: the folder of `file` is made when it is not
  // there (and goes again, with every folder made for it, when nothing is
  // saved), and once the project is saved, or half saved, it lives there
  // (`StatusFile`).
  bool altroNome = false;
};

enum class EsitoSalvataggio {
  Salvato,     // the new project whole; the messages, if any, are notices
  NonSalvato,  // every folder as it was; the last message says why, if anything was stopped
  AMeta        // a journal completes the new project at its next save or open; the last message says so
};

// Brings the files of `vecchiaCartella` under the names that
// displacement/FileNellaCopia.h gives them.
EsitoSalvataggio SalvaProgetto(const Salvataggio& s, std::vector<std::string>* messaggi);
