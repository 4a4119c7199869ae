#pragma once
// The seismic hazard database: the national grid (table `parametri`) and the
// municipalities with their provinces and regions (`tComuni`, `tProvince`,
// `tRegioni`). One connection at a time, open from ApriDatabaseSisma to
// ChiudiDatabaseSisma; the file is opened read-only. The municipalities and
// the grid points are read into memory once, at the first search of each
// kind, and searched there. Failures are told to the user in a message box; a
// search run while the database is closed does nothing.
#include <filesystem>
#include <string>
#include <vector>

#include "model/SismaParametri.h"

// The database beside the program's executable.
inline constexpr const char* NOME_DATABASE_SISMA = "velmo-sisma.sqlite";

// The field of table `parametri` that holds value `valore` ("ag", "F0" or
// "Tc") for return period `tr`: "TR30-ag" ... "TR2475-Tc". The build tool
// that writes the database names them with this too.
inline std::string CampoGriglia(int tr, const char* valore) { return "TR" + std::to_string(tr) + "-" + valore; }

// A municipality found by CercaComuni.
struct COMUNE {
  std::string Regione;
  std::string Sigla;      // province abbreviation, as on car plates
  std::string Provincia;
  std::string Comune;
  double Latitudine = 0.0;   // degrees
  double Longitudine = 0.0;  // degrees
};

// The municipalities of the last search, in order of name, province, region.
extern std::vector<COMUNE> ElencoComuni;
inline int NumComuni() { return static_cast<int>(ElencoComuni.size()); }

// Folder of the program's executable, without the trailing separator.
std::string CartellaProgramma();

// The database file that ApriDatabaseSisma opens: CartellaProgramma() /
// NOME_DATABASE_SISMA unless another was set (an empty path restores it).
std::filesystem::path PercorsoDatabaseSisma();
void ImpostaPercorsoDatabaseSisma(const std::filesystem::path& percorso);

// Opens the connection (closing one already open); 1 when open. A missing,
// damaged or foreign file gets its message and 0.
int ApriDatabaseSisma();
void ChiudiDatabaseSisma();

// The municipalities whose name begins with t, whatever the case of its
// letters (accented ones included), into ElencoComuni. An empty t, or a closed
// database, does nothing.
void CercaComuni(const std::string& t);

// From the site's latitude and longitude: its plane point and the IDs of the
// grid points around it (-1 for each not found). The IDs become -1 first; with
// the database closed, or when the query fails, nothing else changes.
void CercaPuntiReticolo(cParSisma& s);

// The grid point of that ID; an empty point when it is not exactly one record.
cPuntoSismico LeggiPuntoSismico(int ID);
