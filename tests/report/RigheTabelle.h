#pragma once
// The rows of the report tables in written RTF, as a reader compares them:
// each row its cells joined by '#', a cell being its text after the
// alignment word.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

inline std::vector<std::string> Righe(const std::string& rtf) {
  static const std::regex allineamento(R"(\\q[lcrj] )");
  std::vector<std::string> righe;
  const std::string inizio = "\\intbl\\adjustright{", fine = "}\\row";
  for (size_t a = rtf.find(inizio); a != std::string::npos; a = rtf.find(inizio, a + 1)) {
    const size_t b = rtf.find(fine, a);
    if (b == std::string::npos) break;
    const std::string riga = rtf.substr(a + inizio.size(), b - a - inizio.size());
    std::string testo;
    size_t da = 0;
    for (size_t c = riga.find("\\cell"); c != std::string::npos; da = c + 5, c = riga.find("\\cell", da)) {
      const std::string cella = riga.substr(da, c - da);
      size_t ultimo = 0;
      for (std::sregex_iterator m(cella.begin(), cella.end(), allineamento), e; m != e; ++m)
        ultimo = static_cast<size_t>(m->position() + m->length());
      if (!testo.empty() || da != 0) testo += '#';
      testo += cella.substr(ultimo);
    }
    righe.push_back(testo);
  }
  return righe;
}

inline bool HaRiga(const std::vector<std::string>& righe, const std::string& riga) {
  return std::find(righe.begin(), righe.end(), riga) != righe.end();
}
