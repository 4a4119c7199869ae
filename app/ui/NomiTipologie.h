#pragma once
// The names of the project's reinforcement types, for the drop-down lists
// that choose one.
#include <QStringList>

#include <cstring>

#include "model/TipologiaRinforzo.h"

inline QString NomeTipologia(const cTipologiaRinforzo& t) {
  return QString::fromUtf8(t.nome, static_cast<int>(strnlen(t.nome, sizeof t.nome)));
}

inline QStringList NomiTipologie() {
  QStringList nomi;
  for (const cTipologiaRinforzo& t : TipologieRinforzo) nomi << NomeTipologia(t);
  return nomi;
}
