#pragma once
// One table of the rich-text report. A chapter defines the columns, may set
// their widths, then writes a header row, usually a units row, and body rows,
// each given as one text with the cells separated by '#', and closes it:
//
//   TABLE t;
//   t.Definisci(3, "CCC", "LRR", nullptr);
//   t.SetLarghezze({30, 20, 20});
//   t.RigaTestata(r, "Nome#Peso#Attrito");
//   t.RigaCorpo(r, TestoRtf(nome) + "#18,00#30,00");
//   t.Chiudi(r);
//
// Cell texts are RTF: control words inside them pass through, so text typed
// by the user goes through `TestoRtf`, which also hides its '#'. Every table
// has thin borders in the background colour of style 19, the header and
// units rows repeat on each page and are kept on the page of the row that
// follows them, and each kind of row is shaded and styled by its own report
// style (16 header, 17 units, 18 body).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class GeneratoreRelazione;

class TABLE {
public:
  static constexpr int MassimoColonne = 32;

  TABLE();
  ~TABLE() { Svuota(); }

  void Svuota();
  // Column count 1..32 and the alignment letters, one per column: header and
  // units rows 'C', 'J', 'L', 'R'; body rows the same; vertical 'T', 'C', 'B'.
  // A null string keeps what was there. Every width becomes 170 mm shared
  // out in whole millimetres. A count out of range or a string of another
  // length is refused with its message, the definition left as it was (a
  // refused string stays stored, as given).
  void Definisci(int colonne, const char* testata, const char* corpo, const char* verticale);
  // Widths in mm of the first columns; the others keep theirs.
  void SetLarghezze(std::initializer_list<double> mm);

  void RigaTestata(GeneratoreRelazione& r, std::string_view testo);
  void RigaUnita(GeneratoreRelazione& r, std::string_view testo);
  void RigaCorpo(GeneratoreRelazione& r, std::string_view testo);
  // A row of cells already split. One whose count is not the column count is
  // refused with "Numero dati diverso dal numero di colonne!".
  void ScriviRigaTestata(GeneratoreRelazione& r, const std::vector<std::string>& celle);
  void ScriviRigaUnita(GeneratoreRelazione& r, const std::vector<std::string>& celle);
  void ScriviRigaCorpo(GeneratoreRelazione& r, const std::vector<std::string>& celle);
  // Ends the table; the descriptor may then be defined again.
  void Chiudi(GeneratoreRelazione& r);

  // Control words of a column's alignments and of the row's; empty for an
  // unknown letter or a column with none.
  std::string AllineamentoTestata(int colonna) const;
  std::string AllineamentoCorpo(int colonna) const;
  std::string AllineamentoVerticale(int colonna) const;
  std::string AllineamentoRiga() const;

  int Colonne() const { return colonne_; }
  const std::vector<int>& Larghezze() const { return larghezze_; }

  int allineamentoRiga = 0;   // -1 left, 0 centred, 1 right
  int bordoSinistro = 0;      // twips
  int rientroSinistro = 57;   // cell indents, twips
  int rientroDestro = 57;

private:
  enum class Riga { Testata, Unita, Corpo };
  // What a row's definition is built from besides the columns: every body
  // row of a table has the same, built once and checked on each row.
  struct Definizione {
    bool valida = false;
    int allineamentoRiga = 0, bordoSinistro = 0, rientroSinistro = 0, rientroDestro = 0;
    std::string prefisso;  // of the row's report style
    std::string testo;
  };
  template <class Celle>
  void ScriviRiga(GeneratoreRelazione& r, size_t numero, const Celle& celle, Riga tipo);
  void ScriviRigaTesto(GeneratoreRelazione& r, std::string_view testo, Riga tipo);
  const std::string& DefinizioneRiga(Riga tipo);
  void Invalida();

  Definizione definizioni_[3];
  std::string riga_;  // the cells of the row being written, their room kept from row to row
  std::vector<int> larghezze_;
  int colonne_ = 0;
  std::string testata_;
  std::string corpo_;
  std::string verticale_;
};
