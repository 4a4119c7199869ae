/*
 * Builds a small fixed-size window of captions and read-only values taken from a seismic site
 * record. The texts are copied once, in the constructor, so the record is not needed afterwards
 * and a later change to it shows only in a window opened anew. The constructor enters the window
 * in the global pointer, through which MostraLocalitaSisma finds it again.
 */
#include "model/ui/FrmLocalitaSisma.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>

#include <string>

#include "controls/FormatoNumeri.h"
#include "model/SismaParametri.h"
#include "model/SismaSito.h"
#include "platform/ui/ColoriQt.h"

QPointer<TfrmLocalitaSisma> frmLocalitaSisma;

namespace {

constexpr int LARGHEZZA = 352, ALTEZZA = 225;
constexpr TColor COLORE_RIGA = 0x0080FF;  // orange

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TfrmLocalitaSisma::TfrmLocalitaSisma(QWidget* owner, const cParSisma* sito)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Dettagli");
  frmLocalitaSisma = this;
  auto* forma = new QFormLayout(this);
  auto riga = [&](const char* didascalia, const QString& valore) {
    auto* v = new QLabel(valore, this);
    // The caption doubles as object name, so findChild can locate a value by the text beside it.
    v->setObjectName(didascalia);
    forma->addRow(new QLabel(didascalia, this), v);
  };
  riga("Tipo di Opera", Utf8(TestoTipoOpera(sito->TipoOpera)));
  riga("Classe d'Uso", Utf8(TestoClasseUso(sito->ClasseUso)));
  riga("Vita Nominale", QString::number(sito->VN) + " anni");
  riga("Vita di Riferimento", QString::number(sito->VR) + " anni");
  auto* linea = new QFrame(this);
  linea->setFrameShape(QFrame::HLine);
  QPalette p = linea->palette();
  p.setColor(QPalette::WindowText, ColoreQt(COLORE_RIGA));
  linea->setPalette(p);
  forma->addRow(linea);
  riga("Comune", QString::fromUtf8(sito->Comune));
  riga("Provincia", QString::fromUtf8(sito->Provincia));
  riga("Regione", QString::fromUtf8(sito->Regione));
  riga("Latitudine", Utf8(FormatoFisso(sito->Latitudine, 6)));
  riga("Longitudine", Utf8(FormatoFisso(sito->Longitudine, 6)));
  setFixedSize(LARGHEZZA, ALTEZZA);
}

TfrmLocalitaSisma::~TfrmLocalitaSisma() {
  // Clears the global only if it still refers to this window, not to a newer one.
  if (frmLocalitaSisma == this) frmLocalitaSisma = nullptr;
}

void MostraLocalitaSisma(QWidget* owner, const cParSisma* sito) {
  // With a window already open, owner and sito are ignored.
  if (!frmLocalitaSisma) new TfrmLocalitaSisma(owner, sito);
  frmLocalitaSisma->show();
  frmLocalitaSisma->raise();
}
