/*
 * Builds a check box bound to a field and a titled radio group, both owned by the given parent;
 * the caller places and binds the group.
 */
#include "controls/ui/Scelte.h"

#include <QLayout>

#include "controls/ui/QVCheck.h"
#include "controls/ui/RadioG.h"

TQVCheck* RigaSpunta(QWidget* padre, QLayout* l, const QString& testo, int32_t& campo) {
  auto* c = new TQVCheck(padre);
  c->setText(testo);
  c->SetVar(campo, 1);
  l->addWidget(c);
  return c;
}

TRadioG* GruppoScelte(QWidget* padre, const QString& titolo, const QStringList& voci) {
  auto* g = new TRadioG(padre);
  g->setTitle(titolo);
  g->SetItems(voci);
  return g;
}
