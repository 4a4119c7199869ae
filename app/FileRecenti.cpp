/*
 * Any old copy, or the last entry of a full list, goes out before the insert at the front, so
 * neither duplicates nor a sixth path can appear.
 */
#include "app/FileRecenti.h"

#include <algorithm>

void ElencoFileRecenti::Aggiungi(const std::string& percorso) {
  const int i = Trova(percorso);
  if (i >= 0)
    voci_.erase(voci_.begin() + i);
  else if (static_cast<int>(voci_.size()) == Massimo)
    voci_.pop_back();
  voci_.insert(voci_.begin(), percorso);
}

int ElencoFileRecenti::Trova(const std::string& percorso) const {
  const auto it = std::find(voci_.begin(), voci_.end(), percorso);
  return it == voci_.end() ? -1 : static_cast<int>(it - voci_.begin());
}
