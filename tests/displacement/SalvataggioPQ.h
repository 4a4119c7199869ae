#pragma once
// The fixture of the tests of "Salva con nome" over another project: a
// project P (two models with their results, an accelerogram, a note) saved
// under another name as Q, into the folder of another project Q (three
// models, an accelerogram of the same name and one of its own) that the user
// agreed to overwrite.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "displacement/GestioneModelli.h"
#include "displacement/ProgettoLavoro.h"
#include "displacement/Salvataggio.h"
#include "platform/File.h"
#include "support/ContenutoCartella.h"
#include "tests/displacement/SalvataggioProva.h"

namespace salvataggio {

using namespace guasti;

inline bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

inline constexpr const char* NonSalvato = "Il progetto non è stato salvato.";

// The side files of the listed models: each model's own and its static results.
inline void FileDeiModelli(const fs::path& progetto, const std::string& chi) {
  for (int id : ElencoModelli.ID) {
    ScriviTesto(NomeFileModello(progetto, id), chi + " modello " + std::to_string(id));
    ScriviTesto(NomeFileRisultati(progetto, id, 0), chi + " risultati " + std::to_string(id));
  }
}

// Copies a folder as a user would, with another tool: every file gets a
// new inode, the folder too.
inline void CopiaCon(const std::string& come, const fs::path& da, const fs::path& a) {
  std::error_code ec;
  fs::remove_all(a, ec);
  fs::create_directories(a);
  const std::string comando = come == "cp" ? "cp -a '" + da.string() + "/.' '" + a.string() + "'"
                                           : "tar -C '" + da.string() + "' -cf - . | tar -C '" + a.string() + "' -xf -";
  ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
}

// A folder's tree but the lock file of its saves, which any open or save
// that takes the lock removes as it lets go.
inline std::map<std::string, std::string> AlberoSenzaBlocco(const fs::path& cartella) {
  auto a = AlberoCartella(cartella);
  std::erase_if(a, [](const auto& f) { return f.first.ends_with(".blocco-salvataggio"); });
  return a;
}

class SalvataggioTest : public ProvaSalvataggio {
protected:
  void SetUp() override {
    ProvaSalvataggio::SetUp();
    AttesaMassimaBlocco = std::chrono::milliseconds(200);
    // Q, with three models.
    fs::create_directories(q.parent_path());
    ElencoModelli.Azzera();
    for (int i = 0; i < 3; ++i) ElencoModelli.AggiungiModello(1, -1, i);
    ASSERT_EQ(ScriviProgetto(q), 1);
    FileDeiModelli(q, "Q");
    ScriviTesto(q.parent_path() / "sisma.acc", "accelerogramma di Q");
    ScriviTesto(q.parent_path() / "altro.acc", "solo di Q");
    primaQ = ContenutoCartella(q.parent_path());

    // P, the open project, with two models.
    fs::create_directories(p.parent_path());
    CambiaProgetto();
    ASSERT_EQ(ScriviProgetto(p), 1);
    FileDeiModelli(p, "P");
    ScriviTesto(p.parent_path() / "sisma.acc", "accelerogramma di P");
    ScriviTesto(p.parent_path() / "appunti.txt", "appunti di P");
    primaP = ContenutoCartella(p.parent_path());
    // P saved as Q holds P's files, those named after P under Q's name.
    for (const auto& [nome, dati] : primaP)
      nuovoQ[nome.starts_with("P.") || nome.starts_with("P_") ? "Q" + nome.substr(1) : nome] = dati;
    ASSERT_EQ(nuovoQ.size(), 8u);
    messaggi.mostrati.clear();
  }

  EsitoSalvataggio Salva(const fs::path& file, const fs::path& vecchio, bool svuota) {
    const RisultatoSalvataggio r = SalvaProgetto(
        {.file = file, .vecchioFile = vecchio, .vecchiaCartella = vecchio.parent_path(), .svuota = svuota});
    avvisi = r.messaggi;
    messaggio = avvisi.empty() ? std::string() : avvisi.back();
    return r.esito;
  }
  EsitoSalvataggio Salva() { return Salva(q, p, true); }
  // The save with its calls to the system held, `regola` deciding each.
  EsitoSalvataggio SalvaCon(const Regola& regola) {
    EsitoSalvataggio e = EsitoSalvataggio::Salvato;
    EXPECT_TRUE(sistema.SulFilo([&] { e = Salva(); }, regola));
    return e;
  }
  // The save in a program killed after `passo`, `guasto` (if any) failing
  // first; 0 once killed, else the program's exit status.
  int SalvaUccisoAl(Passo passo, const Regola& guasto = nullptr, const fs::path& rifiutato = {}) {
    const EsitoSorvegliato e = sistema.InUnFiglio(
        [&] {
          Salva();
          return 1;
        },
        Insieme({guasto, UccisoDopo(passo, q, rifiutato)}));
    return e.ucciso ? 0 : e.stato;
  }
  // Q's folder as it is, and nothing of a save's work there.
  void CartellaQ(const ContenutoFile& attesa) {
    EXPECT_EQ(ContenutoCartella(q.parent_path()), attesa);
    for (const auto& e : fs::directory_iterator(q.parent_path()))
      EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
  }
  // Opened, Q's folder holds Q as it was or P saved as Q.
  void ApreQ(bool nuovo) {
    ASSERT_EQ(LeggiProgetto(q), 1);
    CartellaQ(nuovo ? nuovoQ : primaQ);
    EXPECT_EQ(ElencoModelli.ID.Numero(), nuovo ? 2 : 3);
    EXPECT_EQ(ContenutoCartella(p.parent_path()), primaP);
  }
  // Q's folder back as it was, P the open project.
  void RimettiQ() {
    fs::remove_all(q.parent_path());
    fs::create_directories(q.parent_path());
    for (const auto& [nome, dati] : primaQ) ScriviTuttoIlFile(q.parent_path() / nome, dati);
    CambiaProgetto();
  }

  // The folder of the project `file`, left half done, copied twice (tar,
  // then cp): "No" at the first reads nothing and changes nothing there; "Sì"
  // at the second reads the project. The folder of the second.
  fs::path CopiaNoESi(const fs::path& file) {
    const fs::path no = dir / "copia-no", si = dir / "copia-si";
    CopiaCon("tar", file.parent_path(), no);
    CopiaCon("cp", file.parent_path(), si);
    const auto primaNo = AlberoSenzaBlocco(no);
    messaggi.mostrati.clear();
    EXPECT_EQ(LeggiProgetto(no / file.filename()), 0);
    EXPECT_EQ(AlberoSenzaBlocco(no), primaNo);
    messaggi.Rispondi(IDYES);
    EXPECT_EQ(LeggiProgetto(si / file.filename()), 1);
    messaggi.Rispondi(IDNO);
    return si;
  }

  const fs::path p = dir / "P" / "P.vlm";
  const fs::path q = dir / "nuovo" / "Q" / "Q.vlm";
  ContenutoFile primaQ, primaP, nuovoQ;
  std::string messaggio;
  std::vector<std::string> avvisi;
};

}  // namespace salvataggio
