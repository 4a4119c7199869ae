/*
 * Opens an SQLite file for reading and runs prepared queries on it, turning result codes into
 * Italian messages. A query is prepared on an open database, gets its parameters through Lega,
 * moves on with Passo and is read by column index once Passo has returned 1. Ricomincia readies it
 * for another round of values. The query only borrows the connection that the database object
 * owns.
 */
#include "platform/DatabaseSisma.h"

#include <sqlite3.h>

namespace {

// The reason of an SQLite failure, in the user's language where it has a plain meaning.
std::string Motivo(int codice, sqlite3* db) {
  // The low byte is the primary code, so extended codes share its case: SQLITE_IOERR_READ is 266,
  // and 266 & 0xFF gives 10, SQLITE_IOERR.
  switch (codice & 0xFF) {
    case SQLITE_NOTADB:
      return "il file non è un database SQLite.";
    case SQLITE_CORRUPT:
      return "il file è danneggiato.";
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
      return "il file non può essere letto.";
    case SQLITE_NOMEM:
      return "memoria insufficiente.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "il file è bloccato da un altro programma.";
    default:
      break;
  }
  return std::string("errore ") + std::to_string(codice) + " (" + (db ? sqlite3_errmsg(db) : sqlite3_errstr(codice)) +
         ").";
}

}  // namespace

bool DatabaseSisma::Apri(const std::filesystem::path& percorso, std::string& errore) {
  Chiudi();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(percorso.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) {
    // A damaged file opens without complaint; reading every page finds it now.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(st);
      // An intact file gives one row reading "ok"; any other text counts as damage. A step that
      // fails keeps its own code for the message.
      if (rc == SQLITE_ROW) {
        const auto* esito = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        rc = (esito && std::string(esito) == "ok") ? SQLITE_OK : SQLITE_CORRUPT;
      }
    }
    sqlite3_finalize(st);
  }
  if (rc != SQLITE_OK) {
    // The message comes before the close because it may read its text from the handle, which
    // SQLite usually supplies even when opening fails.
    errore = Motivo(rc, db);
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  return true;
}

void DatabaseSisma::Chiudi() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

InterrogazioneSisma::~InterrogazioneSisma() { sqlite3_finalize(st_); }

bool InterrogazioneSisma::Prepara(DatabaseSisma& db, const char* sql, std::string& errore) {
  // Dropping the old statement first lets one object be prepared repeatedly; after a failure st_
  // stays null and Passo returns -1.
  sqlite3_finalize(st_);
  st_ = nullptr;
  db_ = db.db_;
  if (!db_) {
    errore = "il database non è aperto.";
    return false;
  }
  const int rc = sqlite3_prepare_v2(db_, sql, -1, &st_, nullptr);
  if (rc == SQLITE_OK) return true;
  // A missing table or field is a plain SQL error: the file is another database.
  errore = (rc & 0xFF) == SQLITE_ERROR ? "il file non contiene i dati sismici attesi." : Motivo(rc, db_);
  sqlite3_finalize(st_);
  st_ = nullptr;
  return false;
}

void InterrogazioneSisma::Ricomincia() {
  // A reset alone keeps the old bindings; once cleared, a parameter that is not bound again is
  // NULL.
  sqlite3_reset(st_);
  sqlite3_clear_bindings(st_);
}

void InterrogazioneSisma::Lega(int indice, double v) { sqlite3_bind_double(st_, indice, v); }
void InterrogazioneSisma::Lega(int indice, int v) { sqlite3_bind_int(st_, indice, v); }
void InterrogazioneSisma::Lega(int indice, const std::string& v) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so `v` may be a temporary.
  sqlite3_bind_text(st_, indice, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

int InterrogazioneSisma::Passo() {
  if (!st_) return -1;
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return 1;
  if (rc == SQLITE_DONE) return 0;
  return -1;
}

std::string InterrogazioneSisma::Errore() const {
  if (!st_ || !db_) return "il database non è aperto.";
  return Motivo(sqlite3_extended_errcode(db_), db_);
}

int InterrogazioneSisma::Colonna(const char* nome) const {
  // Names are compared without regard to ASCII case, and the first of several equal names wins.
  const int n = st_ ? sqlite3_column_count(st_) : 0;
  for (int i = 0; i < n; ++i)
    if (sqlite3_stricmp(sqlite3_column_name(st_, i), nome) == 0) return i;
  return -1;
}

// A negative index reads as zero, so the -1 of Colonna can be passed straight in; Nullo tells a
// missing value from a real 0.
double InterrogazioneSisma::Double(int colonna) const { return colonna < 0 ? 0.0 : sqlite3_column_double(st_, colonna); }
int InterrogazioneSisma::Int(int colonna) const { return colonna < 0 ? 0 : sqlite3_column_int(st_, colonna); }
std::string InterrogazioneSisma::Testo(int colonna) const {
  const unsigned char* t = colonna < 0 ? nullptr : sqlite3_column_text(st_, colonna);
  // The byte count is asked for after the text, so it measures the UTF-8 form just fetched.
  return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st_, colonna)) : std::string();
}
bool InterrogazioneSisma::Nullo(int colonna) const {
  return colonna < 0 || sqlite3_column_type(st_, colonna) == SQLITE_NULL;
}
