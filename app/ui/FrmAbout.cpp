/*
 * Builds a column of labels over a painted gradient and makes one label act as a button. A QLabel
 * has no click signal, so the dialog installs itself as event filter on the version label and
 * answers a mouse release there with a message.
 */
#include "app/ui/FrmAbout.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Principale.h"
#include "model/FileProgetto.h"
#include "platform/Messaggi.h"

TfrmAbout::TfrmAbout(QWidget* owner) : DialogoModale(owner, "Informazioni", -1, DialogoModale::PulsantiPropri{}) {
  setObjectName("frmAbout");
  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(24, 24, 24, 16);
  auto* nome = new QLabel("VELMO 14.0", this);
  nome->setObjectName("LabelProgramma");
  nome->setStyleSheet("color: maroon; font-size: 28px; font-weight: bold;");
  auto* sottotitolo = new QLabel("Terre Armate", this);
  sottotitolo->setStyleSheet("color: #004040; font-size: 16px; font-style: italic;");
  versione_ = new QLabel(QString::fromStdString("vers. " + EtichettaVersione()), this);
  versione_->setObjectName("LabelVersione");
  versione_->setCursor(Qt::PointingHandCursor);
  versione_->installEventFilter(this);
  auto* chiudi = new QPushButton("&Chiudi", this);
  connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
  colonna->addWidget(nome);
  colonna->addWidget(sottotitolo);
  colonna->addSpacing(40);
  colonna->addWidget(versione_);
  colonna->addWidget(chiudi, 0, Qt::AlignRight);
  setMinimumSize(360, 240);
}

// The numbers are read at each call and not when the dialog is built, so the text follows the
// header as it stands at the click.
QString TfrmAbout::TestoRilascio() {
  return QStringLiteral("release file: %1 * release software: %2").arg(IntestazioneFile.versione).arg(VersioneProgramma);
}

bool TfrmAbout::eventFilter(QObject* oggetto, QEvent* evento) {
  // The filter sees every event of the label. The release of whichever mouse button is consumed;
  // the rest goes on to the base class, without which the label would lose its normal handling.
  if (oggetto == versione_ && evento->type() == QEvent::MouseButtonRelease) {
    Messaggio(TestoRilascio().toStdString());
    return true;
  }
  return DialogoModale::eventFilter(oggetto, evento);
}

void TfrmAbout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The end points come from the current rectangle, so the diagonal still joins the corners after
  // a resize.
  QLinearGradient g(rect().topLeft(), rect().bottomRight());
  g.setColorAt(0, QColor(232, 255, 243));
  g.setColorAt(1, QColor(150, 255, 180));
  p.fillRect(rect(), g);
}
