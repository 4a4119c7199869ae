/*
 * Lets the user choose the chapters and the file of the report and starts its generation. The base
 * window builds the file line, the empty panel and the buttons; TfrmGenRel fills the panel with
 * check boxes tied to fields of the global `OpzioniRelazione`. Those fields are the shared state:
 * the boxes change them, AggiornaAbilitazioni reads them to enable controls, and generation
 * follows without a further copy. A double click on the panel resets the chapters, ties the boxes
 * again and then works out the enabling.
 */
#include "report/ui/FrmGenRel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "controls/ui/QVCheck.h"
#include "displacement/ui/FrmRelSpostamenti.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoRelazione.h"
#include "report/Relazione.h"
#include "platform/Messaggi.h"
#include "platform/Utf8.h"
#include "report/OpzFormato.h"
#include "report/SelezioniRelazione.h"
#include "report/ui/FrmFRel.h"
#include "report/ui/FrmRelOpzComb.h"
#include "report/ui/FrmRelOpzVerifiche.h"
#include "report/ui/GeneraRelazioneQt.h"

FrmGenRelBase::FrmGenRelBase(QWidget* parent)
    : DialogoModale(parent, "Genera relazione", 80, DialogoModale::PulsantiPropri{}), apri(ApriConIlDesktop), Panel2(new QFrame(this)), LNomef(new QLabel("---", this)) {
  // Needed here as well as in the format window, since a report can be generated without that
  // window being opened.
  if (!OpzFormato.StiliImpostati()) OpzFormato.ImpostaStiliDefault(FontBaseRelazione());
  // Kept in a member and called by Button9Click; an empty result means cancelled and leaves the
  // current name alone.
  sceltaFile = [this]() -> std::optional<std::filesystem::path> {
    QFileDialog d(this, "Salva", ".", "formato RTF (*.rtf)");
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix("rtf");
    // Asked by "Genera", when the file is about to be written over: once, and
    // not for this project's own last report.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(d.selectedFiles().front().toStdString());
  };

  auto* tutto = new QVBoxLayout(this);
  auto* file = new QHBoxLayout;
  auto* b9 = new QPushButton("Selezione file", this);
  auto* b11 = new QPushButton("Formato", this);
  file->addWidget(b9);
  file->addWidget(LNomef, 1);
  file->addWidget(b11);
  tutto->addLayout(file);

  Panel2->setObjectName("Panel2");
  Panel2->setFrameShape(QFrame::StyledPanel);
  griglia_ = new QGridLayout(Panel2);
  Panel2->installEventFilter(this);
  tutto->addWidget(Panel2);

  auto* bottoni = new QHBoxLayout;
  auto* gen = new QPushButton("Genera", this);
  LNomef->setObjectName("LNomef");
  auto* annulla = new QPushButton("Annulla", this);
  auto* help = new QPushButton("Help", this);
  gen->setObjectName("btGen");
  bottoni->addStretch();
  for (auto* b : {gen, annulla, help}) bottoni->addWidget(b);
  tutto->addLayout(bottoni);

  connect(b9, &QPushButton::clicked, this, &FrmGenRelBase::Button9Click);
  connect(b11, &QPushButton::clicked, this, &FrmGenRelBase::Button11Click);
  connect(gen, &QPushButton::clicked, this, &FrmGenRelBase::btGenClick);
  connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &FrmGenRelBase::ApriContesto);
}

bool FrmGenRelBase::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto == Panel2 && evento->type() == QEvent::MouseButtonDblClick) {
    Panel2DblClick();
    return true;
  }
  return DialogoModale::eventFilter(oggetto, evento);
}

// The box gets the field by reference and no code here copies its state back before generating, so
// `campo` must be the option itself, not a copy, and must outlive the dialog. A new box also needs
// its pair in CollegaControlli.
TQVCheck* FrmGenRelBase::Casella(const char* nome, const QString& testo, int32_t& campo, int riga, int colonna) {
  auto* c = new TQVCheck(Panel2);
  c->setObjectName(nome);
  c->setText(testo);
  c->SetVar(campo, 0);
  griglia_->addWidget(c, riga, colonna);
  return c;
}

QPushButton* FrmGenRelBase::Bottone(const char* nome, const QString& testo, int riga, int colonna) {
  auto* b = new QPushButton(testo, Panel2);
  b->setObjectName(nome);
  griglia_->addWidget(b, riga, colonna, Qt::AlignLeft);
  return b;
}

// Shows what FileRelazione returns, not the text just chosen, so it is called after the name has
// been stored.
void FrmGenRelBase::MostraNomeFile() { LNomef->setText(QString::fromStdString(FileRelazione())); }

void FrmGenRelBase::Button9Click() {
  const auto scelto = sceltaFile();
  if (!scelto) return;
  const std::string percorso = scelto->string();
  // A cut path would write the report somewhere the user did not choose.
  if (!NomeFileRelazioneAmmesso(percorso)) {
    Messaggio(MSG_NOME_FILE_RELAZIONE_LUNGO);
    return;
  }
  // sizeof gives the room in the buffer only because NomeFile is an array; for a pointer it would
  // give the pointer's own size.
  CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, percorso);
  MostraNomeFile();
}

void FrmGenRelBase::Button11Click() {
  TfrmFRel d(this);
  // The result is not needed: the format window changes `OpzFormato` directly, even when it is
  // then cancelled.
  d.exec();
}

void FrmGenRelBase::btGenClick() {
  GeneraEApriRelazione(apri);
  accept();
}

void FrmGenRelBase::Panel2DblClick() {
  // The fields are cleared first, then the boxes are tied again to the cleared fields; the
  // enabling is computed from those fields and so comes last.
  AzzeraCapitoliRelazione(OpzioniRelazione);
  CollegaControlli();
  AggiornaAbilitazioni();
}

// The base constructor has already made Panel2 and `griglia_`, which Casella and Bottone fill. The
// numbers passed are grid row and column: rows 1 to 6 have the data chapters on the left and the
// results on the right, rows 8 to 12 the static model on the left and the dynamic one on the
// right.
TfrmGenRel::TfrmGenRel(QWidget* parent) : FrmGenRelBase(parent) {
  auto& r = OpzioniRelazione;
  griglia_->addWidget(new QLabel("Dati", Panel2), 0, 0);
  griglia_->addWidget(new QLabel("Risultati", Panel2), 0, 1);
  QVCheck1 = Casella("QVCheck1", "Dati generali", r.CapDatiGenerali, 1, 0);
  QVCheck2 = Casella("QVCheck2", "Normative", r.CapNormative, 2, 0);
  QVCheck3 = Casella("QVCheck3", "Metodi di analisi", r.CapMetodi, 3, 0);
  QVCheck4 = Casella("QVCheck4", "Dati", r.CapDati, 4, 0);
  QVCheck12 = Casella("QVCheck12", "Combinazioni di carico", r.CapCombinazioni, 5, 0);
  Button4 = Bottone("Button4", "Elenco combinazioni", 6, 0);
  QVCheck5 = Casella("QVCheck5", "Verifiche esterne", r.CapVerificheEsterne, 1, 1);
  Button1 = Bottone("Button1", "Opzioni verifiche esterne", 2, 1);
  QVCheck6 = Casella("QVCheck6", "Verifiche rinforzi", r.CapVerificheRinforzi, 3, 1);
  QVCheck7 = Casella("QVCheck7", "Verifiche composte", r.CapVerificheComposte, 4, 1);
  Button3 = Bottone("Button3", "Opzioni verifiche composte", 5, 1);
  QVCheck8 = Casella("QVCheck8", "Dichiarazioni  N.T.C. (punto 10.2)", r.CapNTC, 6, 1);

  griglia_->addWidget(new QLabel("Risultati modelli spostamenti", Panel2), 7, 0, 1, 2);
  QVCheck9 = Casella("QVCheck9", "Risultati modello statico non lineare", r.CapModelloStatico, 8, 0);
  QVCheck13 = Casella("QVCheck13", "Spostamenti blocchi", r.StatSpostBlocchi, 9, 0);
  QVCheck18 = Casella("QVCheck18", "Spostamenti nodi", r.StatSpostNodi, 10, 0);
  QVCheck14 = Casella("QVCheck14", "Sforzo rinforzi", r.StatSforzoRinforzi, 11, 0);
  QVCheck19 = Casella("QVCheck19", "Tensioni interfacce", r.StatTensioniInterfacce, 12, 0);
  QVCheck10 = Casella("QVCheck10", "Risultati modello dinamico non lineare", r.CapModelloDinamico, 8, 1);
  QVCheck15 = Casella("QVCheck15", "Spostamenti blocchi", r.DinSpostBlocchi, 9, 1);
  QVCheck16 = Casella("QVCheck16", "Spostamenti nodi", r.DinSpostNodi, 10, 1);
  QVCheck17 = Casella("QVCheck17", "Sforzo rinforzi", r.DinSforzoRinforzi, 11, 1);
  QVCheck20 = Casella("QVCheck20", "Tensioni interfacce", r.DinTensioniInterfacce, 12, 1);
  QVCheck11 = Casella("QVCheck11", "Risultati analisi modale", r.CapModelloModale, 13, 0);
  Button5 = Bottone("Button5", "Opzioni stampa spostamenti", 13, 1);

  // Of the boxes, these five have the enabling worked out again when clicked. If another option
  // comes to count in CalcolaAbilitazioniRelazione, its box has to be added here.
  for (auto* c : {QVCheck12, QVCheck5, QVCheck7, QVCheck9, QVCheck10})
    connect(c, &TQVCheck::OnClick, this, &TfrmGenRel::AggiornaAbilitazioni);
  connect(Button4, &QPushButton::clicked, this, &TfrmGenRel::Button4Click);
  connect(Button1, &QPushButton::clicked, this, &TfrmGenRel::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TfrmGenRel::Button3Click);
  connect(Button5, &QPushButton::clicked, this, &TfrmGenRel::Button5Click);

  PreparaSelezioni(r, ConteggiCorrenti(), true);
  MostraNomeFile();
  AggiornaAbilitazioni();
}

// Carries the same twenty pairs as the constructor. The reset reaches the boxes through this list
// alone, so a pair that differs would tie a box to another chapter's field after a double click.
void TfrmGenRel::CollegaControlli() {
  auto& r = OpzioniRelazione;
  const std::pair<TQVCheck*, int32_t*> legami[] = {
      {QVCheck1, &r.CapDatiGenerali},   {QVCheck2, &r.CapNormative},
      {QVCheck3, &r.CapMetodi},         {QVCheck4, &r.CapDati},
      {QVCheck12, &r.CapCombinazioni},  {QVCheck5, &r.CapVerificheEsterne},
      {QVCheck6, &r.CapVerificheRinforzi}, {QVCheck7, &r.CapVerificheComposte},
      {QVCheck8, &r.CapNTC},            {QVCheck9, &r.CapModelloStatico},
      {QVCheck13, &r.StatSpostBlocchi}, {QVCheck18, &r.StatSpostNodi},
      {QVCheck14, &r.StatSforzoRinforzi}, {QVCheck19, &r.StatTensioniInterfacce},
      {QVCheck10, &r.CapModelloDinamico}, {QVCheck15, &r.DinSpostBlocchi},
      {QVCheck16, &r.DinSpostNodi},     {QVCheck17, &r.DinSforzoRinforzi},
      {QVCheck20, &r.DinTensioniInterfacce}, {QVCheck11, &r.CapModelloModale},
  };
  for (const auto& [c, campo] : legami) c->SetVar(*campo, 0);
}

// Works from the options, not from the state of the boxes, so a field has to be updated before
// this is called. The conditions are decided in CalcolaAbilitazioniRelazione and only applied
// here. No option is written: a chapter whose box is disabled here keeps its value.
void TfrmGenRel::AggiornaAbilitazioni() {
  const auto a = CalcolaAbilitazioniRelazione(OpzioniRelazione, ConteggiCorrenti().combinazioni,
                                              DatiProgetto.risultatiPresenti != 0, DatiProgetto.normativa);
  Button4->setEnabled(a.elencoCombinazioni);
  Button3->setEnabled(a.opzioniComposte);
  Button1->setEnabled(a.opzioniEsterne);
  for (auto* c : {QVCheck5, QVCheck6, QVCheck7}) c->setEnabled(a.capitoliRisultati);
  QVCheck8->setEnabled(a.dichiarazioniNTC);
  for (auto* c : {QVCheck13, QVCheck14}) c->setEnabled(a.tabelleStatiche);
  for (auto* c : {QVCheck15, QVCheck16, QVCheck17}) c->setEnabled(a.tabelleDinamiche);
}

// The window is on the stack and exec blocks until it closes, so it is destroyed here, before its
// parent. The enabling is not worked out again afterwards.
void TfrmGenRel::Button4Click() {
  TfrmRelOpzComb d(this);
  d.exec();
}

void TfrmGenRel::Button1Click() {
  TfrmRelOpzVerificheE d(this);
  d.exec();
}

void TfrmGenRel::Button3Click() {
  TfrmRelOpzVerificheC d(this);
  d.exec();
}

// AggiornaAbilitazioni does not touch Button5, so these options can be opened whatever chapters
// are chosen.
void TfrmGenRel::Button5Click() {
  TfrmRelSpostamenti d(this);
  d.exec();
}
