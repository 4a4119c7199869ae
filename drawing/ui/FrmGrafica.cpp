#include "drawing/ui/FrmGrafica.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QToolBar>

#include <string>

#include "drawing/EsportaGrafica.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"
#include "platform/Messaggi.h"
#include "platform/TipoMsg.h"
#include "platform/ui/CanvasQt.h"
#include "platform/ui/ColoriQt.h"

namespace fs = std::filesystem;

QPointer<TfrmGrafica> frmGrafica;

namespace {

constexpr const char* MESSAGGIO_APPUNTI = "Copiatura negli Appunti fallita!";

}  // namespace

TfrmGrafica::TfrmGrafica(QWidget* owner) : QWidget(owner) {
  setObjectName("frmGrafica");
  setWindowTitle("Grafica");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 240);
  frmGrafica = this;

  barraSopra_ = new QToolBar(this);
  barraSopra_->setObjectName("ToolBarUp1");
  barraDestra_ = new QToolBar(this);
  barraDestra_->setObjectName("ToolBarR1");
  barraDestra_->setOrientation(Qt::Vertical);
  barraSotto_ = new QToolBar(this);
  barraSotto_->setObjectName("ToolBarDown");
  for (QToolBar* b : {barraSopra_, barraDestra_, barraSotto_}) {
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoFillBackground(true);
  }
  BottoneVista(barraSopra_, "btProfilo", "Sezione", VISTA_SEZIONE)->setChecked(true);
  BottoneVista(barraSopra_, "btPressF", "Pressioni terreno fondazione", VISTA_PRESSIONI_FONDAZIONE);
  BottoneVista(barraSopra_, "btStab", "Stabilità globale", VISTA_STABILITA);
  BottoneVista(barraSopra_, "btTieback", "Tieback", VISTA_TIEBACK);
  BottoneVista(barraSopra_, "btCompound", "Compound", VISTA_COMPOUND);
  BottoneVista(barraSopra_, "btCuneo2", "Meccanismo doppio cuneo", VISTA_DOPPIO_CUNEO);
  BottoneVista(barraDestra_, "btPressT", "Pressioni totali", VISTA_PRESSIONI_TOTALI);
  BottoneVista(barraDestra_, "btPressP", "Pressioni interne", VISTA_PRESSIONI_INTERNE);
  BottoneVista(barraDestra_, "btCuneoSt", "Cuneo statico", VISTA_CUNEO_STATICO);
  BottoneVista(barraDestra_, "btCuneoSis", "Cuneo sismico", VISTA_CUNEO_SISMICO);
  BottoneVista(barraDestra_, "btCunei", "Cuneo interno", VISTA_CUNEI_INTERNI);
  BottoneVista(barraDestra_, "btDiaSforzi", "Diagrammi sforzi", VISTA_DIAGRAMMI_SFORZI);

  QAction* dxf = barraSotto_->addAction("Esporta DXF", this, &TfrmGrafica::EsportaDisegno);
  dxf->setObjectName("btDxf");
  barraSotto_->addSeparator();
  barraSotto_->addAction("<", this, [this] { CambiaCombinazione(-1); })->setObjectName("combprec");
  pannelloCombinazione_ = new QLabel("--", barraSotto_);
  pannelloCombinazione_->setObjectName("Panelco");
  pannelloCombinazione_->setMinimumWidth(60);
  pannelloCombinazione_->setAlignment(Qt::AlignCenter);
  barraSotto_->addWidget(pannelloCombinazione_);
  barraSotto_->addAction(">", this, [this] { CambiaCombinazione(1); })->setObjectName("combsucc");

  auto* copia = new QAction("Copia immagine", this);
  copia->setObjectName("CopiaImmagine");
  copia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  connect(copia, &QAction::triggered, this, &TfrmGrafica::CopiaAppunti);
  addAction(copia);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  colonna->addWidget(barraSopra_);
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(barraDestra_);
  colonna->addLayout(riga, 1);
  colonna->addWidget(barraSotto_);

  // Structure types other than the retaining wall show no check views here.
  const bool spinta = DatiProgetto.tipoStruttura == STRUTTURA_SPINTA;
  for (QAction* a : barraDestra_->actions()) a->setVisible(spinta);

  vista_.CalcolaMappatura();
  vista_.CompletaFont();
  vista_.AggiornaCombinazione();
  AggiornaPannelli();
}

TfrmGrafica::~TfrmGrafica() = default;

QAction* TfrmGrafica::BottoneVista(QToolBar* barra, const char* nome, const char* testo, int vista) {
  auto* gruppo = findChild<QActionGroup*>("gruppoViste");
  if (!gruppo) {
    gruppo = new QActionGroup(this);
    gruppo->setObjectName("gruppoViste");
  }
  QAction* a = barra->addAction(QString::fromUtf8(testo));
  a->setObjectName(nome);
  a->setCheckable(true);
  a->setData(vista);
  gruppo->addAction(a);
  connect(a, &QAction::triggered, this, [this, vista] { MostraVista(vista); });
  return a;
}

AreaGrafica TfrmGrafica::Area() const {
  AreaGrafica a;
  a.larghezza = width();
  a.altezza = height();
  a.barraDestra = barraDestra_->sizeHint().width();
  a.barraSotto = barraSotto_->height();
  a.barraSopra = barraSopra_->height();
  return a;
}

void TfrmGrafica::AdattaVista() {
  vista_.CalcolaMappatura();
  AggiornaPannelli();
  update();
}

void TfrmGrafica::Reimposta() {
  vista_.Reimposta();
  if (!DatiProgetto.risultatiPresenti) {
    if (QAction* a = findChild<QAction*>("btProfilo")) a->setChecked(true);
    vista_.ImpostaFont();
  }
  AdattaVista();
}

void TfrmGrafica::ImpostaCombinazioneSuperficie(int c, int s) {
  vista_.ImpostaCombinazioneSuperficie(c, s);
  AggiornaPannelli();
  update();
}

void TfrmGrafica::MostraVista(int v) {
  if (v == vista_.vista) return;
  vista_.vista = v;
  if (v == VISTA_CUNEO_STATICO || v == VISTA_CUNEO_SISMICO || v == VISTA_CUNEI_INTERNI || v == VISTA_DOPPIO_CUNEO)
    vista_.cuneo = -1;
  if (v == VISTA_COMPOUND || v == VISTA_STABILITA) {
    if (vista_.combinazione < 0) vista_.combinazione = 0;
    const bool globale = v == VISTA_STABILITA;
    const int s = globale ? SuperficieFsMinimo(1, vista_.combinazione) : SuperficieSforzoMassimo(0, vista_.combinazione);
    auto& superfici = globale ? SuperficiGlobali : SuperficiComposte;
    if (s >= 0 && s < static_cast<int>(superfici.size())) {
      vista_.superficie = s;
      superfici[static_cast<size_t>(s)].Calcola(vista_.combinazione);
    }
  }
  if (const auto* gruppo = findChild<QActionGroup*>("gruppoViste"))
    for (QAction* a : gruppo->actions())
      if (a->data().toInt() == v) a->setChecked(true);
  vista_.ImpostaFont();
  AdattaVista();
}

void TfrmGrafica::CambiaCombinazione(int passo) {
  const int n = DatiProgetto.numeroCombinazioni;
  if (n <= 0) return;
  int c = vista_.combinazione + passo;
  if (c < 0) c = n - 1;
  if (c >= n) c = 0;
  vista_.combinazione = c;
  vista_.AggiornaCombinazione();
  AdattaVista();
}

void TfrmGrafica::AggiornaPannelli() {
  const bool combinazioni = DatiProgetto.numeroCombinazioni > 0;
  pannelloCombinazione_->setText(combinazioni ? QString::number(vista_.combinazione + 1) : "---");
}

void TfrmGrafica::paintEvent(QPaintEvent* /*evento*/) {
  QPainter p(this);
  p.fillRect(rect(), ColoreQt(vista_.sfondo));
  TCanvasQt canvas(p);
  vista_.ImpostaMappatura(&canvas, Area());
  QV_Dxf dc(&canvas);
  vista_.DisegnaVista(&dc);
}

// --- Output ---

QImage TfrmGrafica::Immagine() {
  ModoDisegnoTemporaneo modo(MODO_IMMAGINE);
  // The whole client area, painted in the background colour first.
  TCanvasImmagine canvas(std::max(width(), 1), std::max(height(), 1), vista_.sfondo);
  vista_.ImpostaMappatura(&canvas, Area());
  {
    QV_Dxf dc(&canvas);
    vista_.DisegnaVista(&dc);
  }
  return canvas.Immagine().copy();
}

bool TfrmGrafica::Esporta(const fs::path& nome) {
  const TipoFileGrafica tipo = TipoFileDaNome(nome);
  switch (tipo) {
    case TipoFileGrafica::Dxf:
      return EsportaDxf(vista_, nome, Area());
    case TipoFileGrafica::Metafile:
    case TipoFileGrafica::MetafileLogico:
      return EsportaMetafile(vista_, nome, Area(), tipo == TipoFileGrafica::Metafile);
    case TipoFileGrafica::Bitmap:
    case TipoFileGrafica::Jpeg: {
      const QImage immagine = Immagine();
      std::string errore;
      const bool scritto =
          tipo == TipoFileGrafica::Bitmap ? SalvaBmp(immagine, nome, &errore) : SalvaJpeg(immagine, nome, &errore);
      if (!scritto) Messaggio(errore.empty() ? "Impossibile scrivere il file \"" + nome.string() + "\"." : errore);
      return scritto;
    }
  }
  return false;
}

void TfrmGrafica::EsportaDisegno() {
  std::optional<fs::path> nome;
  if (sceltaFile) {
    nome = sceltaFile();
  } else {
    QFileDialog d(this, "Salva disegno", "disegno",
                  "File DXF (*.dxf);;File BMP (*.bmp);;Windows Metafile (*.wmf);;Immagine JPEG (*.jpg)");
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix("dxf");
    d.setOption(QFileDialog::ReadOnly, false);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
      nome = fs::path(d.selectedFiles().front().toStdString());
  }
  if (!nome) return;
  Esporta(*nome);
  update();
}

bool TfrmGrafica::CopiaAppunti() {
  const QImage immagine = Immagine();
  QClipboard* appunti = QGuiApplication::clipboard();
  if (!immagine.isNull() && appunti) {
    appunti->setImage(immagine);
    if (!appunti->image().isNull()) return true;
  }
  Messaggio(MESSAGGIO_APPUNTI);
  return false;
}

// --- Main window ---

bool ComandoGrafica(QWidget* principale) {
  // The main window's "Grafica" button stays pressed while the window exists.
  QPointer<QAction> bottone = principale ? principale->findChild<QAction*>("Grafica1_ToolBar1") : nullptr;
  if (!frmGrafica) {
    auto* area = principale ? principale->findChild<QMdiArea*>() : nullptr;
    auto* finestra = new TfrmGrafica(nullptr);
    if (bottone)
      QObject::connect(finestra, &QObject::destroyed, bottone, [bottone] {
        if (bottone) bottone->setChecked(false);
      });
    if (area) {
      QMdiSubWindow* figlia = area->addSubWindow(finestra);
      figlia->setAttribute(Qt::WA_DeleteOnClose);
    } else {
      finestra->setParent(principale, Qt::Window);
    }
  }
  QWidget* w = frmGrafica->parentWidget() && qobject_cast<QMdiSubWindow*>(frmGrafica->parentWidget())
                   ? frmGrafica->parentWidget()
                   : frmGrafica.data();
  w->showMaximized();
  frmGrafica->show();
  if (bottone) bottone->setChecked(true);
  if (auto* input = principale ? principale->findChild<QAction*>("Inputgrafico1_ToolBar1") : nullptr)
    input->setChecked(false);
  frmGrafica->AdattaVista();
  return true;
}

void AggiornaGrafica(int bits) {
  if (!frmGrafica) return;
  if (bits & MSG_AZZERAANA) frmGrafica->Reimposta();
  if (bits & MSG_GRAPH) frmGrafica->AdattaVista();
}
