// Build-time tool: turns the seismic hazard grid and the list of municipalities
// (data/seismic/*.csv) into the SQLite database that ships beside the program.
//
//   crea_database_sisma <griglia.csv> <comuni.csv> <database.sqlite>
//
// The database is written to a temporary file and renamed at the end, so a
// failed run never leaves a database that looks complete to the build.
// Any fault in the data stops the build with the file and line concerned.
#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/SismaChiave.h"
#include "model/SismaDatabase.h"

namespace fs = std::filesystem;

namespace {

struct Errore : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Fields stay text until Numero or Intero reads them. righe and numeriRiga grow together, so an
// index r means the same row in both.
struct TabellaCsv {
  std::string file;
  std::vector<std::string> intestazione;
  std::vector<std::vector<std::string>> righe;
  std::vector<int> numeriRiga;  // line of each row in the file, for messages

  // Looks a column up by its exact name, so the columns of the file may come in any order and
  // extra ones are ignored. If a name is repeated, the first one counts.
  size_t Colonna(const std::string& nome) const {
    for (size_t i = 0; i < intestazione.size(); ++i)
      if (intestazione[i] == nome) return i;
    throw Errore(file + ": manca la colonna \"" + nome + "\"");
  }
};

// Comma-separated fields; a field in double quotes may hold commas and "" for a quote.
std::vector<std::string> DividiRiga(const std::string& riga) {
  // Starting from one empty field, n commas outside quotes give n + 1 fields: a,,b gives three,
  // the middle one empty.
  std::vector<std::string> campi(1);
  bool virgolette = false;
  for (size_t i = 0; i < riga.size(); ++i) {
    const char c = riga[i];
    if (virgolette) {
      // The doubled quote has to be tested before the closing one: "a""b" becomes a"b, and the
      // second quote of the pair is skipped so that it does not end the field.
      if (c == '"' && i + 1 < riga.size() && riga[i + 1] == '"') {
        campi.back() += '"';
        ++i;
      } else if (c == '"') {
        virgolette = false;
      } else {
        campi.back() += c;
      }
    } else if (c == '"') {
      virgolette = true;
    } else if (c == ',') {
      campi.emplace_back();
    } else {
      campi.back() += c;
    }
  }
  return campi;
}

TabellaCsv LeggiCsv(const fs::path& percorso) {
  std::ifstream in(percorso, std::ios::binary);
  if (!in) throw Errore(percorso.string() + ": impossibile aprire il file");
  TabellaCsv t;
  t.file = percorso.string();
  std::string riga;
  int numero = 0;
  while (std::getline(in, riga)) {
    ++numero;
    // getline removes only the line feed. The carriage return of a Windows line end would stay on
    // the last field and spoil its column name or number.
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    // The UTF-8 byte order mark would otherwise become part of the first column name, and Colonna
    // would not find it.
    if (numero == 1 && riga.rfind("\xEF\xBB\xBF", 0) == 0) riga.erase(0, 3);
    if (riga.empty()) continue;
    auto campi = DividiRiga(riga);
    if (t.intestazione.empty()) {
      t.intestazione = std::move(campi);
      continue;
    }
    // With equal widths, a column number from Colonna is a valid index in every row, and the later
    // code uses it without checking.
    if (campi.size() != t.intestazione.size())
      throw Errore(t.file + ":" + std::to_string(numero) + ": " + std::to_string(campi.size()) +
                   " campi invece di " + std::to_string(t.intestazione.size()));
    t.righe.push_back(std::move(campi));
    t.numeriRiga.push_back(numero);
  }
  // The loop ends in the same way at the end of the file and on a read error; this test keeps a
  // partly read file from passing as whole.
  if (in.bad()) throw Errore(t.file + ": errore di lettura");
  if (t.righe.empty()) throw Errore(t.file + ": nessun dato");
  return t;
}

std::string Dove(const TabellaCsv& t, size_t r) { return t.file + ":" + std::to_string(t.numeriRiga[r]); }

// The whole field must be a number with a point as separator, whatever the locale: "12.5" passes,
// "12,5" and "12.5 " do not. from_chars also accepts "inf" and "nan", hence the isfinite test.
double Numero(const TabellaCsv& t, size_t r, size_t c) {
  const std::string& s = t.righe[r][c];
  double v = 0;
  const auto [fine, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || fine != s.data() + s.size() || !std::isfinite(v))
    throw Errore(Dove(t, r) + ": \"" + s + "\" non è un numero (colonna " + t.intestazione[c] + ")");
  return v;
}

// As strict as Numero: "12.0" is refused because reading stops at the point, and ec reports a
// value too large for long long.
long long Intero(const TabellaCsv& t, size_t r, size_t c) {
  const std::string& s = t.righe[r][c];
  long long v = 0;
  const auto [fine, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || fine != s.data() + s.size())
    throw Errore(Dove(t, r) + ": \"" + s + "\" non è un intero (colonna " + t.intestazione[c] + ")");
  return v;
}

class Database {
public:
  explicit Database(const fs::path& percorso) {
    if (sqlite3_open_v2(percorso.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
      throw Errore(percorso.string() + ": " + sqlite3_errmsg(db_));
  }
  // SQLite refuses to close a connection that still has statements, so each Inserimento must be
  // gone before its Database.
  ~Database() { sqlite3_close(db_); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Esegui(const std::string& sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
      // Copied first, because the message belongs to SQLite and is freed on the next line.
      const std::string testo = msg ? msg : "errore SQLite";
      sqlite3_free(msg);
      throw Errore(testo + " in: " + sql);
    }
  }
  sqlite3* Handle() { return db_; }

private:
  sqlite3* db_ = nullptr;
};

// One prepared INSERT used for many rows: Lega fills the parameters, numbered from 1, then Esegui
// inserts the row and makes the statement ready for the next.
class Inserimento {
public:
  Inserimento(Database& db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &st_, nullptr) != SQLITE_OK)
      throw Errore(std::string(sqlite3_errmsg(db.Handle())) + " in: " + sql);
  }
  ~Inserimento() { sqlite3_finalize(st_); }
  Inserimento(const Inserimento&) = delete;
  Inserimento& operator=(const Inserimento&) = delete;

  void Lega(int i, double v) { sqlite3_bind_double(st_, i, v); }
  // Integers must be passed as long long: a plain int converts equally well to double and to long
  // long, and the call would not compile.
  void Lega(int i, long long v) { sqlite3_bind_int64(st_, i, v); }
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not live until Esegui.
  void Lega(int i, const std::string& v) { sqlite3_bind_text(st_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }
  void Esegui(const std::string& dove) {
    // Broken constraints show up here, for example a repeated ID in the grid, and `dove` ties the
    // message to the CSV row.
    if (sqlite3_step(st_) != SQLITE_DONE) throw Errore(dove + ": " + sqlite3_errmsg(db_.Handle()));
    sqlite3_reset(st_);
    // A reset alone keeps the old values. Once cleared, a parameter left unbound is NULL and a NOT
    // NULL column refuses it, instead of repeating the previous row's value.
    sqlite3_clear_bindings(st_);
  }

private:
  Database& db_;
  sqlite3_stmt* st_ = nullptr;
};

void CreaSchema(Database& db) {
  // Three columns for each return period, in the order ag, F0, Tc. InserisciGriglia inserts by
  // position, so its loops must follow the same order.
  std::string colonne;
  for (int tr : PERIODI_RITORNO)
    for (const char* p : {"ag", "F0", "Tc"}) colonne += ",\"" + CampoGriglia(tr, p) + "\" REAL NOT NULL";
  db.Esegui("CREATE TABLE parametri(\"ID\" INTEGER PRIMARY KEY, \"LAT\" REAL NOT NULL, \"LONG\" REAL NOT NULL" +
            colonne + ")");
  // The site search asks for a window of latitude and longitude around the site.
  db.Esegui("CREATE INDEX parametri_lat_long ON parametri(\"LAT\", \"LONG\")");
  db.Esegui("CREATE TABLE tRegioni(codRegione INTEGER PRIMARY KEY, regione TEXT NOT NULL UNIQUE)");
  db.Esegui("CREATE TABLE tProvince(codProvincia INTEGER PRIMARY KEY, provincia TEXT NOT NULL, "
            "siglaAutomobilistica TEXT NOT NULL UNIQUE, codRegione INTEGER NOT NULL REFERENCES tRegioni)");
  // lat and lng are texts with a point as decimal separator; chiave is the
  // folded name that the prefix search runs on.
  db.Esegui("CREATE TABLE tComuni(denominazione TEXT NOT NULL, lat TEXT NOT NULL, lng TEXT NOT NULL, "
            "codProvincia INTEGER NOT NULL REFERENCES tProvince, chiave TEXT NOT NULL)");
  db.Esegui("CREATE INDEX tComuni_chiave ON tComuni(chiave)");
}

void InserisciGriglia(Database& db, const TabellaCsv& t) {
  std::string segnaposto = "?1,?2,?3";
  // Three fixed parameters and three for each return period: two periods would give ?4 to ?9.
  for (int i = 4; i <= 3 + 3 * NUM_PERIODI_RITORNO; ++i) segnaposto += ",?" + std::to_string(i);
  Inserimento ins(db, "INSERT INTO parametri VALUES(" + segnaposto + ")");
  const size_t cId = t.Colonna("ID"), cLat = t.Colonna("LAT"), cLon = t.Colonna("LON");
  // CSV columns in the order of the table's columns; for a period of 30 they are T30ag, T30F0 and
  // T30Tc. A missing one stops the run before any row is inserted.
  std::vector<size_t> cValori;
  for (int tr : PERIODI_RITORNO)
    for (const char* p : {"ag", "F0", "Tc"}) cValori.push_back(t.Colonna("T" + std::to_string(tr) + p));
  for (size_t r = 0; r < t.righe.size(); ++r) {
    const double lat = Numero(t, r, cLat), lon = Numero(t, r, cLon);
    if (lat < -90 || lat > 90 || lon < -180 || lon > 180) throw Errore(Dove(t, r) + ": coordinate fuori campo");
    ins.Lega(1, Intero(t, r, cId));
    ins.Lega(2, lat);
    ins.Lega(3, lon);
    for (size_t k = 0; k < cValori.size(); ++k) {
      const double v = Numero(t, r, cValori[k]);
      // The values are interpolated on logarithms over the return periods.
      if (!(v > 0)) throw Errore(Dove(t, r) + ": valore non positivo in " + t.intestazione[cValori[k]]);
      // k counts from 0 and parameters 1 to 3 are taken, so the first value goes to parameter 4.
      ins.Lega(static_cast<int>(4 + k), v);
    }
    ins.Esegui(Dove(t, r));
  }
}

// Regions and provinces have no table of their own in the CSV: each is inserted when a row first
// names it, before the municipality that refers to its code.
void InserisciComuni(Database& db, const TabellaCsv& t) {
  const size_t cNome = t.Colonna("comune"), cProv = t.Colonna("provincia"), cSigla = t.Colonna("sigla"),
               cReg = t.Colonna("regione"), cLat = t.Colonna("lat"), cLng = t.Colonna("lng");
  struct Provincia {
    long long codice;
    std::string nome, regione;
  };
  std::map<std::string, long long> regioni;
  std::map<std::string, Provincia> province;  // by abbreviation
  Inserimento insReg(db, "INSERT INTO tRegioni VALUES(?1, ?2)");
  Inserimento insProv(db, "INSERT INTO tProvince VALUES(?1, ?2, ?3, ?4)");
  Inserimento insCom(db, "INSERT INTO tComuni VALUES(?1, ?2, ?3, ?4, ?5)");
  for (size_t r = 0; r < t.righe.size(); ++r) {
    const auto& riga = t.righe[r];
    // NOT NULL lets an empty text through, so emptiness is checked here.
    for (size_t c : {cNome, cProv, cSigla, cReg})
      if (riga[c].empty()) throw Errore(Dove(t, r) + ": campo " + t.intestazione[c] + " vuoto");
    // Read only to check them: the table gets the texts as the CSV has them.
    const double lat = Numero(t, r, cLat), lng = Numero(t, r, cLng);
    if (lat < -90 || lat > 90 || lng < -180 || lng > 180) throw Errore(Dove(t, r) + ": coordinate fuori campo");

    auto reg = regioni.find(riga[cReg]);
    if (reg == regioni.end()) {
      // The size is read before the element is added, so codes run 1, 2, 3 in order of first
      // appearance.
      reg = regioni.emplace(riga[cReg], static_cast<long long>(regioni.size() + 1)).first;
      insReg.Lega(1, reg->second);
      insReg.Lega(2, riga[cReg]);
      insReg.Esegui(Dove(t, r));
    }
    auto prov = province.find(riga[cSigla]);
    if (prov == province.end()) {
      prov = province.emplace(riga[cSigla], Provincia{static_cast<long long>(province.size() + 1), riga[cProv], riga[cReg]})
                 .first;
      insProv.Lega(1, prov->second.codice);
      insProv.Lega(2, riga[cProv]);
      insProv.Lega(3, riga[cSigla]);
      // `reg` is set for every row, new region or not, so a new province can refer to a region
      // inserted by an earlier row.
      insProv.Lega(4, reg->second);
      insProv.Esegui(Dove(t, r));
    } else if (prov->second.nome != riga[cProv] || prov->second.regione != riga[cReg]) {
      // An abbreviation identifies one province: a later row that pairs it with another name or
      // region is an error, not a second province.
      throw Errore(Dove(t, r) + ": la sigla " + riga[cSigla] + " appartiene già a " + prov->second.nome + " (" +
                   prov->second.regione + ")");
    }
    insCom.Lega(1, riga[cNome]);
    insCom.Lega(2, riga[cLat]);
    insCom.Lega(3, riga[cLng]);
    insCom.Lega(4, prov->second.codice);
    // The search must fold what the user types with this same function, or the stored keys will
    // not match.
    insCom.Lega(5, ChiaveRicercaComune(riga[cNome]));
    insCom.Esegui(Dove(t, r));
  }
}

void Crea(const fs::path& griglia, const fs::path& comuni, const fs::path& uscita) {
  // Both files are read in full before anything is written, so a malformed CSV line leaves the
  // disk untouched.
  const TabellaCsv tGriglia = LeggiCsv(griglia);
  const TabellaCsv tComuni = LeggiCsv(comuni);
  fs::path temporaneo = uscita;
  // Appended to the full name (x.sqlite gives x.sqlite.tmp), so the file is in the folder of the
  // result and the rename stays within one file system.
  temporaneo += ".tmp";
  // A run that was killed may have left this file, and CREATE TABLE would fail on its tables. A
  // missing file is no error.
  fs::remove(temporaneo);
  {
    // The inner block closes the database before the rename below.
    Database db(temporaneo);
    // A scratch file renamed only when complete: no journal needed while writing.
    db.Esegui("PRAGMA journal_mode=OFF");
    db.Esegui("PRAGMA synchronous=OFF");
    // One transaction for all rows; committing each insert by itself would be far slower.
    db.Esegui("BEGIN");
    CreaSchema(db);
    InserisciGriglia(db, tGriglia);
    InserisciComuni(db, tComuni);
    db.Esegui("COMMIT");
    // Gathers the statistics that SQLite uses to choose indexes, so it has to follow the inserts.
    db.Esegui("ANALYZE");
  }
  fs::rename(temporaneo, uscita);
  std::printf("%s: %zu punti della griglia, %zu comuni\n", uscita.string().c_str(), tGriglia.righe.size(),
              tComuni.righe.size());
}

}  // namespace

// Returns 2 for wrong usage, 1 for a failed run and 0 on success, so the build can tell.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "uso: %s <griglia.csv> <comuni.csv> <database.sqlite>\n", argv[0]);
    return 2;
  }
  try {
    Crea(argv[1], argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    // Must be the same name that Crea builds. The database is already closed here, since leaving
    // Crea destroyed it.
    fs::path temporaneo = argv[3];
    temporaneo += ".tmp";
    // With an error code, remove does not throw, so a failed clean-up still returns 1.
    std::error_code ec;
    fs::remove(temporaneo, ec);
    return 1;
  }
  return 0;
}
