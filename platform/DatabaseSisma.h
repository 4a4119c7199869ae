#pragma once
// Read-only access to the seismic hazard database (an SQLite file). Opening
// checks that the file is an intact SQLite database, so a damaged file is
// refused at once rather than at the first query. Values reach queries only
// as bound parameters, never pasted into the SQL text. Failures are described
// in Italian for the message the caller shows.
#include <filesystem>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class DatabaseSisma {
public:
  DatabaseSisma() = default;
  ~DatabaseSisma() { Chiudi(); }
  DatabaseSisma(const DatabaseSisma&) = delete;
  DatabaseSisma& operator=(const DatabaseSisma&) = delete;

  // Opens the file read-only (never creating it) and checks its pages. On
  // failure returns false with the reason in `errore`; the database stays closed.
  bool Apri(const std::filesystem::path& percorso, std::string& errore);
  void Chiudi();
  bool Aperto() const { return db_ != nullptr; }

private:
  friend class InterrogazioneSisma;
  sqlite3* db_ = nullptr;
};

// One prepared query of an open database; it must not outlive its database.
class InterrogazioneSisma {
public:
  InterrogazioneSisma() = default;
  ~InterrogazioneSisma();
  InterrogazioneSisma(const InterrogazioneSisma&) = delete;
  InterrogazioneSisma& operator=(const InterrogazioneSisma&) = delete;

  // Compiles the SQL; fails (with the reason) when a table or field is missing.
  bool Prepara(DatabaseSisma& db, const char* sql, std::string& errore);

  // Starts the query again with the parameters to be bound anew (numbered from 1).
  void Ricomincia();
  void Lega(int indice, double v);
  void Lega(int indice, int v);
  void Lega(int indice, const std::string& v);

  // Next record: 1 when there is one, 0 at the end, -1 on error (see Errore).
  int Passo();
  std::string Errore() const;

  // Index of the field of that name in the result, -1 when there is none.
  int Colonna(const char* nome) const;
  double Double(int colonna) const;
  int Int(int colonna) const;
  std::string Testo(int colonna) const;
  // True for an SQL NULL (and for a field that is not there).
  bool Nullo(int colonna) const;

private:
  sqlite3_stmt* st_ = nullptr;
  sqlite3* db_ = nullptr;
};
