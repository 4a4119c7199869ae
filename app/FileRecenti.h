#pragma once
// The recent-file list of the File menu: newest first, at most five paths,
// each once (compared case-sensitively, as typed). It lives only while the
// program runs.
#include <string>
#include <vector>

class ElencoFileRecenti {
public:
  static constexpr int Massimo = 5;

  // Puts the path at the top: moved there when listed, otherwise added,
  // dropping the oldest when the list is full.
  void Aggiungi(const std::string& percorso);
  // The position of the path, or -1.
  int Trova(const std::string& percorso) const;
  const std::vector<std::string>& Voci() const { return voci_; }

private:
  std::vector<std::string> voci_;
};
