#include "model/ui/FrmCarichiTer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "model/ui/FrmCarProf.h"
#include "model/ui/FrmCoeffPsi.h"
#include "model/ui/FrmNomeCond.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

constexpr int TUTTI = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM;

// The load dialog's fields, by their captions.
constexpr const char *XI = "Xi: ascissa iniziale", *XF = "Xf: ascissa finale", *QI = "Qi: valore iniziale ",
                      *QF = "Qf: valore finale", *X = "Punto di applicazione X", *FV = "Componente forza verticale ",
                      *FH = "Componente forza orizzontale";

TQVEdit* Campo(QWidget* d, const QString& etichetta) { return qobject_cast<TQVEdit*>(CampoDi(d, etichetta)); }

class FrmCarichiTer : public ::testing::Test {
protected:
  void SetUp() override {
    ProfiloMonte = LPointR();
    ProfiloMonte.Aggiungi(PointR(20, 0));
    AggiornaGeometria();
  }
  void TearDown() override {
    if (frmCarichiTer) delete frmCarichiTer;
  }

  TfrmCarichiTer* Apri() {
    ComandoCarichi(nullptr);
    // Its activation settled first, so that it does not take the focus from a dialog.
    EXPECT_TRUE(QTest::qWaitForWindowActive(frmCarichiTer));
    return frmCarichiTer;
  }

  // A load typed into the load dialog: its type, then each field by label,
  // left as focus-out leaves it (focus itself is not reliable on a loaded
  // offscreen display).
  static void Scrivi(QWidget* d, const char* tipo, std::initializer_list<std::pair<const char*, const char*>> campi) {
    PulsanteDi(d, tipo)->click();
    for (const auto& [etichetta, testo] : campi) {
      TQVEdit* e = Campo(d, etichetta);
      Digita(e, testo, false);
      e->GetValue();
      emit e->OnExit();
    }
  }

  static CaricoProfilo Distribuito(int condizione, double xi, double xf, double q) {
    CaricoProfilo c;
    c.condizione = condizione;
    c.xi = xi;
    c.xf = xf;
    c.qi = c.qf = q;
    return c;
  }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~FrmCarichiTer() override { ImpostaRicevitorePrincipale(prima); }
};

// The browser starts on condition 2 in the room a new project has; the
// first ">>" grows the room by five named spare conditions.
TEST_F(FrmCarichiTer, ScorreLeCondizioniEAmpliaLoSpazio) {
  ASSERT_EQ(CapacitaCondizioni, 3);
  TfrmCarichiTer* f = Apri();
  EXPECT_EQ(f->Corrente(), 2);
  EXPECT_EQ(CapacitaCondizioni, 3);
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Carichi * condizione n\u00B0 1 (Condizione 1)"));
  PulsanteDi(f, ">>")->click();
  EXPECT_EQ(f->Corrente(), 3);
  EXPECT_EQ(CapacitaCondizioni, 8);
  EXPECT_STREQ(Condizioni[3].nome, "Condizione 2");
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Carichi * condizione n\u00B0 2 (Condizione 2)"));
  for (int i = 0; i < 5; ++i) PulsanteDi(f, ">>")->click();
  EXPECT_EQ(f->Corrente(), 8);
  EXPECT_EQ(CapacitaCondizioni, 13);
  for (int i = 0; i < 10; ++i) PulsanteDi(f, "<<")->click();
  EXPECT_EQ(f->Corrente(), 2);  // never below the first condition of loads
  EXPECT_EQ(DatiProgetto.numeroCondizioni, 2);  // browsing counts nothing
  EXPECT_TRUE(principale.ricevuti.empty());
}

// The conditions may shrink while the browser shows one of the last
// (empty conditions deleted by the combinations command).
TEST_F(FrmCarichiTer, LeCondizioniSiRiduconoMentreEAperto) {
  TfrmCarichiTer* f = Apri();
  for (int i = 0; i < 3; ++i) PulsanteDi(f, ">>")->click();
  ASSERT_EQ(f->Corrente(), 5);
  Condizioni.resize(3);
  AllineaConteggi(ProgettoCorrente);
  QuandoAppareModale([](QWidget* d) { PulsanteDi(d, "Annulla")->click(); });
  f->DettagliCondizione();
  EXPECT_EQ(f->Corrente(), 2);
  EXPECT_TRUE(principale.ricevuti.empty());
}

// A distributed load typed the wrong way round, first without any value:
// the dialog stays open on its message, then stores the load ordered.
TEST_F(FrmCarichiTer, AggiungeUnCaricoDistribuito) {
  TfrmCarichiTer* f = Apri();
  bool visto = false;
  QuandoAppareModale([&](QWidget* d) {
    Scrivi(d, "Distribuito", {{XF, "2"}, {XI, "8"}});
    // As typed until the dialog is accepted (whether focus-out has formatted
    // them yet depends on the display).
    EXPECT_EQ(Campo(d, XI)->text().toDouble(), 8.0);
    EXPECT_EQ(Campo(d, XF)->text().toDouble(), 2.0);
    PulsanteDi(d, "Accetta")->click();
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(box.mostrati.size(), 1u);
    EXPECT_EQ(box.mostrati[0].testo, "Carico con componenti nulle!");
    Scrivi(d, "Distribuito", {{QI, "3"}, {QF, "5"}});
    visto = true;
    PulsanteDi(d, "Accetta")->click();
  });
  f->AggiungiCarico();
  ASSERT_TRUE(visto);
  ASSERT_EQ(Carichi.size(), 1u);
  EXPECT_EQ(Carichi[0].condizione, 2);
  EXPECT_EQ(Carichi[0].xi, 2);
  EXPECT_EQ(Carichi[0].xf, 8);
  EXPECT_EQ(Carichi[0].qi, 3);
  EXPECT_EQ(Carichi[0].qf, 5);
  EXPECT_EQ(DatiProgetto.numeroCarichi, 1);
  EXPECT_EQ(DatiProgetto.numeroCondizioni, 3);
  EXPECT_EQ(principale.ricevuti, (Messaggi{{TUTTI, 0}}));
  EXPECT_EQ(f->Griglia()->DataRowCount(), 1);
  EXPECT_TRUE(PulsanteDi(f, "Elimina")->isEnabled());
}

// The two ends are ordered once, on "Accetta": each one stays as typed
// whatever the other holds meanwhile (a new load's Xf is still 0 when Xi is
// left), and ends typed the wrong way round are exchanged then.
TEST_F(FrmCarichiTer, AscisseOrdinateSoloAllaConferma) {
  struct Caso {
    const char* nome;
    bool nuovo;  // "Aggiungi", else "Modifica" of a load from 1 to 6
    const char *xi, *xf;
    double attesoXi, attesoXf;
  } casi[] = {
      {"nuovo", true, "1", "20", 1, 20},
      {"nuovo rovesciato", true, "15", "3", 3, 15},
      {"modificato", false, "8", "10", 8, 10},
      {"modificato rovesciato", false, "8", "2", 2, 8},
  };
  for (const Caso& c : casi) {
    Carichi.clear();
    if (!c.nuovo) Carichi = {Distribuito(2, 1, 6, 2)};
    DatiProgetto.numeroCondizioni = 3;
    AllineaConteggi(ProgettoCorrente);
    TfrmCarichiTer* f = Apri();
    QuandoAppareModale([&](QWidget* d) {
      Scrivi(d, "Distribuito", {{XI, c.xi}, {XF, c.xf}, {QI, "3"}});
      EXPECT_EQ(Campo(d, XI)->text().toDouble(), QString(c.xi).toDouble()) << c.nome;
      EXPECT_EQ(Campo(d, XF)->text().toDouble(), QString(c.xf).toDouble()) << c.nome;
      if (c.nuovo && c.attesoXi == 1) SalvaSchermata(d, "FrmCarProfAscisse.png");
      PulsanteDi(d, "Accetta")->click();
      EXPECT_FALSE(d->isVisible()) << c.nome;
    });
    if (c.nuovo)
      f->AggiungiCarico();
    else
      f->ModificaCarico();
    ASSERT_EQ(Carichi.size(), 1u) << c.nome;
    EXPECT_EQ(Carichi[0].xi, c.attesoXi) << c.nome;
    EXPECT_EQ(Carichi[0].xf, c.attesoXf) << c.nome;
    EXPECT_TRUE(box.mostrati.empty()) << c.nome;
    delete frmCarichiTer;
  }
}

// A concentrated load on a later condition; a distributed one whose ends
// coincide is held back by its message.
TEST_F(FrmCarichiTer, AggiungeUnCaricoConcentratoSuUnaCondizioneLontana) {
  TfrmCarichiTer* f = Apri();
  for (int i = 0; i < 3; ++i) PulsanteDi(f, ">>")->click();
  ASSERT_EQ(f->Corrente(), 5);
  QuandoAppareModale([&](QWidget* d) {
    Scrivi(d, "Distribuito", {{XF, "4"}, {XI, "4"}, {QI, "1"}});
    PulsanteDi(d, "Accetta")->click();
    ASSERT_EQ(box.mostrati.size(), 1u);
    EXPECT_EQ(box.mostrati[0].testo, "Ascisse coincidenti!");
    EXPECT_EQ(d->windowTitle(), "Carico Distribuito");
    Scrivi(d, "Concentrato", {{X, "6"}, {FV, "10"}, {FH, "-2"}});
    EXPECT_EQ(d->windowTitle(), "Carico Concentrato");
    PulsanteDi(d, "Accetta")->click();
  });
  f->AggiungiCarico();
  ASSERT_EQ(Carichi.size(), 1u);
  EXPECT_EQ(Carichi[0].tipo, 1);
  EXPECT_EQ(Carichi[0].condizione, 5);
  EXPECT_EQ(Carichi[0].x, 6);
  EXPECT_EQ(Carichi[0].fv, 10);
  EXPECT_EQ(Carichi[0].fh, -2);
  EXPECT_EQ(DatiProgetto.numeroCondizioni, 6);
}

// Beyond the profile the browser refuses the load with the check's message.
TEST_F(FrmCarichiTer, RifiutaUnCaricoOltreIlProfilo) {
  TfrmCarichiTer* f = Apri();
  QuandoAppareModale([&](QWidget* d) {
    Scrivi(d, "Concentrato", {{X, "25"}, {FV, "10"}});
    PulsanteDi(d, "Accetta")->click();
  });
  f->AggiungiCarico();
  EXPECT_TRUE(Carichi.empty());
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Posizione carico esterna alla struttura");
  EXPECT_TRUE(principale.ricevuti.empty());
  EXPECT_EQ(DatiProgetto.numeroCondizioni, 2);
}

// "Modifica": nothing on a condition without loads; cancel and a refused
// change put the load back; an accepted one sends 7, an unchanged one nothing.
TEST_F(FrmCarichiTer, ModificaUnCarico) {
  Carichi = {Distribuito(3, 1, 4, 2)};
  AmpliaCondizioni();
  DatiProgetto.numeroCondizioni = 4;
  AllineaConteggi(ProgettoCorrente);
  TfrmCarichiTer* f = Apri();
  {
    SuOgniModale nessuno([](QWidget* d) { d->close(); });
    f->ModificaCarico();  // condition 2 has no loads
    EXPECT_EQ(nessuno.Volte(), 0);
  }
  PulsanteDi(f, ">>")->click();
  ASSERT_EQ(f->Griglia()->DataRowCount(), 1);
  const CaricoProfilo prima = Carichi[0];

  struct Caso {
    const char* nome;
    const char* xf;
    const char* pulsante;
    double attesoXf;
    Messaggi inviati;
    size_t messaggi;
  } casi[] = {
      {"annulla", "6", "Annulla", 4, {}, 0},
      {"oltre il profilo", "30", "Accetta", 4, {}, 1},
      {"accetta", "6", "Accetta", 6, {{MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA, 0}}, 0},
      {"accetta senza cambi", "6", "Accetta", 6, {}, 0},
  };
  for (const Caso& c : casi) {
    box.mostrati.clear();
    principale.ricevuti.clear();
    QuandoAppareModale([&](QWidget* d) {
      Digita(Campo(d, XF), c.xf);
      PulsanteDi(d, c.pulsante)->click();
    });
    f->ModificaCarico();
    EXPECT_EQ(Carichi[0].xf, c.attesoXf) << c.nome;
    EXPECT_EQ(Carichi[0].xi, prima.xi) << c.nome;
    EXPECT_EQ(box.mostrati.size(), c.messaggi) << c.nome;
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
  }
}

TEST_F(FrmCarichiTer, EliminaUnCarico) {
  Carichi = {Distribuito(2, 1, 4, 2), Distribuito(3, 1, 5, 2), Distribuito(2, 2, 6, 3)};
  AmpliaCondizioni();
  DatiProgetto.numeroCondizioni = 4;
  AllineaConteggi(ProgettoCorrente);
  TfrmCarichiTer* f = Apri();
  ASSERT_EQ(f->Griglia()->DataRowCount(), 2);
  f->Griglia()->SetCurrentDataRow(2);
  PulsanteDi(f, "Elimina")->click();
  ASSERT_EQ(Carichi.size(), 2u);
  EXPECT_EQ(Carichi[1].condizione, 3);  // the other condition's load stays
  EXPECT_EQ(Carichi[0].xf, 4);
  EXPECT_EQ(DatiProgetto.numeroCarichi, 2);
  EXPECT_EQ(principale.ricevuti, (Messaggi{{TUTTI, 0}}));
  PulsanteDi(f, "Elimina")->click();
  EXPECT_FALSE(PulsanteDi(f, "Elimina")->isEnabled());
}

// "Dettagli >> ": a cancelled edit is put back; a new type while design
// combinations exist asks for them to be generated again and discards the
// results; a new name only marks the project modified.
TEST_F(FrmCarichiTer, DettagliDellaCondizione) {
  CombinazioniCalcolo.resize(1);
  AllineaConteggi(ProgettoCorrente);
  TfrmCarichiTer* f = Apri();
  struct Caso {
    const char* nome;
    std::function<void(QWidget*)> azione;
    int tipo;
    const char* nomeCondizione;
    Messaggi inviati;
    size_t messaggi;
  } casi[] = {
      {"annulla",
       [](QWidget* d) {
         Digita(Campo(d, "Nome condizione"), "Vento");
         PulsanteDi(d, "Permanente")->click();
         PulsanteDi(d, "Annulla")->click();
       },
       2, "Condizione 1", {}, 0},
      {"nome",
       [](QWidget* d) {
         Digita(Campo(d, "Nome condizione"), "Vento");
         PulsanteDi(d, "Accetta")->click();
       },
       2, "Vento", {{MSG_GRAPH | MSG_DATACNG, 0}}, 0},
      {"tipo",
       [](QWidget* d) {
         PulsanteDi(d, "Variabile da traffico")->click();
         PulsanteDi(d, "Accetta")->click();
       },
       3, "Vento", {{TUTTI, 0}}, 1},
      {"nessun cambio", [](QWidget* d) { PulsanteDi(d, "Accetta")->click(); }, 3, "Vento", {}, 0},
  };
  for (const Caso& c : casi) {
    box.mostrati.clear();
    principale.ricevuti.clear();
    QuandoAppareModale(c.azione);
    f->DettagliCondizione();
    EXPECT_EQ(Condizioni[2].tipo, c.tipo) << c.nome;
    EXPECT_STREQ(Condizioni[2].nome, c.nomeCondizione) << c.nome;
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
    ASSERT_EQ(box.mostrati.size(), c.messaggi) << c.nome;
    if (c.messaggi) {
      EXPECT_EQ(box.mostrati[0].testo,
                "Per rendere efficaci le modifiche apportate alle condizioni\noccorre rigenerare le combinazioni.");
    }
  }
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Carichi * condizione n\u00B0 1 (Vento)"));
}

// A permanent condition has no ψ and no group; the ψ table fills the three
// factors of a variable one.
TEST_F(FrmCarichiTer, CondizioneEPsi) {
  Condizioni[2].tipo = 0;
  TfrmNomeCond d(nullptr, 2);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.windowTitle(), "Condizione nr.1");
  EXPECT_FALSE(d.Imposta()->isEnabled());
  EXPECT_FALSE(Campo(&d, "Indice gruppo di appartenenza")->isEnabled());
  EXPECT_FALSE(Campo(&d, QString::fromUtf8("\u03C80"))->isEnabled());
  PulsanteDi(&d, "Variabile")->click();
  EXPECT_EQ(Condizioni[2].tipo, 2);
  ASSERT_TRUE(d.Imposta()->isEnabled());
  EXPECT_TRUE(Campo(&d, "Indice gruppo di appartenenza")->isEnabled());

  struct Caso {
    const char* nome;
    int riga;
    bool scegli;
    double psi[3];
  } casi[] = {
      {"categoria E", 5, true, {1.0, 0.9, 0.8}},
      {"annullata", 9, false, {1.0, 0.9, 0.8}},
      {"neve in quota", 11, true, {0.7, 0.5, 0.2}},
  };
  for (const Caso& c : casi) {
    QuandoAppareModale([&](QWidget* w) {
      auto* tabella = qobject_cast<TfrmCoeffPsi*>(w);
      ASSERT_NE(tabella, nullptr);
      tabella->Griglia()->SetCurrentDataRow(c.riga);
      if (c.scegli)
        PulsanteDi(w, "Seleziona  e  Accetta")->click();
      else
        tabella->reject();
    });
    d.Imposta()->click();
    EXPECT_EQ(Condizioni[2].psi0, c.psi[0]) << c.nome;
    EXPECT_EQ(Condizioni[2].psi1, c.psi[1]) << c.nome;
    EXPECT_EQ(Condizioni[2].psi2, c.psi[2]) << c.nome;
  }
  EXPECT_EQ(Campo(&d, QString::fromUtf8("\u03C82"))->text(), "0.20");
  EXPECT_TRUE(principale.ricevuti.empty());
}

TEST_F(FrmCarichiTer, Immagini) {
  Carichi = {Distribuito(2, 1, 4, 2)};
  CaricoProfilo concentrato;
  concentrato.tipo = 1;
  concentrato.condizione = 2;
  concentrato.x = 7;
  concentrato.fv = 5;
  Carichi.push_back(concentrato);
  DatiProgetto.numeroCondizioni = 3;
  AllineaConteggi(ProgettoCorrente);
  TfrmCarichiTer* f = Apri();
  SalvaSchermata(f, "FrmCarichiTer.png");
  {
    TfrmCarProf d(nullptr, Carichi[0]);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    SalvaSchermata(&d, "FrmCarProf.png");
  }
  {
    TfrmNomeCond d(nullptr, 2);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    SalvaSchermata(&d, "FrmNomeCond.png");
  }
  TfrmCoeffPsi psi(nullptr, 0, 0);
  psi.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&psi));
  SalvaSchermata(&psi, "FrmCoeffPsi.png");
}

}  // namespace SPAZIO_PROVA
}  // namespace
