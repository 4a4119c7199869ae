/*
 * Supplies what the verification windows share: a bar to step through combinations, a prompt for
 * an index, the wiring between the two and a common grid style. The bar keeps no index of its own
 * and only emits signals. CollegaCombinazioni turns them into changes of the caller's index, each
 * followed by the caller's refresh function. That index counts from 0, while the prompt shows it
 * from 1.
 */
#include "app/ui/FrmVerBarra.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

#include "app/VerificheTesti.h"
#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"
#include "platform/Messaggi.h"

BarraVerifiche::BarraVerifiche(QWidget* parent, const char* nomePannello, bool conHelp) : QWidget(parent) {
  auto* riga = new QHBoxLayout(this);
  riga->setContentsMargins(4, 2, 4, 2);
  precedente = new QPushButton("<<", this);
  precedente->setObjectName("sbprec");
  precedente->setToolTip("Combinazione precedente");
  pannello = new QLabel(this);
  pannello->setObjectName(nomePannello);
  pannello->setAlignment(Qt::AlignCenter);
  pannello->setFrameShape(QFrame::Panel);
  pannello->setFrameShadow(QFrame::Sunken);
  pannello->setMinimumWidth(220);
  pannello->setCursor(Qt::PointingHandCursor);
  // A label has no click signal; the filter turns a mouse release on it into PannelloCliccato.
  pannello->installEventFilter(this);
  successiva = new QPushButton(">>", this);
  successiva->setObjectName("sbsucc");
  successiva->setToolTip("Combinazione successiva");
  for (QPushButton* b : {precedente, successiva}) b->setFixedWidth(40);
  riga->addWidget(precedente);
  riga->addWidget(pannello, 1);
  riga->addWidget(successiva);
  // Without conHelp the constructor creates no Help button. With it, the click is left unconnected
  // here, so the window that owns the bar must connect it.
  if (conHelp) {
    help = new QPushButton("Help", this);
    help->setObjectName("btHelp");
    riga->addSpacing(12);
    riga->addWidget(help);
  }
  // The clicks are passed on as signals of the bar, so windows need not know its buttons.
  connect(precedente, &QPushButton::clicked, this, &BarraVerifiche::Precedente);
  connect(successiva, &QPushButton::clicked, this, &BarraVerifiche::Successiva);
}

void BarraVerifiche::ImpostaTesto(const QString& testo) { pannello->setText(testo); }

// Touches only the two arrows and the panel; a Help button stays as it is.
void BarraVerifiche::MostraNavigazione(bool visibile) {
  precedente->setVisible(visibile);
  pannello->setVisible(visibile);
  successiva->setVisible(visibile);
}

bool BarraVerifiche::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto == pannello && evento->type() == QEvent::MouseButtonRelease) {
    emit PannelloCliccato();
    return true;
  }
  return QWidget::eventFilter(oggetto, evento);
}

// An empty result means either cancelled or not valid, and the caller need not tell them apart
// because the user has already been informed. With index 2 the field opens on "3".
std::optional<int> ChiediIndiceVerifiche(QWidget* parent, const QString& titolo, int corrente, int n) {
  QInputDialog d(parent);
  d.setWindowTitle(titolo);
  d.setLabelText("Indice");
  d.setInputMode(QInputDialog::TextInput);
  d.setTextValue(QString::number(corrente + 1));
  d.setOkButtonText("OK");
  d.setCancelButtonText("Annulla");
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  const std::string testo = d.textValue().toStdString();
  const std::optional<int> indice = IndiceScelto(testo, n);
  // With n at 0 no index could be right, so the error message is left out and the result is just
  // empty.
  if (!indice && n > 0) Messaggio(MessaggioIndiceNonValido(testo));
  return indice;
}

// The window is the context of the connections, so they end with it. The index is held by address
// and must live at least as long as the window and the bar; the refresh function is copied into
// each handler.
void CollegaCombinazioni(BarraVerifiche* barra, QWidget* finestra, int* combinazione, std::function<void()> aggiorna) {
  // The index is stored before the refresh runs, because the refresh is expected to read it. What
  // happens at either end of the list is decided by CombinazioneVerificheVicina.
  const auto sposta = [combinazione, aggiorna](int direzione) {
    *combinazione = CombinazioneVerificheVicina(*combinazione, direzione);
    aggiorna();
  };
  QObject::connect(barra, &BarraVerifiche::Precedente, finestra, [sposta] { sposta(-1); });
  QObject::connect(barra, &BarraVerifiche::Successiva, finestra, [sposta] { sposta(1); });
  QObject::connect(barra, &BarraVerifiche::PannelloCliccato, finestra, [finestra, combinazione, aggiorna] {
    const std::optional<int> c =
        ChiediIndiceVerifiche(finestra, "Seleziona combinazione", *combinazione, static_cast<int>(CombinazioniCalcolo.size()));
    // A cancelled or invalid choice keeps the current combination and skips the refresh.
    if (!c) return;
    *combinazione = *c;
    aggiorna();
  });
}

// Sets only the font and the read-only state; columns and cell contents remain the caller's task.
void ImpostaGrigliaVerifiche(QVGrid* g) {
  g->SetFont(QStringLiteral("Arial"), 9, 8, RGB(128, 0, 0), clBlack);
  g->SetReadOnly(true);
}
