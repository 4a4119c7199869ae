#pragma once
// The rich-text document of the calculation report and of the seismic data
// sheet. The constructor opens the file and writes the prologue (font and
// colour tables, the stylesheet of the 20 report styles, document
// information, A4 page set-up, numbering levels and the page header); the
// chapters then write headings, kept paragraphs, tab-stop groups and tables
// (report/Table.h) and any RTF of their own through `Scrivi`.
//
// Texts are UTF-8: characters above 127 reach the file as Unicode escapes,
// and so do the letters written in the Symbol font, as Greek letters
// (report/TestoRtf.h); text typed by the user goes through `TestoRtf` first.
// Line feeds are stored as CR LF. The document is written beside its file
// and put in place by `Concludi` only when complete, so a failed report never
// leaves half a file where the old one was.
//
// Numbers: the style prefixes are built when the writer is constructed from
// the global `OpzFormato`; style i is RTF style \s(i + 2), font \f(i + 2),
// text colour \cf(i + 2), background colour i + 22; colour 1 is black and
// font 1 Symbol.
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Lista.h"

class FileSostitutivo;

// Shown when the document cannot be created.
inline constexpr const char* MESSAGGIO_FILE_APERTO = "File già aperto";

class GeneratoreRelazione {
public:
  // `aperto` is set true, then false (after "File già aperto") when the file
  // cannot be created: a missing folder, a file that may not be written. Mode
  // 0 is the report, any other the data sheet; `titolo` null gives the
  // default title of the mode ("Calculation report" when `inglese`).
  GeneratoreRelazione(bool& aperto, const std::string& nomeFile, const std::string& programma, bool inglese,
                      int modo, const std::string* titolo = nullptr);
  // A document not concluded is abandoned: its file is not put in place.
  virtual ~GeneratoreRelazione();
  GeneratoreRelazione(const GeneratoreRelazione&) = delete;
  GeneratoreRelazione& operator=(const GeneratoreRelazione&) = delete;

  bool Aperto() const { return file_ != nullptr; }
  const std::string& NomeFile() const { return nomeFile_; }

  // RTF as it is, with the characters above 127 escaped.
  void Scrivi(std::string_view rtf);
  // printf in the C locale, then `Scrivi`.
  void ScriviF(const char* formato, ...) __attribute__((format(printf, 2, 3)));

  // A heading of level 0..3 (style n) or -1 ("Stile NO"), bookmarked _Toc1,
  // _Toc2, ... in order. Level 0 with `salto` starts a new page, unless
  // nothing has been written in the body yet. The text is plain text.
  void Titolo(std::string_view testo, int livello, int salto);
  // Opens a kept paragraph: 0 justified, 1 left, 2 centred, 3 right.
  void ApriParagrafo(int allineamento);
  void ChiudiParagrafo();
  // Opens a group of tab stops at the positions in mm, the i-th with the
  // i-th letter: 'C' centre, 'L' left, 'R' right. No letters, nothing written.
  void Tabulazioni(std::string_view lettere, std::initializer_list<double> posizioni);
  // The same with one alignment for every stop: 0 left, 1 centre, 2 right.
  void TabulazioniTipo(int tipo, std::initializer_list<double> posizioni);
  void ChiudiGruppo();

  // Closes the file and puts it in place of `NomeFile`. False, after an
  // Italian message naming the file, when anything failed to reach the disk;
  // the old file is then left as it was.
  bool Concludi();

  // The headings written, in order, and their levels.
  const std::vector<std::string>& Titoli() const { return titoli_; }
  const Lista<int>& Livelli() const { return livelli_; }

private:
  void PreparaStili();
  void ScriviIntestazione(const std::string& programma, const std::string& titolo);
  void ScriviTabellaFont();
  void ScriviTabellaColori();
  void ScriviStili();
  // Bytes to the file as they are, each line feed as CR LF.
  void Emetti(std::string_view byte);

  std::string nomeFile_;
  bool inglese_ = false;
  std::unique_ptr<FileSostitutivo> uscita_;
  FILE* file_ = nullptr;
  bool erroreScrittura_ = false;
  size_t emessi_ = 0;       // bytes handed to the file
  size_t inizioCorpo_ = 0;  // of them, the prologue's
  std::vector<std::string> titoli_;
  Lista<int> livelli_;
  std::string codificato_;
};

// Millimetres to twips as the report measures positions and widths.
int TwipsDaMm(double mm);
