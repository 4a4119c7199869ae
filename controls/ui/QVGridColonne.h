#pragma once
// Column records of the bound grid: how each data column shows, converts,
// limits and draws the values the form hands it. Values are in internal units;
// `Fattore` is the number of internal units in one display unit.
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "controls/Unita.h"
#include "controls/ui/CarFont.h"

// Kinds of data column.
enum eColType : int {
  COL_EDIT = 0,      // typed in the grid's editor
  COL_COMBO = 1,     // drop-down list, the value is the item index
  COL_CHECK = 2,     // check box, the value is 0 or not
  COL_BOTTONE = 3,   // button, the form gives the new value
  COL_LISTA = 4,     // value list in a pop-up menu, the value is the entry index
};
constexpr int NUM_TIPI_COLONNA = 5;

enum eTextAlign : int {
  ALLINEA_SINISTRA = 0,
  ALLINEA_CENTRO = 1,
  ALLINEA_DESTRA = 2,
};

// Data types of a column, numbered as the bound edit field's kinds.
enum TipoDatoColonna : int {
  DATO_DOUBLE = 0,
  DATO_INT = 1,
  DATO_FLOAT = 2,  // never written back (see GetDataCol)
  DATO_STRINGA = 3,
  DATO_CHARP = 4,
};

// Notation of double columns.
enum : int { FORMATO_FISSO = 0, FORMATO_ESPONENZIALE = 1 };

struct TQVGridColumn {
  int Tipo = COL_EDIT;  // eColType
  QString Intestazione = "Col";
  QString Suggerimento = "Hint";
  int Larghezza = 0;  // last set through SetWidthCol
  bool Abilitata = true;
  bool SuggerimentoVisibile = false;
  TColor ColoreTesto = clBlack;        // used when the column has no text font
  TColor Sfondo = clWhite;
  TColor ColoreFont = clNone;          // overrides the text colour unless clNone
  std::optional<TColor> ColoreCella;   // background of the cell being drawn (SetDataCol)
  cCarFont FontIntestazione;           // empty face name: the grid's font
  cCarFont FontTesto;                  // empty face name: the grid's font
  int AllineamentoTesto = ALLINEA_SINISTRA;
  int AllineamentoIntestazione = ALLINEA_CENTRO;
  bool Visibile = true;
  TipoUnita Unita = UDIM;
  int TipoDato = DATO_DOUBLE;
  int Messaggi = 0;  // change bits (tpm) sent after an edit; none by default
  double Minimo = 0;
  double Massimo = 100;
  int Decimali = 2;
  bool AlPrincipale = true;
  double Fattore = 1.0;
  int Formato = FORMATO_FISSO;
};

// The grid's column records, data column c at index c - 1.
class TQVGridColumns {
public:
  int Numero() const { return static_cast<int>(colonne_.size()); }
  bool Valida(int c) const { return c >= 1 && c <= Numero(); }
  // Record of data column c; c must be valid.
  TQVGridColumn& operator[](int c) { return *colonne_[static_cast<size_t>(c - 1)]; }
  const TQVGridColumn& operator[](int c) const { return *colonne_[static_cast<size_t>(c - 1)]; }
  void Aggiungi() { colonne_.push_back(std::make_unique<TQVGridColumn>()); }
  // Destroyed from the last to the first.
  ~TQVGridColumns() {
    while (!colonne_.empty()) colonne_.pop_back();
  }

private:
  std::vector<std::unique_ptr<TQVGridColumn>> colonne_;
};
