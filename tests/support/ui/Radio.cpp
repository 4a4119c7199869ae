/*
 * Matches groups by title and buttons by caption, returning the first hit; groups that share a
 * title are all tried before the failure is recorded.
 */
#include "support/ui/Radio.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include "controls/ui/RadioG.h"

QRadioButton* VoceRadio(QWidget* finestra, const QString& gruppo, const QString& voce) {
  for (TRadioG* g : finestra->findChildren<TRadioG*>())
    if (g->title() == gruppo)
      for (int i = 0; i < g->Count(); ++i)
        if (g->Bottone(i)->text() == voce) return g->Bottone(i);
  ADD_FAILURE() << gruppo.toStdString() << " / " << voce.toStdString();
  return nullptr;
}
