/*
 * Lists the styles of Qt's factory, keeps the index of the one selected and applies it to the
 * whole application only on acceptance. Cancelling has nothing to undo, because no style is set
 * before then.
 */
#include "app/ui/FrmChangeTheme.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "platform/Messaggi.h"

TfrmChangeTheme::TfrmChangeTheme(QWidget* owner) : DialogoModale(owner, "Cambia Tema Applicazione", -1, DialogoModale::PulsantiPropri{}) {
  setObjectName("frmChangeTheme");
  stili_ = new QComboBox(this);
  stili_->addItems(QStyleFactory::keys());
  // MatchFixedString compares whole names without regard to case. When the running style is not
  // among the keys, findText gives -1 and the list starts at entry 0.
  const int attivo = stili_->findText(QApplication::style()->name(), Qt::MatchFixedString);
  scelto_ = attivo < 0 ? 0 : attivo;
  stili_->setCurrentIndex(scelto_);
  connect(stili_, &QComboBox::currentIndexChanged, this, [this](int i) { scelto_ = i; });

  auto* bottoni = new QDialogButtonBox(this);
  bottoni->addButton("Accetta", QDialogButtonBox::AcceptRole);
  bottoni->addButton("Annulla", QDialogButtonBox::RejectRole);
  connect(bottoni, &QDialogButtonBox::accepted, this, &TfrmChangeTheme::Accetta);
  connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(stili_);
  colonna->addWidget(bottoni);
}

void TfrmChangeTheme::Accetta() {
  const QString nome = stili_->itemText(scelto_);
  if (nome.compare(QApplication::style()->name(), Qt::CaseInsensitive) != 0) {
    // A null result means the factory could not build the style: the running one stays, and the
    // dialog still closes after the message. On success the application takes ownership of the
    // object, so it is not deleted here.
    QStyle* stile = QStyleFactory::create(nome);
    if (stile)
      QApplication::setStyle(stile);
    else
      Messaggio("Impossibile applicare il tema " + nome.toStdString());
  }
  accept();
}
