#include "model/SismaDatabase.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <system_error>

#include "model/SismaCalcolo.h"
#include "model/SismaChiave.h"
#include "platform/DatabaseSisma.h"
#include "platform/Messaggi.h"

std::vector<COMUNE> ElencoComuni;

namespace {

// Every municipality with its search key, in the order of the search: the
// names that share a prefix of the key are one run of it.
const char* const kSqlComuni =
    "SELECT tComuni.chiave, tComuni.denominazione, tComuni.lat, tComuni.lng, tProvince.provincia AS prov,"
    " tProvince.siglaAutomobilistica AS sigla, tRegioni.regione"
    " FROM tComuni JOIN tProvince ON tProvince.codProvincia = tComuni.codProvincia"
    " JOIN tRegioni ON tRegioni.codRegione = tProvince.codRegione"
    " WHERE tComuni.chiave IS NOT NULL"
    " ORDER BY tComuni.chiave, tComuni.denominazione, tProvince.provincia, tRegioni.regione";

// Every grid point, fields in this order: ID, LAT, LONG, then ag, F0 and Tc*
// of each return period; by ID.
std::string SqlPunti() {
  std::string sql = "SELECT \"ID\", \"LAT\", \"LONG\"";
  for (int tr : PERIODI_RITORNO)
    for (const char* p : {"ag", "F0", "Tc"}) sql += ", \"" + CampoGriglia(tr, p) + "\"";
  return sql + " FROM parametri ORDER BY \"ID\"";
}
constexpr int kPrimoValorePunto = 3;

struct ComuneInElenco {
  std::string chiave;
  COMUNE comune;
};

// A grid point that has both coordinates, for the window around a site.
struct PuntoFinestra {
  double latitudine, longitudine;
  int32_t id;
};

// The queries run once, at the first search of each kind; the searches then
// work on what they loaded.
struct Connessione {
  DatabaseSisma db;  // first, so the queries are finalised before it closes
  InterrogazioneSisma punti, comuni;
  std::string nome;  // the file's name, for the messages
  bool comuniCaricati = false;
  std::vector<ComuneInElenco> elencoComuni;  // by key, then as the search orders them
  bool puntiCaricati = false;
  std::vector<cPuntoSismico> elencoPunti;  // by ID
  std::vector<PuntoFinestra> finestra;     // by longitude, then latitude
};

std::unique_ptr<Connessione> gConnessione;
std::filesystem::path gPercorsoImpostato;

void ErroreLettura(const InterrogazioneSisma& q) {
  Messaggio("Errore nella lettura del database " + gConnessione->nome + ":\n" + q.Errore());
}

// A coordinate stored as text with a point, whatever the user's locale.
double Coordinata(const std::string& s) {
  double v = 0.0;
  const auto [fine, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return (ec == std::errc() && fine == s.data() + s.size()) ? v : 0.0;
}

bool CaricaComuni(Connessione& c) {
  if (c.comuniCaricati) return true;
  InterrogazioneSisma& q = c.comuni;
  q.Ricomincia();
  const int cChiave = q.Colonna("chiave"), cNome = q.Colonna("denominazione"), cLat = q.Colonna("lat"),
            cLng = q.Colonna("lng"), cProv = q.Colonna("prov"), cSigla = q.Colonna("sigla"),
            cReg = q.Colonna("regione");
  std::vector<ComuneInElenco> elenco;
  int passo;
  while ((passo = q.Passo()) == 1) {
    ComuneInElenco e;
    e.chiave = q.Testo(cChiave);
    COMUNE& m = e.comune;
    m.Regione = q.Testo(cReg);
    m.Provincia = q.Testo(cProv);
    m.Sigla = q.Testo(cSigla);
    m.Comune = q.Testo(cNome);
    m.Latitudine = Coordinata(q.Testo(cLat));
    m.Longitudine = Coordinata(q.Testo(cLng));
    elenco.push_back(std::move(e));
  }
  if (passo < 0) {
    ErroreLettura(q);
    q.Ricomincia();
    return false;
  }
  q.Ricomincia();
  c.elencoComuni = std::move(elenco);
  c.comuniCaricati = true;
  return true;
}

bool CaricaPunti(Connessione& c) {
  if (c.puntiCaricati) return true;
  InterrogazioneSisma& q = c.punti;
  q.Ricomincia();
  std::vector<cPuntoSismico> punti;
  std::vector<PuntoFinestra> finestra;
  int passo;
  while ((passo = q.Passo()) == 1) {
    cPuntoSismico p;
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
    // A point without a coordinate never falls inside a window.
    if (!q.Nullo(1) && !q.Nullo(2)) finestra.push_back({p.Latitudine, p.Longitudine, p.ID});
    punti.push_back(p);
  }
  if (passo < 0) {
    ErroreLettura(q);
    q.Ricomincia();
    return false;
  }
  q.Ricomincia();
  std::stable_sort(finestra.begin(), finestra.end(), [](const PuntoFinestra& a, const PuntoFinestra& b) {
    return a.longitudine != b.longitudine ? a.longitudine < b.longitudine : a.latitudine < b.latitudine;
  });
  c.elencoPunti = std::move(punti);
  c.finestra = std::move(finestra);
  c.puntiCaricati = true;
  return true;
}

// Grid points by ID, for the search of one.
struct Confronto {
  bool operator()(const cPuntoSismico& p, int id) const { return p.ID < id; }
  bool operator()(int id, const cPuntoSismico& p) const { return id < p.ID; }
};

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
  const std::string sqlPunti = SqlPunti();
  if (!c->db.Apri(percorso, errore) || !c->punti.Prepara(c->db, sqlPunti.c_str(), errore) ||
      !c->comuni.Prepara(c->db, kSqlComuni, errore)) {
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
  if (!CaricaComuni(*gConnessione)) return;
  const std::string chiave = ChiaveRicercaComune(t);
  const std::vector<ComuneInElenco>& elenco = gConnessione->elencoComuni;
  auto i = std::lower_bound(elenco.begin(), elenco.end(), chiave,
                            [](const ComuneInElenco& e, const std::string& k) { return e.chiave < k; });
  for (; i != elenco.end() && i->chiave.starts_with(chiave); ++i) ElencoComuni.push_back(i->comune);
}

void CercaPuntiReticolo(cParSisma& s) {
  for (int32_t& id : s.IDPunti) id = -1;
  if (!gConnessione || !CaricaPunti(*gConnessione)) return;
  const double latMin = s.Latitudine - SEMILATO_FINESTRA_RETICOLO, latMax = s.Latitudine + SEMILATO_FINESTRA_RETICOLO;
  const double lonMin = s.Longitudine - SEMILATO_FINESTRA_RETICOLO, lonMax = s.Longitudine + SEMILATO_FINESTRA_RETICOLO;
  const std::vector<PuntoFinestra>& f = gConnessione->finestra;
  std::vector<PUNTO_RETICOLO> punti;
  auto i = std::lower_bound(f.begin(), f.end(), lonMin,
                            [](const PuntoFinestra& p, double lon) { return p.longitudine < lon; });
  for (; i != f.end() && i->longitudine <= lonMax; ++i)
    if (i->latitudine >= latMin && i->latitudine <= latMax)
      punti.push_back({CoordinatePiane(i->latitudine, i->longitudine), i->id});
  ScegliPuntiReticolo(s, punti);
}

cPuntoSismico LeggiPuntoSismico(int ID) {
  if (!gConnessione || !CaricaPunti(*gConnessione)) return {};
  const std::vector<cPuntoSismico>& v = gConnessione->elencoPunti;
  const auto [da, a] = std::equal_range(v.begin(), v.end(), ID, Confronto{});
  // Anything but exactly one record is no point.
  return a - da == 1 ? *da : cPuntoSismico();
}
