#pragma once
// A converted text file of the earlier program, written by hand from its
// format: one section per record group, in file order, every value away from
// its new-project one. The import tests and the fuzzing seeds read it whole
// or cut.
#include <string>
#include <vector>

namespace campione_zef {

struct Sezione {
  const char* gruppo;  // the group's name in the import's messages
  std::string testo;
};

inline std::vector<Sezione> Sezioni() {
  return {
      {"dati generali", "MM_CONVERT_ZEF11\n1 2 10.5 0.5 2\n"},
      {"profilo del terreno", "3\n0.5  0\n6  1.5\n15  2\n"},
      {"tipologie di rinforzo",
       "2\nGeogriglia&80 8000 1.1 1.2 1.3 1.4 1.5 2500\nRete&metallica 12000 1.05 1 1 1.1 1 9000\n"},
      {"opzioni dei rinforzi", "0.5 0.25\n0 1\n0.375 0.75\n1 0\n2 0.5 1.5 1.25 1.125 1.0625\n"},
      {"geometria della terra armata",
       "4\n0  0  -3  0  -3  -4  0  -4  \n2 2 0 1 2 3\n0 2.5 0.8 0.9\n1 1.5 0.7 0.85\n"
       "0 -3.5 3 0.5 0.25 0 0 0 0 -3 -3.5\n4\n0  -3.5  -3  -3.5  -3  -3.4  0  -3.4  \n"
       "1 -2 3.5 0.5 0.25 0 0 0 0 -3 -2\n4\n0  -2  -3  -2  -3  -1.9  0  -1.9  \n"},
      {"terreni", "2\nSabbia&limosa 1900 2050 32 21 5 2.5\n255 0 0\nArgilla 1850 1950 24 16 20 10\n0 128 255\n"},
      {"stratigrafia", "2\n-3  0  15  2\n0 7.5 4\n1e10  1e10\n-3  -4  15  -4\n1 0 3\n2.5  -5\n"},
      {"falda", "1\n2\n-3  -2\n15  -1\n"},
      {"carichi", "2\n2 4 1.5 10 20 0 0 0 0 1\n1 0 0 0 0 1 3 10 15 0\n"},
      {"condizioni di carico", "3\n0 Peso&proprio 1 1 1 0\n1 Neve 0.5 0.2 0 0\n3 Traffico 0.75 0.75 0 0\n"},
      {"combinazioni di carico", "1\n2 2 1 0 1\n0 0 1.25\n1 1 1.5\n"},
      {"coefficienti della normativa",
       "1.1 0.9 1.5 0 1.5 1.3 1 1.3 1 1 1 1.5 0 1.3 1.5 1.3 1.3 1.25 1.25 1.4 1 1.4 1 1.3 1.5 1.2\n"
       "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
       "1 1 1 1.4 1.1 1.2 1 1.3 1.15 1 1\n"},
      {"opzioni di analisi",
       "1 2 0\n0.05 0 1.5 1.3 2 1.3 0\n1 0 0 1\n0 0\n0 1 0 0 0 0 0 1 0\n0 1.2 1.1 1.2\n2\n"},
      {"opzioni sismiche",
       "1 0 0.15 0 0 1.2 0.5 2 1.2 0.24 1.47 2.5 0.3 0 0\n3 0.06 2.4 0.25 0 0 1.1 0.2 0.06\n0 0 0 0 0\n"},
      {"maglia dei centri",
       "0 0 0 0 1 0 0 0 0\n2 0 0 0 0 0 0 0 0 0 0 -2 6 0.5 0.5\n10 12 0.25 4 0 0 0 0 0 0 0 0 0 0\n"
       "0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"},
  };
}

inline std::string Testo(const std::vector<Sezione>& sezioni) {
  std::string s;
  for (const Sezione& x : sezioni) s += x.testo;
  return s;
}

inline std::string Testo() { return Testo(Sezioni()); }

}  // namespace campione_zef
