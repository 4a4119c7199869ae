#include "model/SismaDatabase.h"

#include <charconv>
#include <memory>
#include <system_error>

#include "model/SismaCalcolo.h"
#include "model/SismaChiave.h"
#include "platform/DatabaseSisma.h"
#include "platform/Messaggi.h"

std::vector<COMUNE> ElencoComuni;

namespace {

const char* const kSqlGriglia =
    "SELECT \"ID\", \"LAT\", \"LONG\" FROM parametri"
    " WHERE \"LAT\" >= ?1 AND \"LAT\" <= ?2 AND \"LONG\" >= ?3 AND \"LONG\" <= ?4 ORDER BY \"LONG\", \"LAT\"";

const char* const kSqlComuni =
    "SELECT tComuni.denominazione, tComuni.lat, tComuni.lng, tProvince.provincia AS prov,"
    " tProvince.siglaAutomobilistica AS sigla, tRegioni.regione"
    " FROM tComuni JOIN tProvince ON tProvince.codProvincia = tComuni.codProvincia"
    " JOIN tRegioni ON tRegioni.codRegione = tProvince.codRegione"
    " WHERE tComuni.chiave GLOB ?1"
    " ORDER BY tComuni.chiave, tComuni.denominazione, tProvince.provincia, tRegioni.regione";

// The fields of one grid point in this order: ID, LAT, LONG, then ag, F0
// and Tc* of each return period.
std::string SqlPunto() {
  std::string sql = "SELECT \"ID\", \"LAT\", \"LONG\"";
  for (int tr : PERIODI_RITORNO)
    for (const char* p : {"ag", "F0", "Tc"}) sql += ", \"" + CampoGriglia(tr, p) + "\"";
  return sql + " FROM parametri WHERE \"ID\" = ?1";
}
constexpr int kPrimoValorePunto = 3;

struct Connessione {
  DatabaseSisma db;  // first, so the queries are finalised before it closes
  InterrogazioneSisma griglia, punto, comuni;
  std::string nome;  // the file's name, for the messages
};

std::unique_ptr<Connessione> gConnessione;
std::filesystem::path gPercorsoImpostato;

void ErroreLettura(const InterrogazioneSisma& q) {
  Messaggio("Errore nella lettura del database " + gConnessione->nome + ":\n" + q.Errore());
}

// "Ab*" is the GLOB pattern of the names that begin with "Ab"; the user's
// wildcard characters stand for themselves.
std::string ModelloPrefisso(const std::string& t) {
  std::string m;
  for (char c : ChiaveRicercaComune(t)) {
    if (c == '*' || c == '?' || c == '[') {
      m += '[';
      m += c;
      m += ']';
    } else {
      m += c;
    }
  }
  return m + '*';
}

// A coordinate stored as text with a point, whatever the user's locale.
double Coordinata(const std::string& s) {
  double v = 0.0;
  const auto [fine, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return (ec == std::errc() && fine == s.data() + s.size()) ? v : 0.0;
}

}  // namespace

std::string CartellaProgramma() {
  std::error_code ec;
  const std::filesystem::path eseguibile = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || eseguibile.empty()) return std::filesystem::current_path(ec).string();
  return eseguibile.parent_path().string();
}

std::filesystem::path PercorsoDatabaseSisma() {
  if (!gPercorsoImpostato.empty()) return gPercorsoImpostato;
  return std::filesystem::path(CartellaProgramma()) / NOME_DATABASE_SISMA;
}

void ImpostaPercorsoDatabaseSisma(const std::filesystem::path& percorso) { gPercorsoImpostato = percorso; }

int ApriDatabaseSisma() {
  ChiudiDatabaseSisma();
  const std::filesystem::path percorso = PercorsoDatabaseSisma();
  const std::string nome = percorso.filename().string();
  std::error_code ec;
  if (!std::filesystem::exists(percorso, ec)) {
    Messaggio("Database " + nome + " non trovato!");
    return 0;
  }
  auto c = std::make_unique<Connessione>();
  c->nome = nome;
  std::string errore;
  const std::string sqlPunto = SqlPunto();
  if (!c->db.Apri(percorso, errore) || !c->griglia.Prepara(c->db, kSqlGriglia, errore) ||
      !c->punto.Prepara(c->db, sqlPunto.c_str(), errore) || !c->comuni.Prepara(c->db, kSqlComuni, errore)) {
    Messaggio("Impossibile aprire il database " + nome + ":\n" + errore);
    return 0;
  }
  gConnessione = std::move(c);
  return 1;
}

void ChiudiDatabaseSisma() { gConnessione.reset(); }

void CercaComuni(const std::string& t) {
  if (t.empty() || !gConnessione) return;
  ElencoComuni.clear();
  InterrogazioneSisma& q = gConnessione->comuni;
  q.Ricomincia();
  q.Lega(1, ModelloPrefisso(t));
  const int cNome = q.Colonna("denominazione"), cLat = q.Colonna("lat"), cLng = q.Colonna("lng"),
            cProv = q.Colonna("prov"), cSigla = q.Colonna("sigla"), cReg = q.Colonna("regione");
  int passo;
  while ((passo = q.Passo()) == 1) {
    COMUNE c;
    c.Regione = q.Testo(cReg);
    c.Provincia = q.Testo(cProv);
    c.Sigla = q.Testo(cSigla);
    c.Comune = q.Testo(cNome);
    c.Latitudine = Coordinata(q.Testo(cLat));
    c.Longitudine = Coordinata(q.Testo(cLng));
    ElencoComuni.push_back(std::move(c));
  }
  if (passo < 0) {
    ElencoComuni.clear();
    ErroreLettura(q);
  }
  q.Ricomincia();
}

void CercaPuntiReticolo(cParSisma& s) {
  for (int32_t& id : s.IDPunti) id = -1;
  if (!gConnessione) return;
  InterrogazioneSisma& q = gConnessione->griglia;
  q.Ricomincia();
  q.Lega(1, s.Latitudine - SEMILATO_FINESTRA_RETICOLO);
  q.Lega(2, s.Latitudine + SEMILATO_FINESTRA_RETICOLO);
  q.Lega(3, s.Longitudine - SEMILATO_FINESTRA_RETICOLO);
  q.Lega(4, s.Longitudine + SEMILATO_FINESTRA_RETICOLO);
  const int cId = q.Colonna("ID"), cLat = q.Colonna("LAT"), cLong = q.Colonna("LONG");
  std::vector<PUNTO_RETICOLO> punti;
  int passo;
  while ((passo = q.Passo()) == 1)
    punti.push_back({CoordinatePiane(q.Double(cLat), q.Double(cLong)), q.Int(cId)});
  if (passo < 0) {
    ErroreLettura(q);
    q.Ricomincia();
    return;
  }
  q.Ricomincia();
  ScegliPuntiReticolo(s, punti);
}

cPuntoSismico LeggiPuntoSismico(int ID) {
  cPuntoSismico p;
  if (!gConnessione) return p;
  InterrogazioneSisma& q = gConnessione->punto;
  q.Ricomincia();
  q.Lega(1, ID);
  int passo = q.Passo();
  if (passo == 1) {
    p.ID = q.Int(0);
    p.Latitudine = q.Double(1);
    p.Longitudine = q.Double(2);
    for (int j = 0; j < NUM_PERIODI_RITORNO; ++j) {
      PARAMETRI_SISMICI& v = p.Valori[static_cast<size_t>(j)];
      const int colonna = kPrimoValorePunto + 3 * j;
      v.TR = PERIODI_RITORNO[static_cast<size_t>(j)];
      v.ag = q.Double(colonna);
      v.F0 = q.Double(colonna + 1);
      v.Tc = q.Double(colonna + 2);
    }
    passo = q.Passo();
    if (passo == 1) p = cPuntoSismico();  // more than one record
  }
  if (passo < 0) {
    p = cPuntoSismico();
    ErroreLettura(q);
  }
  q.Ricomincia();
  return p;
}
