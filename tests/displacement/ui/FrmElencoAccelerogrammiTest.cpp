// The accelerogram manager on a project: a sampled sine imported from text,
// scaled, copied, deselected; the project written and read back; the list and
// the .acc files on disk agree, and the factor typed last was kept. Each of
// its edits leaves the project to be saved.
#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controls/ui/QVEdit.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/ui/FrmChart.h"
#include "displacement/ui/FrmElencoAccelerogrammi.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "platform/FlussoBinario.h"
#include "platform/ui/MessaggiQt.h"
#include "support/MessaggiRegistrati.h"
#include "support/CartellaTemporanea.h"
#include "support/DomandaChiusura.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// 2 Hz sine, 300 cm/s² on x, half of it on y and a tenth on z, 0.01 s steps.
std::string Seno(int n) {
  std::string t = "tempo ax ay az\n";
  for (int i = 0; i < n; ++i) {
    const double s = 0.01 * i, a = 300.0 * std::sin(2.0 * M_PI * 2.0 * s);
    char riga[128];
    std::snprintf(riga, sizeof riga, "%.2f %.4f %.4f %.4f\n", s, a, 0.5 * a, 0.1 * a);
    t += riga;
  }
  return t;
}

// A new project whose accelerogram list, empty, is kept in `dir`.
void ProgettoNuovoIn(const CartellaTemporanea& dir) {
  ProgettoCorrente = ProgettoNuovo(Progetto{});
  ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
  ElencoAccelerogrammi->SetCartella(dir.Percorso());
}

TEST(FrmElencoAccelerogrammi, ImportaScalaSelezionaERiapre) {
  CartellaTemporanea dir;
  ProgettoNuovoIn(dir);
  StatusFile.percorsoFile = dir / "prova.vlm";  // the results deleted are this project's
  ScriviTesto(dir / "seno.txt", Seno(101));
  ScriviTesto(dir / "breve.dati.txt", Seno(11));
  // A dynamic result left by an earlier accelerogram 1 stays, for the last
  // save may name it: the import takes another id.
  ScriviTesto(dir / "prova_0000_Disp_A0001.din", "vecchio");
  {
    TfrmElencoAccelerogrammi f(nullptr);
    Mostra(&f);
    EXPECT_EQ(f.windowTitle(), "Elenco Accelerogrammi disponibili");
    EXPECT_EQ(f.Etichetta(6)->text(), "Fattore correttivo acceler.");
    f.Importa("seno.txt");  // found in the project's folder
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 1);
    EXPECT_EQ(LeggiTesto(dir / "prova_0000_Disp_A0001.din"), "vecchio");
    EXPECT_EQ(ElencoAccelerogrammi->Id(0), 2);
    ASSERT_TRUE(frmChart);
    EXPECT_EQ(frmChart->windowTitle(), "Diagramma");
    EXPECT_EQ(frmChart->Grafico()->title(), "Accelerogramma seno");
    EXPECT_EQ(frmChart->AsseX()->titleText(), "Tempo (sec)");
    EXPECT_EQ(frmChart->AsseY()->titleText(), "Accelerazione (m/sec^2)");
    ASSERT_EQ(frmChart->Serie(0)->count(), 101);
    EXPECT_NEAR(frmChart->Serie(0)->at(13).y(), 3.0 * std::sin(2.0 * M_PI * 2.0 * 0.13), 1e-6);
    EXPECT_EQ(f.Etichetta(3)->text(), "seno");
    EXPECT_EQ(f.Etichetta(5)->text(), "(101)");
    SalvaSchermata(&f, "accelerogrammi_elenco.png");
    SalvaSchermata(frmChart, "accelerogrammi_grafico.png");

    f.ProssimaComponente();
    ASSERT_TRUE(frmChart);
    EXPECT_NEAR(frmChart->Serie(0)->at(13).y(), 1.5 * std::sin(2.0 * M_PI * 2.0 * 0.13), 1e-6);

    // The same name again is refused; a malformed file leaves the list alone.
    f.Importa(QString::fromStdString((dir / "seno.txt").string()));
    ScriviTesto(dir / "rotto.txt", "0 1 2 3\n0.01 1 2\n");
    f.Importa("rotto.txt");
    EXPECT_EQ(ElencoAccelerogrammi->GetCount(), 1);
    EXPECT_FALSE(fs::exists(dir / "rotto.acc"));

    f.Importa("breve.dati.txt");
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 2);
    EXPECT_EQ(ElencoAccelerogrammi->Nome(1), "breve");
    f.Seleziona(0);
    f.Copia();
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 3);
    EXPECT_EQ(ElencoAccelerogrammi->Nome(2), "seno_2");
    EXPECT_EQ(ElencoAccelerogrammi->Id(2), 4);

    // Deselect "breve", then scale "seno" and close without leaving the field.
    f.Elenco()->item(1)->setCheckState(Qt::Unchecked);
    Digita(f.Fattore(), "2", false);
    f.accept();
  }
  EXPECT_FALSE(frmChart);
  EXPECT_EQ(ElencoAccelerogrammi->Selezionato(1), 0);

  ScrittoreBinario w;
  ASSERT_TRUE(ScriviProgettoInMemoria(ProgettoCorrente, {}, w));
  ElencoAccelerogrammi.reset();
  Progetto riletto = ProgettoNuovo(Progetto{});
  LetturaProgetto lettura;
  ASSERT_EQ(LeggiProgettoDaMemoria(w.Dati().data(), w.Dati().size(), riletto, lettura), EsitoLettura::Letto);
  ProgettoCorrente = std::move(riletto);
  ASSERT_TRUE(ElencoAccelerogrammi);
  ElencoAccelerogrammi->SetCartella(dir.Percorso());
  ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 3);
  int acc = 0;
  for (const auto& e : fs::directory_iterator(dir.Percorso())) acc += e.path().extension() == ".acc";
  EXPECT_EQ(acc, 3);
  const double fattori[] = {2.0, 1.0, 1.0};
  for (int i = 0; i < 3; ++i) {
    auto a = ElencoAccelerogrammi->Carica(i);
    ASSERT_TRUE(a) << i;
    EXPECT_EQ(a->nome, ElencoAccelerogrammi->Nome(i));
    EXPECT_EQ(a->id, ElencoAccelerogrammi->Id(i));
    EXPECT_EQ(a->fattore, fattori[i]) << i;
  }
  EXPECT_EQ(ElencoAccelerogrammi->Selezionato(0), 1);
  EXPECT_EQ(ElencoAccelerogrammi->Selezionato(1), 0);
  EXPECT_EQ(ElencoAccelerogrammi->Carica(0)->Numero(), 101);
  ProgettoCorrente = Progetto{};
  StatusFile.percorsoFile.clear();
}

// An entry whose .acc file is gone, clicked or selected: a message names the
// file, and nothing of the accelerogram shown before stays (values, factor,
// chart).
TEST(FrmElencoAccelerogrammi, FileMancanteDettoEValoriPuliti) {
  CartellaTemporanea dir;
  ProgettoNuovoIn(dir);
  ScriviTesto(dir / "seno.txt", Seno(21));
  ScriviTesto(dir / "perso.txt", Seno(11));
  MessaggiRegistrati messaggi;
  {
    TfrmElencoAccelerogrammi f(nullptr);
    Mostra(&f);
    f.Importa("seno.txt");
    f.Importa("perso.txt");
    const auto clic = [&](int i) { emit f.Elenco()->itemClicked(f.Elenco()->item(i)); };
    const struct {
      const char* nome;
      std::function<void()> scegli;
    } modi[] = {{"clic", [&] { clic(1); }}, {"selezione", [&] { f.Seleziona(1); }}};
    for (const auto& m : modi) {
      clic(0);  // the current one, written back, is no longer "perso"
      fs::remove(dir / "perso.acc");
      ASSERT_TRUE(frmChart) << m.nome;
      ASSERT_FALSE(f.Fattore()->text().isEmpty()) << m.nome;
      messaggi.mostrati.clear();
      m.scegli();
      ASSERT_EQ(messaggi.mostrati.size(), 1u) << m.nome;
      EXPECT_EQ(messaggi.mostrati[0].testo,
                "Impossibile aprire il file " + (dir / "perso.acc").string() + ": file o cartella inesistente");
      EXPECT_EQ(f.Fattore()->text(), "") << m.nome;
      for (int k : {3, 4, 5, 7, 8}) EXPECT_EQ(f.Etichetta(k)->text(), "") << m.nome << k;
      EXPECT_FALSE(frmChart) << m.nome;
    }
    {
      // The box as the user sees it, for a look.
      GestoreMessaggiQt qt;
      GestoreMessaggi* registrati = ImpostaGestoreMessaggi(&qt);
      QuandoAppareModale([&](QWidget* box) {
        SalvaSchermata(box, "accelerogramma_mancante_messaggio.png");
        SalvaSchermata(&f, "accelerogramma_mancante.png");
        box->close();
      });
      clic(1);
      ImpostaGestoreMessaggi(registrati);
    }
    // The empty field is no entry: closing says nothing more.
    messaggi.mostrati.clear();
    f.accept();
    EXPECT_TRUE(messaggi.mostrati.empty());
  }
  ProgettoCorrente = Progetto{};
}

TEST(FrmChart, LeggiDaFileOrdinaEFermaAllaPrimaRigaGuasta) {
  CartellaTemporanea dir;
  ScriviTesto(dir / "carcedi.txt", "2.5;10\n1,4.5\n3 ; 7\nfine\n9;9\n");
  TfrmChart c(nullptr);
  EXPECT_EQ(c.windowTitle(), "Diagramma");
  EXPECT_EQ(c.AsseX()->titleText(), "Spostamento (cm)");
  EXPECT_EQ(c.AsseY()->titleText(), "Forza");
  c.AggiungiPunto(0, 100, 100);
  c.LeggiDaFile(dir / "carcedi.txt");
  ASSERT_EQ(c.Serie(0)->count(), 3);
  EXPECT_EQ(c.Serie(0)->at(0), QPointF(1, 4.5));
  EXPECT_EQ(c.Serie(0)->at(2), QPointF(3, 7));
  c.LeggiDaFile(dir / "manca.txt");
  EXPECT_EQ(c.Serie(0)->count(), 0);
}

TEST(FrmElencoAccelerogrammi, IlComandoUsaLaCartellaDelProgettoEScartaIRisultati) {
  CartellaTemporanea dir;
  ProgettoCorrente = ProgettoNuovo(Progetto{});
  ElencoAccelerogrammi.reset();
  ComandoGestioneAccelerogrammi(nullptr, {});  // a project without a file: nothing opens
  EXPECT_FALSE(ElencoAccelerogrammi);

  ScriviTesto(dir / "seno.txt", Seno(21));
  StatusFile.percorsoFile = dir / "prova.vlm";  // as the open project's
  bool aperta = false;
  QuandoAppareModale([&](QWidget* w) {
    auto* f = qobject_cast<TfrmElencoAccelerogrammi*>(w);
    ASSERT_TRUE(f);
    aperta = true;
    f->Importa("seno.txt");
    ScriviTesto(dir / "prova_0000_Disp_A0001.din", "risultati nuovi");
    ElencoAccelerogrammi->Risultati(0) = 1;
    f->Elenco()->item(0)->setCheckState(Qt::Unchecked);
    f->accept();
  });
  ComandoGestioneAccelerogrammi(nullptr, dir / "prova.vlm");
  EXPECT_TRUE(aperta);
  ASSERT_TRUE(ElencoAccelerogrammi);
  EXPECT_EQ(ElencoAccelerogrammi->Cartella(), dir.Percorso() / "");
  EXPECT_TRUE(fs::exists(dir / "seno.acc"));
  // Deselected: its dynamic results are discarded once the window closed,
  // their file deleted by the next save.
  EXPECT_EQ(ElencoAccelerogrammi->Risultati(0), 0);
  EXPECT_TRUE(fs::exists(dir / "prova_0000_Disp_A0001.din"));
  ElencoAccelerogrammi->EliminaRisultatiScartati(dir / "prova.vlm");
  EXPECT_FALSE(fs::exists(dir / "prova_0000_Disp_A0001.din"));
  ProgettoCorrente = Progetto{};
  StatusFile.percorsoFile.clear();
}

// The .acc files of the folder may be listed by other projects: deleting an
// entry keeps its file, and an import over a file of the same name with
// other samples asks first ("No" imports nothing); so does the same record
// again, now under another id.
TEST(FrmElencoAccelerogrammi, IFileDellaCartellaNonSonoDelProgetto) {
  CartellaTemporanea dir;
  ProgettoNuovoIn(dir);
  ScriviTesto(dir / "seno.txt", Seno(21));
  fs::create_directory(dir / "altro");
  ScriviTesto(dir / "altro" / "seno.txt", Seno(11));
  MessaggiRegistrati messaggi;
  {
    TfrmElencoAccelerogrammi f(nullptr);
    f.Importa("seno.txt");
    const std::vector<unsigned char> seno = LeggiTuttoIlFile(dir / "seno.acc");
    f.Seleziona(0);
    f.Elimina();
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 0);
    EXPECT_EQ(LeggiTuttoIlFile(dir / "seno.acc"), seno);

    const std::string domanda = "Il file " + (dir / "seno.acc").string() + " già esiste. Sovrascriverlo ?";
    messaggi.Rispondi(IDNO);
    f.Importa(QString::fromStdString((dir / "altro" / "seno.txt").string()));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, domanda);
    EXPECT_EQ(messaggi.mostrati[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(messaggi.mostrati[0].titolo, "VELMO");
    EXPECT_EQ(ElencoAccelerogrammi->GetCount(), 0);
    EXPECT_EQ(LeggiTuttoIlFile(dir / "seno.acc"), seno);

    // Its old id waits with its discarded results: the new entry's differs.
    messaggi.Rispondi(IDYES);
    f.Importa("seno.txt");
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[1].testo, domanda);
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 1);
    EXPECT_EQ(ElencoAccelerogrammi->Carica(0)->id, 2);

    f.Seleziona(0);
    f.Elimina();
    messaggi.Rispondi(IDYES);
    f.Importa(QString::fromStdString((dir / "altro" / "seno.txt").string()));
    ASSERT_EQ(messaggi.mostrati.size(), 3u);
    EXPECT_EQ(messaggi.mostrati[2].testo, domanda);
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 1);
    EXPECT_EQ(ElencoAccelerogrammi->Carica(0)->Numero(), 11);
    f.accept();
  }
  ProgettoCorrente = Progetto{};
}

// Two projects of one folder import the same text. The second asks before it
// changes a byte of the first one's .acc (its id, its factor): "No" imports
// nothing and leaves the file as the first project wrote it, which still
// finds its accelerogram's name there; "Sì" writes the second one's record. A
// file that holds exactly what the import would write is shared as it is,
// asking nothing.
TEST(FrmElencoAccelerogrammi, LImportazioneNonRiscriveInSilenzioIlFileDiUnAltroProgetto) {
  using Azione = std::function<void(TfrmElencoAccelerogrammi&)>;
  const Azione soloSeno = [](TfrmElencoAccelerogrammi& f) { f.Importa("seno.txt"); };
  const Azione senoDopoBreve = [](TfrmElencoAccelerogrammi& f) {
    f.Importa("breve.txt");
    f.Importa("seno.txt");
  };
  const struct Caso {
    const char* nome;
    Azione primo;  // in the first project's manager
    bool domanda;
    int risposta;
  } casi[] = {
      {"lo stesso record", soloSeno, false, IDNO},
      {"un altro id, no", senoDopoBreve, true, IDNO},
      {"un altro fattore, no",
       [](TfrmElencoAccelerogrammi& f) {
         f.Importa("seno.txt");
         Digita(f.Fattore(), "2");
       },
       true, IDNO},
      {"un altro id, sì", senoDopoBreve, true, IDYES},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaTemporanea dir;
    ScriviTesto(dir / "seno.txt", Seno(21));
    ScriviTesto(dir / "breve.txt", Seno(11));
    const fs::path seno = dir / "seno.acc";
    ProgettoNuovoIn(dir);
    {
      TfrmElencoAccelerogrammi f(nullptr);
      Mostra(&f);
      c.primo(f);
      f.accept();
    }
    const cElencoAccelerogrammi primo = *ElencoAccelerogrammi;
    const int32_t idPrimo = primo.Id(primo.Indice("seno"));
    const std::vector<unsigned char> filePrimo = LeggiTuttoIlFile(seno);
    const auto ieri = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(seno, ieri);

    ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
    ElencoAccelerogrammi->SetCartella(dir.Percorso());
    MessaggiRegistrati messaggi;
    messaggi.Rispondi(c.risposta);
    {
      TfrmElencoAccelerogrammi f(nullptr);
      f.Importa("seno.txt");
      f.accept();
    }
    EXPECT_EQ(messaggi.mostrati.size(), c.domanda ? 1u : 0u);
    for (const auto& m : messaggi.mostrati)
      EXPECT_EQ(m.testo, "Il file " + seno.string() + " già esiste. Sovrascriverlo ?");
    const bool sovrascritto = c.domanda && c.risposta == IDYES;
    EXPECT_EQ(ElencoAccelerogrammi->GetCount(), !c.domanda || sovrascritto ? 1 : 0);
    int manca = -1;
    EXPECT_EQ(primo.NomeDaId(idPrimo, &manca), sovrascritto ? "" : "seno");
    if (sovrascritto) {
      auto a = ElencoAccelerogrammi->Carica(0);
      ASSERT_TRUE(a);
      EXPECT_EQ(a->id, 1);
      EXPECT_EQ(a->fattore, 1.0);
    } else {
      EXPECT_EQ(LeggiTuttoIlFile(seno), filePrimo);
      EXPECT_EQ(fs::last_write_time(seno), ieri);
    }
  }
  ProgettoCorrente = Progetto{};
}

// The manager writes an entry's .acc back only when the user edited its
// factor: looking at the entries, moving between them and closing leave every
// file as it was, even one another project changed meanwhile. A factor typed
// goes to the entry it was typed for, never to one imported next.
TEST(FrmElencoAccelerogrammi, ScriveIlFileSoloSeIlFattoreCambia) {
  CartellaTemporanea dir;
  ProgettoNuovoIn(dir);
  ScriviTesto(dir / "seno.txt", Seno(21));
  ScriviTesto(dir / "breve.txt", Seno(11));
  ScriviTesto(dir / "terzo.txt", Seno(15));
  const auto ieri = fs::file_time_type::clock::now() - std::chrono::hours(24);
  struct Stato {
    std::vector<unsigned char> byte;
    fs::file_time_type ora;
    bool operator==(const Stato&) const = default;
  };
  // Each .acc dated yesterday; then what is on disk.
  const auto data = [&](std::initializer_list<const char*> nomi) {
    for (const char* n : nomi) fs::last_write_time(dir / (std::string(n) + ".acc"), ieri);
  };
  const auto stato = [&](const char* nome) {
    const fs::path file = dir / (std::string(nome) + ".acc");
    return Stato{LeggiTuttoIlFile(file), fs::last_write_time(file)};
  };
  const auto fattore = [&](const char* nome) {
    cAccelerogramma a;
    EXPECT_TRUE(LeggiFileAccelerogramma(dir / (std::string(nome) + ".acc"), a)) << nome;
    return a.fattore;
  };
  MessaggiRegistrati messaggi;
  {
    TfrmElencoAccelerogrammi f(nullptr);
    Mostra(&f);
    f.Importa("seno.txt");
    f.Importa("breve.txt");
    data({"seno", "breve"});
    const Stato seno = stato("seno"), breve = stato("breve");
    const auto clic = [&](int i) { emit f.Elenco()->itemClicked(f.Elenco()->item(i)); };
    clic(0);
    clic(1);
    f.Seleziona(0);
    f.Seleziona(1);
    f.ProssimaComponente();
    clic(0);
    EXPECT_EQ(stato("seno"), seno);
    EXPECT_EQ(stato("breve"), breve);

    // "seno" is current: its factor edited, then another entry chosen.
    Digita(f.Fattore(), "2");
    clic(1);
    EXPECT_EQ(fattore("seno"), 2.0);
    EXPECT_NE(stato("seno").ora, ieri);
    EXPECT_EQ(stato("breve"), breve);

    // "breve" is current: a factor typed, then a text imported.
    Digita(f.Fattore(), "3", false);
    f.Importa("terzo.txt");
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 3);
    EXPECT_EQ(fattore("breve"), 3.0);
    EXPECT_EQ(fattore("terzo"), 1.0);
    EXPECT_EQ(f.Corrente()->fattore, 1.0);

    // Another project of the folder scales "terzo" while it is on show here.
    cAccelerogramma altro;
    ASSERT_TRUE(LeggiFileAccelerogramma(dir / "terzo.acc", altro));
    altro.fattore = 5;
    ASSERT_TRUE(ScriviFileAccelerogramma(dir / "terzo.acc", altro));
    data({"seno", "breve", "terzo"});
    const Stato tutti[] = {stato("seno"), stato("breve"), stato("terzo")};
    f.accept();
    EXPECT_EQ(stato("seno"), tutti[0]);
    EXPECT_EQ(stato("breve"), tutti[1]);
    EXPECT_EQ(stato("terzo"), tutti[2]);
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
  ProgettoCorrente = Progetto{};
}

// Whatever the manager changes of the list, the project stored with it is no
// longer the one on file, and closing the program asks to save it; opened and
// closed with nothing changed, it asks nothing.
TEST(FrmElencoAccelerogrammi, OgniModificaDellElencoChiedeDiSalvare) {
  struct Caso {
    const char* nome;
    std::function<void(TfrmElencoAccelerogrammi&)> azione;
    const char* domanda;
  };
  const Caso casi[] = {
      {"nulla", [](TfrmElencoAccelerogrammi&) {}, DomandaEsci},
      {"importa", [](TfrmElencoAccelerogrammi& f) { f.Importa("breve.txt"); }, DomandaSalva},
      {"copia",
       [](TfrmElencoAccelerogrammi& f) {
         f.Seleziona(0);
         f.Copia();
       },
       DomandaSalva},
      {"elimina",
       [](TfrmElencoAccelerogrammi& f) {
         f.Seleziona(0);
         f.Elimina();
       },
       DomandaSalva},
      {"deseleziona", [](TfrmElencoAccelerogrammi& f) { f.Elenco()->item(0)->setCheckState(Qt::Unchecked); },
       DomandaSalva},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaTemporanea dir;
    ProgettoNuovoIn(dir);
    ScriviTesto(dir / "seno.txt", Seno(21));
    ScriviTesto(dir / "breve.txt", Seno(11));
    {
      TfrmElencoAccelerogrammi f(nullptr);
      f.Importa("seno.txt");
      ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 1);
      RicordaImmagineSalvata();  // as saved with its one accelerogram
      c.azione(f);
      f.accept();
    }
    EXPECT_EQ(DomandaAllaChiusura(), c.domanda);
  }
  ProgettoCorrente = Progetto{};
}

}  // namespace SPAZIO_PROVA
}  // namespace
