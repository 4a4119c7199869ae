#include "displacement/ui/FinestreModello.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

struct Iscritta {
  QPointer<QWidget> finestra;
  int rango;
  std::function<void()> aggiorna;
};

std::vector<Iscritta>& Iscritte() {
  static std::vector<Iscritta> iscritte;
  return iscritte;
}

// The live entries in rank order, copied: a refresh may enrol or close windows.
std::vector<Iscritta> Vive() {
  auto& tutte = Iscritte();
  std::erase_if(tutte, [](const Iscritta& i) { return i.finestra.isNull(); });
  std::vector<Iscritta> copia = tutte;
  std::stable_sort(copia.begin(), copia.end(), [](const Iscritta& a, const Iscritta& b) { return a.rango < b.rango; });
  return copia;
}

// A window that was closed waits for its deletion: it is no longer open.
bool Aperta(const Iscritta& i) {
  return i.finestra && !(i.finestra->isHidden() && i.finestra->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

}  // namespace

void IscriviFinestraModello(QWidget* finestra, int rango, std::function<void()> aggiorna) {
  Iscritte().push_back({finestra, rango, std::move(aggiorna)});
}

void AggiornaFinestreModello() {
  for (const Iscritta& i : Vive())
    if (Aperta(i) && i.aggiorna && i.rango != RANGO_GESTIONE_MODELLI) i.aggiorna();
}

void ChiudiFinestreModello() {
  for (const Iscritta& i : Vive())
    if (Aperta(i)) i.finestra->close();
}
