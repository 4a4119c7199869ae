/*
 * Shows what is known about a picked node, block, element or interface face in one small tool
 * window that stays on top. The free functions turn a pick into either a new window or a call on
 * the open one. Each `Mostra...` method asks an `Interroga...` function for texts, and `Scrivi`
 * puts them in the labels.
 */
#include "displacement/ui/FrmInterrogaModello.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"

QPointer<TfrmInterrogaModello> frmInterrogaModello;

namespace {

// Rows of the ten labels: caption (left) and value (right) per row.
constexpr int DIDASCALIE[5] = {1, 2, 3, 4, 9};
// Both tables hold label numbers counted from 1, so `Costruisci` subtracts 1 to index `Label`. Row
// 0 pairs Label1 with Label5, and row 4 pairs Label9 with Label10.
constexpr int VALORI[5] = {5, 6, 7, 8, 10};

}  // namespace

// Picks are written in the order block, element, node, so where two of them fill the same label
// the later one wins.
TfrmInterrogaModello::TfrmInterrogaModello(QWidget* owner, int modo, const int* blocco, const int* elemento,
                                           const int* nodo, const Vettore* spostamenti)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), modo_(modo) {
  Costruisci();
  if (blocco) MostraBlocco(*blocco);
  if (elemento) MostraElemento(*elemento);
  if (nodo) MostraPunto(*nodo, modo == INTERROGA_RISULTATI ? spostamenti : nullptr);
}

TfrmInterrogaModello::TfrmInterrogaModello(QWidget* owner, const int* faccia)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), modo_(INTERROGA_INTERFACCE) {
  Costruisci();
  if (faccia) MostraFaccia(*faccia);
}

TfrmInterrogaModello::~TfrmInterrogaModello() = default;

// Must run before any `Mostra...` call, because `Scrivi` uses the group box and labels created
// here without testing them.
void TfrmInterrogaModello::Costruisci() {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmInterrogaModello");
  setWindowTitle("Interroga Modello");
  frmInterrogaModello = this;
  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setAutoFillBackground(true);
  QPalette p = GroupBox1->palette();
  p.setColor(QPalette::Window, QColor(0xD7, 0xFF, 0xD7));
  GroupBox1->setPalette(p);
  colonna->addWidget(GroupBox1);
  auto* griglia = new QGridLayout(GroupBox1);
  griglia->setColumnStretch(1, 1);
  for (int i = 0; i < 10; ++i) {
    Label[i] = new QLabel(GroupBox1);
    Label[i]->setObjectName(QString("Label%1").arg(i + 1));
  }
  for (int r = 0; r < 5; ++r) {
    QLabel* didascalia = Label[DIDASCALIE[r] - 1];
    if (r < 4) didascalia->setStyleSheet("color: #800000;");
    griglia->addWidget(didascalia, r, 0);
    QLabel* valore = Label[VALORI[r] - 1];
    valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    griglia->addWidget(valore, r, 1);
  }
  resize(259, 145);
}

// A text that is not set leaves its label, or the box title, as the previous pick wrote it.
void TfrmInterrogaModello::Scrivi(const TestiInterroga& t) {
  if (t.titolo) GroupBox1->setTitle(QString::fromStdString(*t.titolo));
  for (int i = 0; i < 10; ++i)
    if (t.label[static_cast<size_t>(i)]) Label[i]->setText(QString::fromStdString(*t.label[static_cast<size_t>(i)]));
}

void TfrmInterrogaModello::MostraPunto(int nodo, const Vettore* spostamenti) {
  if (ModelloCorrente) Scrivi(InterrogaPunto(*ModelloCorrente, nodo, spostamenti, modo_));
}

void TfrmInterrogaModello::MostraBlocco(int blocco) {
  if (ModelloCorrente) Scrivi(InterrogaBlocco(*ModelloCorrente, blocco, modo_));
}

void TfrmInterrogaModello::MostraElemento(int elemento) {
  if (ModelloCorrente) Scrivi(InterrogaElemento(*ModelloCorrente, elemento, modo_));
}

void TfrmInterrogaModello::MostraFaccia(int faccia) {
  if (ModelloCorrente) Scrivi(InterrogaFaccia(*ModelloCorrente, faccia));
}

void InterrogaModelloMostra(QWidget* grafica, int modo, int blocco, int elemento, int nodo,
                            const Vettore* spostamenti) {
  // A negative index means nothing of that kind was picked, while 0 is a valid index. Block 3,
  // element -1, node 0 gives pointers for the block and the node and null for the element.
  const int* b = blocco >= 0 ? &blocco : nullptr;
  const int* e = elemento >= 0 ? &elemento : nullptr;
  const int* n = nodo >= 0 ? &nodo : nullptr;
  if (!frmInterrogaModello) {
    new TfrmInterrogaModello(grafica, modo, b, e, n, spostamenti);
  } else {
    // An open window keeps the mode it was created with; `modo` and `grafica` count only when a
    // new one is built.
    if (b) frmInterrogaModello->MostraBlocco(blocco);
    if (e) frmInterrogaModello->MostraElemento(elemento);
    if (n) frmInterrogaModello->MostraPunto(nodo, spostamenti);
  }
  // Valid after either branch, since the constructor stores the new window in this pointer.
  frmInterrogaModello->show();
}

void InterrogaModelloFaccia(QWidget* grafica, int faccia) {
  if (!frmInterrogaModello)
    new TfrmInterrogaModello(grafica, &faccia);
  else
    frmInterrogaModello->MostraFaccia(faccia);
  frmInterrogaModello->show();
}

void ChiudiInterrogaModello() {
  if (frmInterrogaModello) frmInterrogaModello->close();
}
