// The lists of the question about another folder's half-done save: every
// file of the user's is named, however many; the project's models and their
// results are counted.
#include "displacement/ElencoRisposta.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// "P_0000.mgr" ... for models [primo, primo + n), with `coda` after the ID.
std::vector<std::string> DiModelli(int primo, int n, const std::string& coda = ".mgr") {
  std::vector<std::string> v;
  for (int id = primo; id < primo + n; ++id) {
    const std::string cifre = std::to_string(id);
    // IDs are padded to at least four digits: 3 becomes "0003", while 10000 stays as it is. The
    // size test comes before the subtraction because the unsigned difference would wrap around for
    // five digits.
    v.push_back("P_" + std::string(cifre.size() < 4 ? 4 - cifre.size() : 0, '0') + cifre + coda);
  }
  return v;
}

// Joins the groups in the order given and keeps repeats, so the order of the input names stays
// under the control of each case.
std::vector<std::string> Insieme(std::initializer_list<std::vector<std::string>> parti) {
  std::vector<std::string> v;
  for (const auto& p : parti) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// "\n  " before each line.
std::string Righe(const std::vector<std::string>& righe) {
  // The break comes before each line and none follows the last, so an empty list gives an empty
  // string, as the case without files expects.
  std::string testo;
  for (const std::string& r : righe) testo += "\n  " + r;
  return testo;
}

// Names that are not models or results of the project come first, in input order, and the counted
// lines follow: "tesi.docx" is passed last in the first case but expected first. Results join
// their model's line when every one of them belongs to a listed model; otherwise they get a line
// of their own, which also says how many models they come from.
TEST(ElencoRisposta, OgniFileDellUtenteENominato) {
  std::vector<std::string> documenti;
  // Twenty-five names, all expected back, show that the list is not cut short.
  for (int i = 1; i <= 25; ++i) documenti.push_back("documento " + std::to_string(i) + ".pdf");
  const struct {
    const char* caso;
    // Given with or without a folder; the names in the lists are bare file names, matched against
    // the project's name without its final extension. For "muro.v2.vlm" that is "muro.v2", so
    // "muro_0001.mgr" counts as a user's file.
    fs::path progetto;
    std::vector<std::string> nomi;
    // One expected text serves for all three lists, since the wording depends only on the names
    // and not on what would happen to the files.
    std::string atteso;
  } casi[] = {
      {"otto modelli, i loro risultati e la tesi",
       "/lavori/P/P.vlm",
       Insieme({DiModelli(0, 8), DiModelli(0, 8, "_Res0.rmd"), DiModelli(0, 8, "_Res1.rmd"), {"tesi.docx"}}),
       Righe({"tesi.docx", "8 modelli numerici del progetto e i loro 16 file di risultati"})},
      {"più di venti file dell'utente", "/lavori/P/P.vlm", Insieme({DiModelli(0, 2), documenti}),
       Righe(Insieme({documenti, {"2 modelli numerici del progetto"}}))},
      {"il progetto e il suo elenco sono nominati", "/lavori/P/P.vlm", {"P.vlm", "P.mds", "sisma.acc"},
       Righe({"P.vlm", "P.mds", "sisma.acc"})},
      {"un modello e il suo file di risultati", "P.vlm", {"P_0003_Res1.rmd", "P_0003.mgr"},
       Righe({"un modello numerico del progetto e il suo file di risultati"})},
      {"un modello e i suoi file di risultati",
       "P.vlm",
       {"P_0003.mgr", "P_0003_Res0.rmd", "P_0003_Disp_A0001.din", "P_0003_Soll_A0001.din", "P_0003_All_A0012.din"},
       Righe({"un modello numerico del progetto e i suoi 4 file di risultati"})},
      {"due modelli, un file di risultati", "P.vlm", {"P_0001.mgr", "P_0002.mgr", "P_0002_Res0.rmd"},
       Righe({"2 modelli numerici del progetto e il file di risultati di uno di essi"})},
      {"risultati senza il loro modello", "P.vlm", {"P_0003_Res0.rmd", "P_0003_Disp_A0001.din", "P_0004_Res1.rmd"},
       Righe({"3 file di risultati di 2 modelli numerici del progetto"})},
      {"un file di risultati solo", "P.vlm", {"P_0004_Res1.rmd"},
       Righe({"un file di risultati di un modello numerico del progetto"})},
      {"risultati di un modello elencato e di uno no", "P.vlm", {"P_0001.mgr", "P_0001_Res0.rmd", "P_0002_Res0.rmd"},
       Righe({"un modello numerico del progetto", "2 file di risultati di 2 modelli numerici del progetto"})},
      // Model 1000 is not model 10000, nor are its results.
      {"modelli oltre le quattro cifre", "P.vlm", {"P_1000.mgr", "P_10000.mgr", "P_10000_Res0.rmd"},
       Righe({"2 modelli numerici del progetto e il file di risultati di uno di essi"})},
      {"modello 1000, risultati del 10000", "P.vlm", {"P_1000.mgr", "P_10000_Res0.rmd"},
       Righe({"un modello numerico del progetto", "un file di risultati di un modello numerico del progetto"})},
      // Only the exact shapes of this project's side files are its own.
      {"file che ne hanno solo l'aspetto",
       "/lavori/P/P.vlm",
       {"Q_0001.mgr", "PP_0001.mgr", "P_001.mgr", "P_0001.mgr.bak", "P_0001_Res.rmd", "P_0001_Disp_A.din",
        "p_0001.mgr", "P_0001.MGR", ".P_0001.mgr.Ab12Cd"},
       Righe({"Q_0001.mgr", "PP_0001.mgr", "P_001.mgr", "P_0001.mgr.bak", "P_0001_Res.rmd", "P_0001_Disp_A.din",
              "p_0001.mgr", "P_0001.MGR", ".P_0001.mgr.Ab12Cd"})},
      {"un progetto con un punto nel nome", "/lavori/muro.v2/muro.v2.vlm",
       {"muro.v2_0001.mgr", "muro_0001.mgr", "muro.v2_0001_Res0.rmd"},
       Righe({"muro_0001.mgr", "un modello numerico del progetto e il suo file di risultati"})},
      {"un nome ripetuto una volta sola", "P.vlm", {"tesi.docx", "P_0001.mgr", "tesi.docx", "P_0001.mgr"},
       Righe({"tesi.docx", "un modello numerico del progetto"})},
      {"nessun file", "P.vlm", {}, ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    // Either list is told the same way, and neither takes from the other.
    const ListeRisposta sostituiti = ElencoRisposta(c.progetto, c.nomi, {}, {});
    EXPECT_EQ(sostituiti.sostituiti, c.atteso);
    // Joining the two other lists checks both at once, as the result is empty only if each of them
    // is.
    EXPECT_EQ(sostituiti.aggiunti + sostituiti.eliminati, "");
    const ListeRisposta aggiunti = ElencoRisposta(c.progetto, {}, c.nomi, {});
    EXPECT_EQ(aggiunti.aggiunti, c.atteso);
    EXPECT_EQ(aggiunti.sostituiti + aggiunti.eliminati, "");
    // Here two lists are filled together: "P.vlm" must appear only among the replaced files, even
    // in the cases where the removed names are all counted or there are none.
    const ListeRisposta eliminati = ElencoRisposta(c.progetto, {"P.vlm"}, {}, c.nomi);
    EXPECT_EQ(eliminati.eliminati, c.atteso);
    EXPECT_EQ(eliminati.sostituiti, Righe({"P.vlm"}));
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
