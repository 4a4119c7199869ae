#pragma once
// The save of the open project, the one routine of every save ("Salva",
// "Salva con nome", the import of a text file), and the rules that every
// save, completion and open of a project keeps. Code and tests cite them as
// "rule N".
//
//  1. Files. A save puts in place the project's file and its model list
//     (the pair) and, under another name, the files it brings from the old
//     project's folder; into a folder the user agreed to overwrite, it
//     removes that folder's other files. Each file it puts in place is
//     first written whole and flushed under a temporary name: the pair's
//     beside their places, the brought ones in the hidden folder
//     `.P.vlm.file-portati`.
//  2. The journal. Before the first file takes its place, the save writes,
//     whole and flushed, one journal `.P.vlm.salvataggio.KEY`. It names each
//     file the save puts in place (its temporary, inode and signature: size
//     and XXH3 digest), the signatures of the pair it replaces ("-" where
//     there was none), the state (inode, size, time of the last write) of
//     each file a brought one replaces or that goes, and the inodes of the
//     folder and of itself.
//  3. Order. The list, the project, the brought files, the removals, the
//     hidden folder, the journal last, the folder flushed after each. Nothing
//     a journal names is removed while it is there, nor before its removal
//     has reached the disk.
//  4. One journal. A save starts only once no journal of its project is in
//     the folder: it completes it (rule 6), sets it aside (rule 8), or is
//     refused. A folder that holds more than one journal of a project holds
//     none of ours whole: none of them is completed or asked about.
//  5. Steps. Each file a journal puts in place is a step: done when its
//     place holds the signed bytes; waiting when its temporary holds them
//     and its place does not; lost otherwise. The journal is untouched when
//     both places of the pair hold, byte for byte, the pair it replaced
//     (nothing where there was none): the folder then holds the project
//     before the save, whole. Untouched with no project file before it, the
//     journal's files hold the only copy of the project.
//  6. Whose. A journal is this folder's own when it is a plain file of this
//     user with one name, and its inode and the folder's are those it
//     records; any other comes from elsewhere (copied, unpacked, crafted).
//     It can be completed when every step waits or is done and every place
//     it writes holds a plain file or nothing. This folder's own is
//     completed at the next open or save without a word.
//  7. From elsewhere. One that can be completed is asked about at an open,
//     never at a save; the question names the files it would replace, add
//     and remove. "Sì" makes it this folder's own, as the files stand, and
//     completes it.
//  8. Not completed (it cannot be, it comes from elsewhere at a save, or
//     the answer was "No"): untouched and not the only copy, it is set aside
//     with what it names (its temporaries and hidden folder, the journal
//     last, all or none) into `.P.vlm.messo-da-parte.XXXXXX`, and the
//     project is read as it stands, also when the set-aside fails. Otherwise
//     it stays with every file, the project is not read and no save is made
//     there; the message says why and, where "Sì" would complete it, to
//     reopen and answer "Sì". No answer moves away the only copy of a project.
//  9. Never lost. A file that a journal names stays while the journal is
//     there; a brought file kept out of its place is set aside, and said;
//     this folder's own journal neither replaces nor removes a file written
//     since it was written (its state differs). The saves' files of work are
//     removed only when no journal of the project is in the folder.
// 10. Within the folder. Every name a journal holds is a plain name of the
//     folder or of its hidden folder; only plain files are taken and no link
//     is followed; nothing outside the folder is written, moved or removed.
// 11. One at a time. Saves and completions hold the project's lock file
//     `.P.vlm.blocco-salvataggio`; an open holds it shared while it reads
//     the pair. Without the lock a journal is only read past, untouched.
// 12. Always saved somewhere. A "Salva con nome" into another folder never
//     writes the old folder: it writes the pair from memory and copies the
//     old project's files as the open read them, from their places or,
//     where the old folder's journal has put its pair in place, those still
//     waiting from its hidden folder. A "Salva" into a folder whose stopped
//     save cannot finish is refused, changing nothing, and says so.
#include <filesystem>
#include <string>
#include <vector>

struct Salvataggio {
  std::filesystem::path file;             // the project's file; its folder is there
  std::filesystem::path vecchioFile{};    // the project's file until now (empty when it has none)
  std::filesystem::path vecchiaCartella{};  // the folder to bring files from (empty: nothing is brought)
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
  NonSalvato,  // every folder as it was; the last message says why
  AMeta        // a journal completes the new project at its next save or open; the last message says so
};

// What a save did: the one outcome that the command shows, for every save.
struct RisultatoSalvataggio {
  EsitoSalvataggio esito = EsitoSalvataggio::NonSalvato;
  std::filesystem::path file;         // the project's file, where it is saved or half saved
  std::vector<std::string> messaggi;  // to show in this order, one box each
};

// Brings the files of `vecchiaCartella` under the names that
// displacement/FileNellaCopia.h gives them.
RisultatoSalvataggio SalvaProgetto(const Salvataggio& s);
// Shows the messages of a save, in order.
void MostraSalvataggio(const RisultatoSalvataggio& r);
