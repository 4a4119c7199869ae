// Looking at a project is no edit: a project saved while no window had drawn
// it, opened through the main window, drawn and shown in a dynamic model view,
// then leaves "Nuovo" and the closing of the program with their plain
// confirmations. The same for a new project saved and opened again, for a
// report that reads every displacement model, and for every view, window,
// print and report of a project with results of every kind.
#include <QAction>
#include <QMdiArea>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FinestraPrincipaleProva.h"
#include "app/Principale.h"
#include "app/ui/AreaClient.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmRisStrisce.h"
#include "app/ui/FrmVisValue.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVGrid.h"
#include "displacement/GeneraModello.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/ProgettoLavoro.h"
#include "drawing/Impaginatore.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "drawing/ui/FrmPreview.h"
#include "drawing/ui/Stampante.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/AnalisiGlobale.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRelazione.h"
#include "model/StatusFile.h"
#include "platform/Messaggi.h"
#include "report/OpzFormato.h"
#include "report/ui/FrmGenRel.h"
#include "support/CartellaTemporanea.h"
#include "support/DomandaChiusura.h"
#include "support/ProgettoAperto.h"
#include "support/RisultatiCampione.h"
#include "support/ui/Finestre.h"
#include "tests/displacement/MeccanismiCampione.h"
#include "tests/displacement/RisultatiModelloCompleti.h"
#include "tests/displacement/TreModelliMuro.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

using principale_prova::EliminaDifferite;
using principale_prova::ProvaFinestraPrincipale;

// Every global and compound surface and every model chosen for the report.
void SceltiTutti() {
  const auto tutte = [](Lista<int>& l, size_t n) {
    l.Svuota();
    for (size_t i = 0; i < n; ++i) l.Aggiungi(1);
  };
  tutte(OpzioniRelazione.SelCerchiEsterni, SuperficiGlobali.size());
  tutte(OpzioniRelazione.SelCerchiComposti, SuperficiComposte.size());
  tutte(OpzioniRelazione.SelModelli, static_cast<size_t>(ElencoModelli.ID.Numero()));
}

class GuardareNonModifica : public ProvaFinestraPrincipale {
protected:
  void SetUp() override {
    Avvia();
    fs::create_directories(progetto.parent_path());
    SalvaSenzaDisegno();
    CreaFinestra();
    finestra->show();
  }

  // The sample wall with a model that has every result, saved before any
  // window drew it: its stratum labels are not placed and its fill layer is
  // as deep as it was entered.
  void SalvaSenzaDisegno() {
    meccanismi::ApriMuro(muro);
    NomeFileProgetto = StatusFile.percorsoFile = progetto;
    StatusFile.cartellaProgetto = progetto.parent_path();
    tre_modelli::Meccanismi(muro);
    DatiProgetto = DatiAllineati(ProgettoCorrente);
    if (ogniRisultato) AggiungiRisultati();
    if (!ElencoAccelerogrammi) ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
    ElencoAccelerogrammi->Svuota();
    ElencoAccelerogrammi->SetCartella(progetto.parent_path());
    for (const char* nome : {"Tolmezzo", "Friuli"}) {
      cAccelerogramma a;
      a.nome = nome;
      ASSERT_GE(ElencoAccelerogrammi->Aggiungi(a), 0);
    }
    const cPoligono cuneo = meccanismi::DoppioCuneo(muro);
    ASSERT_EQ(GeneraModello(0, 2, 0, &cuneo, meccanismi::Piede(muro), meccanismi::Uscita(muro)), 1);
    risultati_completi::Scrivi(progetto, 0, 20);
    ElencoModelli.RisultatiPresenti = 1;
    ASSERT_EQ(Strati.front().puntoLontano.x, PUNTO_NON_COLLOCATO);
    ASSERT_NE(TerraArmata.strati.back().altezza, TerraArmata.AltezzaUltimoStrato());
    ASSERT_EQ(ScriviProgetto(progetto), 1);
    scalaSalvata = OpzioniGrafiche.ScalaDeformata;
    ChiudiLavoro();
    InizializzaLavoro();
  }

  // The results of the checks an analysis leaves beside the model: two
  // global circles from the downstream ground under the block to the ground
  // behind it, two compound circles from the toe to the top of the block (as
  // a file brings circles: the arc, no sliding body), the double wedge and
  // the planar results of the mechanisms, and the external checks.
  void AggiungiRisultati() {
    RisultatiProgetto& r = ProgettoCorrente.risultati;
    const int rinforzi = TerraArmata.NumeroRinforzi();
    auto arco = [rinforzi](cSuperficieScorrimento& s, PointR centro, PointR inizio, PointR fine, double fs) {
      s.tipo = SUPERFICIE_CERCHIO;
      s.cerchio.centro = centro;
      s.cerchio.raggio = (inizio - centro).Modulo();
      s.cerchio.inizio = s.P1 = inizio;
      s.cerchio.fine = s.P2 = fine;
      s.cerchio.arco = 1;
      s.numeroStrisce = 20;
      s.larghezzaStrisce = (fine.x - inizio.x) / 20;
      s.altezzaStrisce = 5.0;
      s.AllocaRisultati(1, s.codice == CODICE_ISOLATA ? 0 : rinforzi);
      s.fs[0] = fs;
    };
    r.globali.assign(2, {});
    for (cSuperficieScorrimento& s : r.globali) s.codice = CODICE_ISOLATA;
    arco(r.globali[0], {-3.0, 3.0}, {-6.0, -4.0}, {4.0, 0.0}, 1.45);
    arco(r.globali[1], {-3.0, 4.0}, {-7.0, -4.0}, {5.0, 0.0}, 1.3);
    r.composte.assign(2, {});
    for (cSuperficieScorrimento& s : r.composte) s.codice = rinforzi;  // through the toe
    arco(r.composte[0], {-4.25, -0.25}, {-4.0, -4.0}, {-0.5, 0.0}, 1.25);
    arco(r.composte[1], {-4.75, -0.75}, {-4.0, -4.0}, {-1.5, 0.0}, 1.35);
    cSuperficieScorrimento& cunei = r.doppioCuneo.front();
    cunei.AllocaRisultati(1, rinforzi);
    cunei.fs[0] = 1.5;
    for (cSuperficieScorrimento* s : {&r.composte[0], &r.composte[1], &cunei}) {
      s->rrinfReq[0] = 1000.0;
      s->rrinfDisp[0] = 1500.0;
      for (int i = 0; i < rinforzi; ++i) {
        RisultatoRinforzoSuperficie& x = s->rinforzi[0][static_cast<size_t>(i)];
        x.forza = 100.0 * (i + 1);
        x.lunghezzaLibera = 1.0;
        x.resistenzaDisponibile = 400.0;
        x.resistenzaSfilamento = 500.0;
        x.resistenzaScorrimento = 600.0;
      }
    }
    // The total pressures along the back of the block, those on the facing
    // at each reinforcement level with their critical wedges.
    r.generali.nx = r.generali.ny = 0;
    GSPINTA& linee = r.poligoni;
    for (int i = 0; i <= 4; ++i) linee.LineaPressioniTotali.AggiungiVertice({0.0, -1.0 * i}, 0);
    for (const cRinforzo& x : TerraArmata.rinforzi) linee.LineaPressioni.AggiungiVertice(x.inizio, 0);
    RisultatiSpinta& spinta = r.spinte.front();
    spinta.S = 10000.0;
    spinta.delta = 0.5;
    spinta.puntoS = {0.0, -2.5};
    spinta.pesoStruttura = 32000.0;
    spinta.baricentro = {-2.0, -2.0};
    spinta.pressioniStatiche = {0.0, 500.0, 1000.0, 1500.0, 2000.0};
    spinta.cuneiStatici.assign(5, spinta.cuneiStaticiFacciata->front());
    spinta.cuneiStaticiFacciata->assign(static_cast<size_t>(rinforzi), spinta.cuneiStaticiFacciata->front());
    spinta.pressioniStaticheFacciata = std::vector<double>(static_cast<size_t>(rinforzi), 800.0);
    r.generali.nGlobali = 2;
    r.generali.nComposte = 2;
    r.generali.nDoppioCuneo = 1;
    r.verificheEsterne.assign(1, {});
    RisultatiVerificheEsterne& v = r.verificheEsterne.front();
    v.fsRibaltamento = 1.5;
    v.fsScorrimento = 1.3;
    v.fsCaricoLimite = 2.5;
    v.fsGlobale = r.minimi.fsGlobale = 1.3;
    v.fsComposta = r.minimi.fsComposta = 1.25;
    r.diagrammiRinforzi.assign(static_cast<size_t>(rinforzi), {});
    r.combinazioniSpinte = r.combinazioniRisultati = 1;
    r.rinforziRisultati = rinforzi;
    OrdinaCerchi(0, 1, r.composte, r.ordineCerchi);
    // A building code whose one combination checks both global and compound stability.
    DatiProgetto.normativa = NORMATIVA_DM88_TA;
    DatiProgetto.risultatiPresenti = 1;
  }

  using ProvaFinestraPrincipale::Apri;
  void Apri() {
    ASSERT_NO_FATAL_FAILURE(Apri(progetto));
    ASSERT_TRUE(frmGrafica);
    ASSERT_TRUE(ModelloCorrente);
  }
  // "Apri" cancelled, then the recent file `f` opened again: neither asks anything.
  void AnnullaERecente(const fs::path& f) {
    messaggi.mostrati.clear();
    Esegui("Apri1");  // the chooser cancelled
    EXPECT_TRUE(messaggi.mostrati.empty());
    ASSERT_NO_FATAL_FAILURE(ApriRecente());
    EXPECT_TRUE(messaggi.mostrati.empty());
    ASSERT_EQ(NomeFileProgetto, f);
  }

  // "Nuovo" and the closing of the program ask only for their confirmation
  // (both answered "No", so nothing goes).
  void SoloConferme() {
    messaggi.mostrati.clear();
    messaggi.Rispondi(IDNO);
    Esegui("Nuovo1");
    messaggi.Rispondi(IDNO);
    EXPECT_FALSE(finestra->close());
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Avviare un nuovo lavoro ?");
    EXPECT_EQ(messaggi.mostrati[1].testo, DomandaEsci);
    EXPECT_EQ(NomeFileProgetto, progetto);
  }

  ProgettoAperto aperto;
  fs::path progetto = file;  // the project open, as SoloConferme finds it
  double scalaSalvata = 0.0;
  bool ogniRisultato = false;  // the project saved holds the results of the checks too
};

// The section places the stratum labels and makes the last fill layer reach
// the bottom as it draws them.
TEST_F(GuardareNonModifica, SezioneDisegnata) {
  Apri();
  Dipingi();
  ASSERT_NE(Strati.front().puntoLontano.x, PUNTO_NON_COLLOCATO);
  ASSERT_EQ(TerraArmata.strati.back().altezza, TerraArmata.AltezzaUltimoStrato());
  SoloConferme();
}

// The dynamic view works out a scale for the deformed shape.
TEST_F(GuardareNonModifica, VistaSpostamentiDinamica) {
  Apri();
  Dipingi();
  QAction* dinamica = frmGrafica->findChild<QAction*>("btDinamica");
  ASSERT_NE(dinamica, nullptr);
  ASSERT_TRUE(dinamica->isEnabled());
  dinamica->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_SPOSTAMENTI_DINAMICI);
  Dipingi();
  ASSERT_NE(OpzioniGrafiche.ScalaDeformata, scalaSalvata);
  SoloConferme();
}

// A new project saved with no drawing open, then opened again: the opening
// draws it, and nothing asks to save it.
TEST_F(GuardareNonModifica, NuovoSalvatoERiaperto) {
  messaggi.Rispondi(IDYES);  // "Avviare un nuovo lavoro ?"
  Esegui("Nuovo1");
  finestra->Area()->closeAllSubWindows();
  EliminaDifferite();
  ASSERT_FALSE(frmGrafica);
  const fs::path nuovo = dir / "Nuovo" / "Nuovo.vlm";
  scelte.push_back(dir / "Nuovo.vlm");
  Esegui("Salvaconnome1");
  ASSERT_TRUE(fs::exists(nuovo));
  ASSERT_NO_FATAL_FAILURE(Apri(nuovo));
  ASSERT_TRUE(frmGrafica);
  Dipingi();

  ASSERT_NO_FATAL_FAILURE(AnnullaERecente(nuovo));
  Dipingi();
  progetto = nuovo;
  SoloConferme();
}

// The report reads each model it reports, each made current in turn: with
// the first of two models current and nothing to save, writing it with the
// model chapters leaves the first current and nothing to save.
TEST_F(GuardareNonModifica, RelazioneConCapitoliDeiModelli) {
  const cRelazione opzioni = OpzioniRelazione;
  const cOpzFormato formato = OpzFormato;
  Apri();
  // The analysis results as the solver leaves them (the file keeps only
  // part of them), a second model of the double wedge, then the first model
  // current, as it was saved.
  RisultatiInMemoria();
  ASSERT_EQ(PreparaModello(1, 0, 0), 1);
  ASSERT_EQ(ElencoModelli.ID.Numero(), 2);
  IndiceModelloCorrente = 0;
  ASSERT_EQ(CaricaModello(progetto, *ElencoModelli.ID[0]), 1);
  RicordaImmagineSalvata();
  ASSERT_FALSE(LavoroDaSalvare());
  const cModello* corrente = ModelloCorrente.get();
  const int32_t id = ElencoModelli.IDCorrente;

  finestra->apriConShell = [](const QString&) { return true; };
  bool generata = false;
  QuandoAppareModale([&](QWidget* w) {
    auto* d = qobject_cast<TfrmGenRel*>(w);
    ASSERT_NE(d, nullptr);
    for (const char* capitolo : {"QVCheck9", "QVCheck10", "QVCheck11"}) {
      auto* c = d->findChild<TQVCheck*>(capitolo);
      ASSERT_NE(c, nullptr) << capitolo;
      // Ticked here: an earlier test of the same run may have left them off.
      if (!c->isChecked()) c->click();
      EXPECT_TRUE(c->isChecked()) << capitolo;
    }
    SceltiTutti();
    d->sceltaFile = [this] { return std::optional<fs::path>(dir / "relazione.rtf"); };
    d->Button9Click();
    d->btGenClick();
    generata = true;
  });
  Esegui("Generarelazione1");
  EXPECT_TRUE(generata);
  EXPECT_TRUE(fs::exists(dir / "relazione.rtf"));
  OpzioniRelazione = opzioni;
  OpzFormato = formato;

  EXPECT_EQ(ModelloCorrente.get(), corrente);
  ASSERT_TRUE(ModelloCorrente);
  EXPECT_EQ(ModelloCorrente->ID, id);
  EXPECT_EQ(ElencoModelli.IDCorrente, id);
  EXPECT_EQ(IndiceModelloCorrente, 0);
  SoloConferme();
}


// --- Every result looked at ---

class GuardareOgniRisultato : public GuardareNonModifica {
protected:
  void SetUp() override {
    ogniRisultato = true;
    GuardareNonModifica::SetUp();
  }
  void TearDown() override {
    OpzioniRelazione = opzioni;
    OpzFormato = formato;
    StampanteCorrente().setOutputFileName({});
    GuardareNonModifica::TearDown();
  }

  // A debris-flow barrier with the impact checks, saved beside the wall.
  void SalvaBarriera() {
    risultati_campione::Opzioni o;
    o.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
    ProgettoCorrente = risultati_campione::Crea(o);
    NomeFileProgetto = StatusFile.percorsoFile = barriera;
    StatusFile.cartellaProgetto = barriera.parent_path();
    fs::create_directories(barriera.parent_path());
    ASSERT_EQ(ScriviProgetto(barriera), 1);
    ChiudiLavoro();
    InizializzaLavoro();
  }

  static void Premi(const char* nome) {
    QAction* a = frmGrafica ? frmGrafica->findChild<QAction*>(nome) : nullptr;
    ASSERT_NE(a, nullptr) << nome;
    ASSERT_TRUE(a->isEnabled()) << nome;
    a->trigger();
  }

  // The point of the graphics window that shows the point p of the section (m).
  static QPoint Schermo(PointR p) {
    const int lato = 1000;
    const TPoint a = frmGrafica->Logico({0, 0}), b = frmGrafica->Logico({lato, lato});
    const double x = p.x * ScalaDisegno, y = p.y * ScalaDisegno;
    return QPoint(static_cast<int>(std::lround((x - a.x) * lato / (b.x - a.x))),
                  static_cast<int>(std::lround((y - a.y) * lato / (b.y - a.y))));
  }
  // A press and a move on the middle of a slice of the view's surface: the
  // slice values come up and follow the mouse.
  static void PremiStriscia(const cSuperficieScorrimento& s) {
    cSuperficieScorrimento copia = s;
    CalcolaSuperficie(ProgettoCorrente, copia, frmGrafica->Vista().combinazione);
    ASSERT_GT(copia.strisce.size(), 10u);
    const cStriscia& x = copia.strisce[copia.strisce.size() / 2];
    ASSERT_FALSE(x.Vuota());
    QTest::mouseClick(frmGrafica, Qt::LeftButton, Qt::NoModifier, Schermo(x.baricentro));
    QTest::mouseMove(frmGrafica, Schermo(x.baricentro) + QPoint(1, 0));
    ASSERT_TRUE(frmVisValueStriscia);
  }
  // The report with every chapter and every surface, written where the user chose.
  void Relazione(const char* nome) {
    for (int32_t* c : {&OpzioniRelazione.CapDatiGenerali, &OpzioniRelazione.CapNormative,
                       &OpzioniRelazione.CapMetodi, &OpzioniRelazione.CapDati, &OpzioniRelazione.CapCombinazioni,
                       &OpzioniRelazione.CapVerificheEsterne, &OpzioniRelazione.CapVerificheRinforzi,
                       &OpzioniRelazione.CapVerificheComposte, &OpzioniRelazione.ElencoFsComposte,
                       &OpzioniRelazione.ElencoFsEsterne, &OpzioniRelazione.CapNTC,
                       &OpzioniRelazione.CapModelloStatico, &OpzioniRelazione.CapModelloModale,
                       &OpzioniRelazione.CapModelloDinamico})
      *c = 1;
    OpzioniRelazione.ModoCombinazioni = 0;
    OpzioniRelazione.ModoCerchiEsterni = OpzioniRelazione.ModoCerchiComposti = 0;
    SceltiTutti();
    const fs::path file = dir / nome;
    finestra->apriConShell = [](const QString&) { return true; };
    bool generata = false;
    QuandoAppareModale([&](QWidget* w) {
      auto* d = qobject_cast<TfrmGenRel*>(w);
      ASSERT_NE(d, nullptr);
      d->sceltaFile = [file] { return std::optional<fs::path>(file); };
      d->Button9Click();
      d->btGenClick();
      generata = true;
    });
    Esegui("Generarelazione1");
    EXPECT_TRUE(generata);
    EXPECT_TRUE(fs::exists(file));
  }
  // The seismic data sheet, written where the user chose.
  void Scheda(const char* nome) {
    const fs::path file = dir / nome;
    finestra->sceltaFileScheda = [file] { return std::optional<fs::path>(file); };
    finestra->apriConShell = [](const QString&) { return true; };
    Esegui("EsportadatiKANDRO1");
    EXPECT_TRUE(fs::exists(file));
  }
  // The placed drawings on the pages of the preview, then printed.
  void AnteprimaEStampa() {
    StampanteCorrente().setOutputFileName(QString::fromStdString((dir / "stampa.pdf").string()));
    bool stampato = false;
    QuandoAppareModale([&](QWidget* w) {
      auto* f = qobject_cast<TfrmPreview*>(w);
      ASSERT_NE(f, nullptr);
      f->dialogoStampa = [](QPrinter&) { return true; };
      stampato = f->StampaPagine();
      f->reject();
    });
    Premi("ToolButton21");
    EXPECT_TRUE(stampato);
  }

  // Every surface of the results as the file holds it: no slices cut, no
  // sliding body worked out into it.
  static bool SenzaCalcoli() {
    for (const auto* v : {&SuperficiGlobali, &SuperficiComposte, &SuperficiDoppioCuneo})
      for (const cSuperficieScorrimento& s : *v)
        if (!s.strisce.empty()) return false;
    return true;
  }

  fs::path barriera = dir / "barriera" / "barriera.vlm";
  const cRelazione opzioni = OpzioniRelazione;
  const cOpzFormato formato = OpzFormato;
};

// Every view of the graphics window with its browsing, pop-ups and detail
// windows, every result and model window, the pager's preview and print, the
// exports, a report with every chapter and the seismic data sheet, first on
// the wall with surfaces, double wedge and a model with static and dynamic
// results, then on a debris-flow barrier with its impact checks. Each step
// starts from the project opened anew: "Apri" asks nothing, and after the
// step the project is still as its file holds it. Then "Nuovo", "Apri", a
// recent file and the closing of the program ask only their plain
// confirmations.
TEST_F(GuardareOgniRisultato, OgniVistaFinestraERelazione) {
  SalvaBarriera();
  finestra->resize(1200, 900);
  struct Sguardo {
    const char* nome;
    std::function<void()> guarda;
    bool modale = false;  // it opens a modal window, closed at once
  };
  const auto premi = [](std::initializer_list<const char*> nomi) {
    return [nomi = std::vector<const char*>(nomi)] {
      for (const char* n : nomi) {
        Premi(n);
        Dipingi();
      }
    };
  };
  const auto menu = [this](std::initializer_list<const char*> nomi) {
    return [this, nomi = std::vector<const char*>(nomi)] {
      for (const char* n : nomi) Esegui(n);
    };
  };
  const auto esporta = [this](const char* vista) {
    return [this, vista] {
      if (vista) Premi(vista);
      for (const char* estensione : {".dxf", ".emf", ".jpg"}) {
        const fs::path file = dir / (std::string("vista") + estensione);
        EXPECT_TRUE(frmGrafica->Esporta(file)) << file;
      }
      frmGrafica->CopiaAppunti();
    };
  };
  const std::vector<Sguardo> muro = {
      {"Sezione", premi({"btProfilo"})},
      {"Pressioni e cunei", premi({"btPressCunei", "btPressP", "btCuneoSt", "btCuneoSis", "btCunei", "btDiaSforzi"})},
      {"Pressioni terreno fondazione", premi({"btPressF"})},
      {"Stabilità globale", premi({"btStab", "cerchsucc", "cerchprec", "invcerchi", "invcerchi", "btdett"})},
      {"Strisce della stabilità globale",
       [] {
         Premi("btStab");
         Premi("ToolButton13");
         ASSERT_TRUE(frmRisStrisce);
         EXPECT_GT(frmRisStrisce->QVGrid1->DataRowCount(), 10);
         PremiStriscia(SuperficiGlobali[static_cast<size_t>(frmGrafica->Vista().superficie)]);
         Premi("btRis");
       }},
      {"Esportazioni della stabilità globale", esporta("btStab")},
      {"Tieback", premi({"btTieback", "ToolButton13"})},
      {"Compound", premi({"btCompound", "cerchsucc", "btdett", "ToolButton13", "btRis"})},
      {"Strisce del compound",
       [] {
         Premi("btCompound");
         frmGrafica->Vista().mostraStrisce = 1;
         Dipingi();
         PremiStriscia(SuperficiComposte[static_cast<size_t>(frmGrafica->Vista().superficie)]);
         QTest::keyClick(frmGrafica, Qt::Key_A);
         Dipingi();
         QTest::keyClick(frmGrafica, Qt::Key_A);
       }},
      {"Esportazioni del compound", esporta("btCompound")},
      {"Meccanismo doppio cuneo", premi({"btCuneo2", "btRis", "ToolButton13"})},
      {"Anteprima e stampa",
       [this] {
         // Drawings of surfaces the window no longer shows when it prints them.
         Premi("btStab");
         Premi("cerchsucc");
         ASSERT_TRUE(frmGrafica->ImpaginaDisegno());
         Premi("btCompound");
         ASSERT_TRUE(frmGrafica->ImpaginaDisegno());
         Premi("btCuneo2");
         AnteprimaEStampa();
       }},
      {"Modello", premi({"btModello", "btInfoModello"})},
      {"Modello statico", premi({"btStatica", "btSpostatica", "btSforziStat", "btTensIntSta", "btRis"})},
      {"Modi", premi({"btModale"})},
      {"Modello dinamico",
       premi({"btDinamica", "btSpostaDin", "btSforziDin", "btTensIntDin", "btRis", "btAndamentoSpostamenti"}), true},
      {"Finestre dei risultati",
       menu({"Visualizzatuttiirisultati1", "VerificheEsterne1", "SintesiRinforzi1", "DettagliRinforzi1",
             "SintesiComposte1", "Tuttelesuperfici1", "VerificheDoppioCuneo1",
             "Meccanismiecombinazionicritiche1"})},
      {"Finestre dei modelli",
       menu({"SintesiStatica1", "SpostamentiStatica1", "SforziRinforziStatica1", "TensioniInterfacceStatica1",
             "Autovalori1", "SintesiDinamica1", "SpostamentiDinamica1", "SforziRinforziDinamica1",
             "TensioniInterfacceDinamica1"}),
       true},
      {"Relazione", [this] { Relazione("muro.rtf"); }},
      {"Scheda sismica", [this] { Scheda("scheda muro.rtf"); }},
  };
  const std::vector<Sguardo> barriera = {
      {"Viste della barriera", premi({"ToolButton1", "ToolButton2", "ToolButton4", "ToolButton7"})},
      {"Esportazioni della barriera", esporta(nullptr)},
      {"Verifiche della barriera", menu({"VerificheEsterne1", "Verificheimpatti1", "Verificherinforziimpatti1"})},
      {"Relazione della barriera", [this] { Relazione("barriera.rtf"); }},
      {"Scheda sismica della barriera", [this] { Scheda("scheda barriera.rtf"); }},
  };
  const auto guarda = [&](const fs::path& file, const std::vector<Sguardo>& sguardi) {
    for (const Sguardo& s : sguardi) {
      SCOPED_TRACE(s.nome);
      messaggi.mostrati.clear();
      ASSERT_NO_FATAL_FAILURE(Apri(file));
      EXPECT_TRUE(messaggi.mostrati.empty());
      ASSERT_TRUE(frmGrafica);
      std::optional<SuOgniModale> chiudi;
      if (s.modale) chiudi.emplace([](QWidget* w) { w->close(); });
      s.guarda();
      if (chiudi) {
        EXPECT_GT(chiudi->Volte(), 0);
      }
      if (HasFatalFailure()) return;
      Dipingi();
      EXPECT_FALSE(LavoroDaSalvare());
      EXPECT_TRUE(SenzaCalcoli());
      // The next step is judged by what it does itself.
      RicordaImmagineSalvata();
    }
  };
  guarda(progetto, muro);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(SuperficiGlobali.front().poligono.Vuoto());  // a circle's file holds no sliding body
  guarda(this->barriera, barriera);
  if (HasFatalFailure()) return;
  ASSERT_EQ(RisultatiImpatto.size(), 3u);

  ASSERT_NO_FATAL_FAILURE(AnnullaERecente(this->barriera));
  progetto = this->barriera;
  SoloConferme();
}

}  // namespace SPAZIO_PROVA
}  // namespace
