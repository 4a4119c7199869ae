#pragma once
// Whether the open project holds anything its files do not: the bytes "Salva"
// would write now (the project and its model list) against those of the last
// open or save. Edits that write straight into the records (mouse drags,
// caption lists, view options, the accelerogram manager) need send no bit
// for the save question to see them, and a stale bit cannot make it ask.
#include <cstdint>
#include <optional>
#include <vector>

struct ImmagineLavoro {
  std::vector<uint8_t> progetto;
  std::vector<uint8_t> elenco;  // the model list

  bool operator==(const ImmagineLavoro&) const = default;
};

// What "Salva" would write for the open project and its model list, the
// project left as it is (header, counts, results). Nothing when its data
// could not be written.
std::optional<ImmagineLavoro> ImmagineDaSalvare();

// The open project as it stands is what its files hold (after an open, a
// save, a new project).
void RicordaImmagineSalvata();
// Nothing of the open project is on file yet (an import not saved): every
// question asks until the next RicordaImmagineSalvata.
void DimenticaImmagineSalvata();
// True when "Salva" would write other bytes than the last open or save. What
// the drawings work out for themselves does not count: the drawing fonts not
// yet chosen count as the default font the graphics window gives them when it
// opens, the last fill layer as deep as the section draws it, and labels and
// view scales the drawings set by themselves (model/ValoriAutomatici.h) as
// the values they replaced. Looking changes nothing to save.
bool LavoroDaSalvare();
