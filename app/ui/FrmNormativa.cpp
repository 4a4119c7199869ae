/*
 * Builds and runs the dialog that picks the project's building code and edits its factors in place
 * in the global records. Tables describe the rows; the constructor turns them into fields bound to
 * CoeffStatici, CoeffSismici and OpzioniAnalisi, and sorts many of them into lists by the code
 * that enables them. ApplicaNormativa then sets the visible pages, the enabling and the colours
 * from those lists whenever the code changes. Since edits reach the globals directly,
 * ComandoNormativa wraps the dialog in ModificaProtetta guards and concludes them after the dialog
 * is destroyed.
 */
#include "app/ui/FrmNormativa.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "platform/Messaggi.h"
#include "platform/ModificaProtetta.h"
#include "platform/ui/ColoriQt.h"

namespace {

using F = CoeffNormativa::Fattore;

constexpr double MINIMO_AZIONI = 0;
constexpr double MINIMO_RESISTENZE = 1;
constexpr double MASSIMO = 100;
constexpr int COLORE_EVIDENZIATO = 0xC8FFFF;  // red 255, green 255, blue 200

// The three indices are read from both the static and the seismic set, so each row yields six
// fields and the eight rows yield 48.
struct RigaAzioni {
  const char* carico;
  const char* effetto;
  const char* sigla;
  F equ, a1, a2;
};
constexpr RigaAzioni AZIONI[] = {
    {"Permanenti", "Favorevole", "G1fav", F::G1favEQU, F::G1favA1, F::G1favA2},
    {"Permanenti", "Sfavorevole", "G1sfav", F::G1sfavEQU, F::G1sfavA1, F::G1sfavA2},
    {"Permanenti NS", "Favorevole", "G2fav", F::G2favEQU, F::G2favA1, F::G2favA2},
    {"Permanenti NS", "Sfavorevole", "G2sfav", F::G2sfavEQU, F::G2sfavA1, F::G2sfavA2},
    {"Variabili", "Favorevole", "Qifav", F::QfavEQU, F::QfavA1, F::QfavA2},
    {"Variabili", "Sfavorevole", "Qisfav", F::QsfavEQU, F::QsfavA1, F::QsfavA2},
    {"Variabili TF", "Favorevole", "Qfav", F::QtfFavEQU, F::QtfFavA1, F::QtfFavA2},
    {"Variabili TF", "Sfavorevole", "Qsfav", F::QtfSfavEQU, F::QtfSfavA1, F::QtfSfavA2},
};

struct RigaGeotecnica {
  const char* parametro;
  F m1, m2;
};
constexpr RigaGeotecnica GEOTECNICI[] = {
    {"Tangente dell'angolo di attrito", F::TanPhiM1, F::TanPhiM2},
    {"Coesione efficace", F::CoesioneM1, F::CoesioneM2},
    {"Resistenza non drenata", F::CuM1, F::CuM2},
    {"Peso dell'unit\u00E0 di volume", F::GammaM1, F::GammaM2},
};

struct RigaDM96 {
  const char* carico;
  const char* effetto;
  F fattore;
};
constexpr RigaDM96 AZIONI_DM96[] = {
    {"Permanenti", "Favorevole", F::GfavDM96},
    {"Permanenti", "Sfavorevole", F::GsfavDM96},
    {"Variabili", "Favorevole", F::QfavDM96},
    {"Variabili", "Sfavorevole", F::QsfavDM96},
};

// Marks a column with no factor. The columns are int instead of F so that they can hold it. The
// constructor tests r1, r2 and r3 before building a field, but not sismici, so each row must name
// a seismic factor.
constexpr int SENZA_CAMPO = -1;
struct RigaVerifica {
  const char* verifica;
  int r1, r2, r3, sismici;
};
// Row order matters: the constructor tells the first three checks from the others by position. The
// last column repeats the R3 index, or R2 for global stability, but it is looked up in the seismic
// set.
constexpr RigaVerifica VERIFICHE[] = {
    {"Capacit\u00E0 portante della fondazione", F::R1Portanza, F::R2Portanza, F::R3Portanza, F::R3Portanza},
    {"Scorrimento", F::R1Scorrimento, F::R2Scorrimento, F::R3Scorrimento, F::R3Scorrimento},
    {"Resistenza del terreno a valle", F::R1Valle, F::R2Valle, F::R3Valle, F::R3Valle},
    {"Ribaltamento", SENZA_CAMPO, SENZA_CAMPO, F::R3Ribaltamento, F::R3Ribaltamento},
    {"Stabilit\u00E0 globale", SENZA_CAMPO, F::R2Stabilita, SENZA_CAMPO, F::R2Stabilita},
};

QLabel* Intestazione(QGridLayout* g, int riga, int colonna, const QString& testo, int colonne = 1) {
  auto* l = new QLabel(testo, g->parentWidget());
  l->setAlignment(Qt::AlignCenter);
  g->addWidget(l, riga, colonna, 1, colonne);
  return l;
}

// Returns the page, which ApplicaNormativa needs to show or hide its tab, and hands out through
// griglia the grid to fill. In the page's column the group is item 0 and the stretch item 1, an
// order the constructor relies on to insert a second group.
QWidget* Pagina(QTabWidget* pagine, const QString& titolo, const QString& intestazione, QGridLayout** griglia) {
  auto* pagina = new QWidget(pagine);
  auto* colonna = new QVBoxLayout(pagina);
  auto* gruppo = new QGroupBox(intestazione, pagina);
  *griglia = new QGridLayout(gruppo);
  colonna->addWidget(gruppo);
  colonna->addStretch(1);
  pagine->addTab(pagina, titolo);
  return pagina;
}

void Abilita(const std::vector<TQVEdit*>& campi, bool si) {
  for (TQVEdit* c : campi) c->setEnabled(si);
}

}  // namespace

TfrmNormativa::TfrmNormativa(QWidget* owner)
    : DialogoModale(owner, "Coefficienti parziali e di combinazione", CONTESTO_HELP) {
  // Static, because the fields are given the addresses of their limits and live longer than this
  // constructor.
  static const double minimoAzioni = MINIMO_AZIONI, minimoResistenze = MINIMO_RESISTENZE;
  normativa_ = new TRadioG(this);
  normativa_->setTitle("NORMATIVA");
  normativa_->SetItems({"D.M. 1988 + D.M. 1996   Tens. Amm", "D.M. 1988 + D.M. 1996   Stato Limite",
                        "N.T.C. 2008 - Approccio 1", "N.T.C. 2008 - Approccio 2", "N.T.C. 2018"});
  // The choice index is the code itself: 0 and 1 are the D.M. 1996 variants, 2 and 3 the two
  // approaches of N.T.C. 2008, 4 is N.T.C. 2018. The comparisons in the other methods depend on
  // this order of the items.
  normativa_->SetVar(&DatiProgetto.normativa, 1);
  Corpo()->addWidget(normativa_);

  pagine_ = new QTabWidget(this);
  Corpo()->addWidget(pagine_);

  QGridLayout* g;
  azioni_ = Pagina(pagine_, "Azioni",
                   "Coefficienti parziali \u03B3 per le azioni o per l'effetto delle azioni.", &g);
  Intestazione(g, 0, 3, "Combinazioni statiche", 3);
  Intestazione(g, 0, 6, "Combinazioni sismiche", 3);
  Intestazione(g, 1, 0, "Carichi");
  Intestazione(g, 1, 1, "Effetto");
  for (int k = 0; k < 2; ++k) {
    Intestazione(g, 1, 3 + 3 * k, "EQU");
    Intestazione(g, 1, 4 + 3 * k, "A1");
    Intestazione(g, 1, 5 + 3 * k, "A2");
  }
  int riga = 2;
  for (const RigaAzioni& r : AZIONI) {
    g->addWidget(new QLabel(r.carico, azioni_), riga, 0);
    g->addWidget(new QLabel(r.effetto, azioni_), riga, 1);
    g->addWidget(new QLabel(r.sigla, azioni_), riga, 2);
    // With k = 0 the static set fills columns 3 to 5, with k = 1 the seismic set fills 6 to 8; the
    // seismic A2 field, for example, lands in column 5 + 3 = 8.
    for (int k = 0; k < 2; ++k) {
      CoeffNormativa& c = k == 0 ? CoeffStatici : CoeffSismici;
      CampoFattore(g, riga, 3 + 3 * k, c, r.equ, &minimoAzioni);
      CampoFattore(g, riga, 4 + 3 * k, c, r.a1, &minimoAzioni);
      evidenziati_.push_back(CampoFattore(g, riga, 5 + 3 * k, c, r.a2, &minimoAzioni));
    }
    ++riga;
  }

  geotecnici_ = Pagina(pagine_, "Parametri geotecnici",
                       "Coefficienti parziali per i parametri geotecnici del terreno", &g);
  Intestazione(g, 0, 1, "Combinazioni statiche", 2);
  Intestazione(g, 0, 3, "Combinazioni sismiche", 2);
  Intestazione(g, 1, 0, "Parametro");
  for (int k = 0; k < 2; ++k) {
    Intestazione(g, 1, 1 + 2 * k, "M1");
    Intestazione(g, 1, 2 + 2 * k, "M2");
  }
  riga = 2;
  for (const RigaGeotecnica& r : GEOTECNICI) {
    g->addWidget(new QLabel(r.parametro, geotecnici_), riga, 0);
    for (int k = 0; k < 2; ++k) {
      CoeffNormativa& c = k == 0 ? CoeffStatici : CoeffSismici;
      CampoFattore(g, riga, 1 + 2 * k, c, r.m1, &minimoResistenze);
      evidenziati_.push_back(CampoFattore(g, riga, 2 + 2 * k, c, r.m2, &minimoResistenze));
    }
    ++riga;
  }

  dm96_ = Pagina(pagine_, "Verifiche (D.M. 1996)",
                 "Coefficienti parziali per le azioni o per l'effetto delle azioni.", &g);
  riga = 0;
  for (const RigaDM96& r : AZIONI_DM96) {
    g->addWidget(new QLabel(r.carico, dm96_), riga, 0);
    g->addWidget(new QLabel(r.effetto, dm96_), riga, 1);
    // The seismic set gets no fields for these factors; ComandoNormativa copies them over on
    // acceptance.
    soloDM96SL_.push_back(CampoFattore(g, riga, 2, CoeffStatici, r.fattore, &minimoAzioni));
    ++riga;
  }
  auto* sicurezza = new QGroupBox("Coefficienti di sicurezza per le verifiche geotecniche", dm96_);
  auto* gs = new QGridLayout(sicurezza);
  struct {
    const char* verifica;
    double& valore;
    const char* nome;
  } fs[] = {
      {"Ribaltamento", OpzioniAnalisi.fsRibaltamento, "fsRibaltamento"},
      {"Scorrimento", OpzioniAnalisi.fsScorrimento, "fsScorrimento"},
      {"Capacit\u00E0 portante della fondazione", OpzioniAnalisi.fsPortanza, "fsPortanza"},
      {"Stabilit\u00E0 globale", OpzioniAnalisi.fsStabilitaGlobale, "fsStabilitaGlobale"},
      {"Stabilit\u00E0 globale sismico", OpzioniAnalisi.fsStabilitaGlobaleSismica, "fsStabilitaGlobaleSismica"},
  };
  riga = 0;
  for (auto& r : fs) {
    auto* l = new QLabel(r.verifica, sicurezza);
    gs->addWidget(l, riga, 0);
    // The safety factors go through Campo and not CampoFattore, so "&Imposta coefficienti" does
    // not reload them, and they stay editable under both code 0 and code 1.
    l->setBuddy(Campo(gs, riga, 1, r.valore, &minimoResistenze, r.nome));
    ++riga;
  }
  // Index 1 puts the box between the group of the actions and the stretch added by Pagina. The
  // cast holds because Pagina gives the page a QVBoxLayout.
  static_cast<QVBoxLayout*>(dm96_->layout())->insertWidget(1, sicurezza);

  verifiche_ = Pagina(pagine_, "Verifiche",
                      "Coefficienti parziali \u03B3R per le verifiche agli stati limite ultimi STR e GEO.", &g);
  Intestazione(g, 0, 1, "Statici", 3);
  Intestazione(g, 1, 0, "Verifica");
  Intestazione(g, 1, 1, "R1");
  Intestazione(g, 1, 2, "R2");
  Intestazione(g, 1, 3, "R3");
  Intestazione(g, 1, 4, "Sismici");
  riga = 2;
  for (const RigaVerifica& r : VERIFICHE) {
    g->addWidget(new QLabel(r.verifica, verifiche_), riga, 0);
    // Rows start at 2, so the first three checks sit at 2, 3 and 4, overturning at 5 and global
    // stability at 6.
    const bool trePrime = riga < 5;  // bearing capacity, sliding, downstream soil
    if (r.r1 != SENZA_CAMPO) soloR12_.push_back(CampoFattore(g, riga, 1, CoeffStatici, r.r1, &minimoResistenze));
    if (r.r2 != SENZA_CAMPO) {
      TQVEdit* e = CampoFattore(g, riga, 2, CoeffStatici, r.r2, &minimoResistenze);
      if (trePrime) soloR12_.push_back(e);  // the R2 of global stability is always editable
    }
    // Overturning alone reaches solo2018_ here, because global stability has no R3 field. Its R3
    // can be edited under code 4, those of the first three checks under 3 and 4.
    if (r.r3 != SENZA_CAMPO) {
      TQVEdit* e = CampoFattore(g, riga, 3, CoeffStatici, r.r3, &minimoResistenze);
      (trePrime ? soloR3_ : solo2018_).push_back(e);
    }
    solo2018_.push_back(CampoFattore(g, riga, 4, CoeffSismici, r.sismici, &minimoResistenze));
    ++riga;
  }

  auto* imposta = new QPushButton("&Imposta coefficienti", this);
  Corpo()->addWidget(imposta, 0, Qt::AlignLeft);
  connect(imposta, &QPushButton::clicked, this, &TfrmNormativa::ImpostaCoefficienti);
  connect(normativa_, &TRadioG::OnClick, this, &TfrmNormativa::ApplicaNormativa);
  // No click has happened yet, so the stored code is applied by hand, once the lists are filled.
  ApplicaNormativa();
}

TQVEdit* TfrmNormativa::Campo(QGridLayout* griglia, int riga, int colonna, double& variabile, const double* minimo,
                              const QString& nome) {
  static const double massimo = MASSIMO;
  auto* e = new TQVEdit(griglia->parentWidget());
  e->setObjectName(nome);
  e->SetVuni(UDIM);
  e->SetVar(variabile, minimo, &massimo, 1);
  griglia->addWidget(e, riga, colonna);
  return e;
}

TQVEdit* TfrmNormativa::CampoFattore(QGridLayout* griglia, int riga, int colonna, CoeffNormativa& c, int fattore,
                                     const double* minimo) {
  // The set is recognised by its address, so c has to be one of the two globals. Factor index 3 of
  // the static set, for example, gives the name "statici24".
  const QString nome = QString(&c == &CoeffStatici ? "statici%1" : "sismici%1").arg(fattore * 8);
  TQVEdit* e = Campo(griglia, riga, colonna, c[fattore], minimo, nome);
  ricaricati_.push_back(e);
  return e;
}

// Reads the code from the project record, to which the radio group is bound. Under code 3, for
// instance, the three N.T.C. pages show, the R3 fields of the first three checks are enabled while
// their R1 and R2 are not, and the A2 and M2 columns are coloured.
void TfrmNormativa::ApplicaNormativa() {
  const int c = DatiProgetto.normativa;
  const bool ntc = c >= 2;
  pagine_->setTabVisible(pagine_->indexOf(azioni_), ntc);
  pagine_->setTabVisible(pagine_->indexOf(geotecnici_), ntc);
  pagine_->setTabVisible(pagine_->indexOf(verifiche_), ntc);
  pagine_->setTabVisible(pagine_->indexOf(dm96_), !ntc);
  pagine_->setCurrentWidget(ntc ? azioni_ : dm96_);
  Abilita(soloR12_, c == 2);
  Abilita(soloR3_, c == 3 || c == 4);
  Abilita(solo2018_, c == 4);
  Abilita(soloDM96SL_, c == 1);
  for (TQVEdit* e : evidenziati_) {
    QPalette p = e->palette();
    // White is set explicitly, because a field coloured under code 3 would otherwise keep its
    // colour after a change of code.
    p.setColor(QPalette::Base, c == 3 ? ColoreQt(COLORE_EVIDENZIATO) : QColor(Qt::white));
    e->setPalette(p);
  }
}

void TfrmNormativa::ImpostaCoefficienti() {
  const int c = DatiProgetto.normativa;
  // Under code 0 no preset is applied: the factors keep what they hold and the fields are merely
  // reloaded.
  if (c != 0) {
    ImpostaCoeffStatici(CoeffStatici, c);
    ImpostaCoeffSismici(CoeffSismici, c);
  }
  for (TQVEdit* e : ricaricati_) e->Aggiorna();
}

void TfrmNormativa::accept() {
  if (DatiProgetto.normativa >= 2) AcquisisciValoriEdit(this);
  DialogoModale::accept();
}

bool ComandoNormativa(QWidget* principale) {
  // Kept because the dialog writes the new code straight into DatiProgetto, and the old one is
  // needed afterwards to tell whether it changed.
  const int32_t normativa = DatiProgetto.normativa;
  // The code, and the seismic factors shared after the comparison, send no
  // bits of their own; changed, they still mark the project modified.
  ModificaProtetta codice(DatiProgetto.normativa, CoeffSismici);
  ModificaProtetta modifica(CoeffStatici, CoeffSismici, OpzioniAnalisi);
  bool accettato;
  {
    TfrmNormativa d(principale);
    accettato = d.exec() == QDialog::Accepted;
  }  // destroyed here: a field still being edited commits before the records are compared
  // Concluded before the shared factors are copied below, so that the copy does not count as a
  // change to the records watched here.
  const bool inviato = modifica.Concludi(accettato);
  if (accettato)
    for (F f : {F::GsfavDM96, F::GfavDM96, F::QsfavDM96, F::QfavDM96}) CoeffSismici[f] = CoeffStatici[f];
  // Comes after the copy, so this guard compares the seismic factors as they finally stand. It
  // also takes the result of the other guard.
  const bool segnato = codice.Concludi(accettato, 0, inviato);
  if (!accettato) return false;
  if (DatiProgetto.normativa != normativa && CombinazioniCalcolo.size() > 0) {
    OpzioniRelazione.SelCombinazioni.Svuota();
    OpzioniRelazione.SelCerchiEsterni.Svuota();
    OpzioniRelazione.SelCerchiComposti.Svuota();
    InviaTipoMsg(MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA);
    Messaggio("Attenzione!!\nEsistono delle combinazioni. Controllare le impostazioni.");
  }
  return inviato || segnato;
}
