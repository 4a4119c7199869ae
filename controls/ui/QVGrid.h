#pragma once
// The table control of the list dialogs. It holds no data: the form describes
// the columns once, says how many data rows there are, and serves the grid's
// requests. The grid asks every value it draws or edits through OnCellLoaded
// (internal units) and hands every finished edit back through OnEndCellEdit,
// where the form stores it, as a rule with GetDataCol. It converts between the
// internal unit and each column's display unit and refuses values outside the
// column's limits.
//
// Coordinates are those of the form: data column c and data row r count from 1;
// column 0 is the row-heading column and row 0 the header row. With no data
// rows the grid shows one empty row and makes itself read-only.
#include <QPixmap>
#include <QStringList>
#include <QTableView>
#include <QVariant>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "controls/ui/QVGridColonne.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPainter;
class ComboQVGrid;
class IntestazioneQVGrid;
class ModelloQVGrid;

enum TMoveDirection : int {
  MOVE_PRECEDENTE = 0,
  MOVE_SUCCESSIVA = 1,
  MOVE_GIU = 2,
  MOVE_SU = 3,
};

class QVGrid : public QTableView {
  Q_OBJECT

public:
  explicit QVGrid(QWidget* parent = nullptr);
  ~QVGrid() override;

  // Events. DataCol and DataRow are data coordinates.
  std::function<void(QVGrid*, int DataCol, int DataRow, QVariant& Value)> OnCellLoaded;
  std::function<void(QVGrid*, int DataCol, int DataRow, const QString& Value)> OnEndCellEdit;
  std::function<void(QVGrid*, int DataCol, int DataRow)> OnCellEnter;
  std::function<void(QVGrid*, int DataCol, int DataRow)> OnCellExit;
  // The first number is the previous data row, the second the new one.
  std::function<void(QVGrid*, int RigaPrima, int RigaNuova)> OnRowChanged;
  std::function<void(QVGrid*, QComboBox* Combo, int DataCol, int DataRow)> OnComboInit;
  // Returns the number of items in Value.
  std::function<void(QVGrid*, int DataCol, int DataRow, QVariant& Value)> OnComboDropDown;
  // Once per item: Item counts from 1; returns the item's text in Value.
  std::function<void(QVGrid*, QComboBox* Combo, int DataCol, int Item, QVariant& Value)> OnComboCellLoaded;
  // Value holds the cell's value; the handler returns the new one.
  std::function<void(QVGrid*, int DataCol, int DataRow, QVariant& Value)> OnButtonClick;
  // Before a data cell's content is drawn (grid coordinates).
  std::function<void(QVGrid*, int Col, int Row, const QRect& Rect, QPainter& Painter)> OnDrawCell;
  std::function<void(QVGrid*)> OnChange;
  // When assigned, decides whether a cell may be selected.
  std::function<void(QVGrid*, int Col, int Row, bool& PuoSelezionare)> OnSelectCell;

  // --- Column definition. A number up to the records' count redefines that
  // record, a larger one appends records up to it; below 1 it is ignored.
  void SetVarCol(int c, int tipoDato, int unita, int ndec, double minimo, double massimo);
  // Limits -1e20 and 1e20; `formato` FORMATO_FISSO or FORMATO_ESPONENZIALE.
  void SetVarCol(int c, int tipoDato, int unita, int ndec, int formato);
  void SetVarCol(int c, const QString& intestazione, int tipo, int larghezza, bool abilitata, int allineamento,
                 TColor testo, TColor sfondo);

  // The configuration calls below define columns the same way: a number past
  // the records appends records up to it, one below 1 is ignored.
  // Factor of the unit; the decimals become those that keep ndec's resolution.
  void SetColFactConv(int c, int unita, int ndec);
  void SetColTipoDato(int c, int tipoDato, int ndec);
  void SetFormatCol(int c, int formato, int ndec);
  void SetDigitsNum(int c, int ndec);
  void SetColMinMax(int c, double minimo, double massimo);  // internal units
  void SetTipoCol(int c, int tipo);                          // eColType
  void SetColEnabled(int c, bool abilitata);
  void SetColHeader(int c, const QString& testo, int allineamento = ALLINEA_CENTRO);
  void SetColHeader(int c, const QString& testo, const QString& suggerimento, int allineamento);
  void SetColHint(int c, const QString& suggerimento);  // and shows it
  void SetColVisibleHint(int c, bool visibile);
  void SetColTextAlign(int c, int allineamento);
  // Change bits (tpm) sent after an edit of the column, to the main window or to the form.
  void SetColMessage(int c, int bits, int alPrincipale);
  void SetColor(int c, TColor sfondo, TColor testo);
  // Either colour, when given, for every column (c is not used).
  void SetColor(int c, const TColor* sfondo, const TColor* testo);
  void GetColor(int c, TColor& sfondo, TColor& testo) const;
  void SetColorGrid(TColor sfondo);
  void SetColorFont(int c, TColor colore);  // clNone: none
  void SetStyleFont(int c, int attiva, TFontStyle stile);
  // c = -1: every column.
  void SetHeaderFont(const cCarFont& f, int c);
  void SetTxtFont(const cCarFont& f, int c);
  // Bold headers and regular cells of every column.
  void SetFont(const QString& nome, int dimIntestazione, int dimTesto, TColor coloreIntestazione,
               TColor coloreTesto);
  void SetWidthCol(int c, int larghezza);  // -1 hides the column
  void SetWidthCol0(int larghezza);
  void SetVisibleCol(int visibile, int c, int larghezzaNascosta);

  // --- Rows and data.
  void SetDataRowCount(int n);
  void SetCurrentDataRow(int r);  // kept inside the rows shown
  void RefreshData();
  void RefreshData(void* p) { puntatoreDati_ = p; }
  void UpdateGrid() { Change(); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  void SetRowHeading(int r) { rigaIntestazione_ = r; }
  // For OnCellLoaded handlers: out = value; the cell is drawn on `colore`
  // (null: the column background).
  void SetDataCol(int c, const QVariant& valore, QVariant& out, const TColor* colore = nullptr);
  // For OnEndCellEdit handlers: the value of the last finished edit, by the
  // column's data type. A float column writes nothing; a type that does not
  // match the destination writes nothing either.
  void GetDataCol(int c, double* dest) const;
  void GetDataCol(int c, int* dest) const;
  void GetDataCol(int c, std::string* dest) const;
  void GetDataCol(int c, QString* dest) const;
  // A char buffer of `capacita` bytes: the text is cut to fit, NUL included,
  // never inside a UTF-8 sequence.
  void GetDataCol(int c, char* dest, size_t capacita) const;
  template <size_t N>
  void GetDataCol(int c, char (&dest)[N]) const {
    GetDataCol(c, dest, N);
  }
  void DrawHeaders();
  bool RowSelected(int r) const;
  int NRowSelected() const;

  // --- State, mostly for the forms and the tests.
  int ColCount() const { return colonne_.Numero() + 1; }  // row-heading column included
  int RowCount() const { return std::max(nDati_ + 1, 2); }  // header row included
  int DataRowCount() const { return nDati_; }
  int CurrentDataRow() const { return rigaCorrente_; }
  int CurrentDataCol() const { return colCorrente_; }
  int RowHeading() const { return rigaIntestazione_; }
  const QVariant& ValoreCorrente() const { return valoreCorrente_; }
  const TQVGridColumn* Colonna(int c) const { return colonne_.Valida(c) ? &colonne_[c] : nullptr; }
  QLineEdit* EditorCella() const { return editor_; }
  QComboBox* ComboCella() const;
  QMenu* MenuValori();
  // The area of a cell in viewport coordinates (headers: in their own widgets).
  QRect RettangoloCella(int col, int row) const;
  // The drawn header text (header followed by the unit label).
  QString TestoIntestazione(int c) const;
  // The pictures of check boxes (checked, unchecked), drop-down arrow and button.
  const QPixmap& Immagine(int i) const { return immagini_[static_cast<size_t>(i)]; }

protected:
  virtual void Change();
  virtual void InvalidateCell(int col, int row);

  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  friend class DelegatoQVGrid;
  friend class IntestazioneQVGrid;
  friend class ComboQVGrid;

  // Column records: append up to c (below 1: false).
  bool Definisci(int c);
  bool Valida(int c) const { return colonne_.Valida(c); }
  void AggiornaModello();
  void Ridisegna();
  void ApplicaSolaLettura();

  // Editing (QVGridModifica.cpp).
  std::optional<QString> ConvertDataToGridOpt(int c, const QVariant& v) const;
  QString ConvertDataToGrid(int c, const QVariant& v) const;
  std::optional<QString> ConvertGridToData(int c, const QString& t) const;
  bool CheckRange(int c, const QString& t) const;
  bool SetValue(QChar& key) const;
  void SetVisibleEdit(int col, int row);
  void SetVisibleCombo(int col, int row);
  void LoadCombo(int col, int row);
  void SetFValue(int col, int row);
  void CellEnter(int col, int row);
  void CellExit(int col, int row);
  void GridSendMessage(int c);
  void MoveCellPos(int& col, int& row, TMoveDirection d);
  void TerminaModifica();
  void ChiudiEditor();
  void NascondiEditor();
  void NascondiCombo();
  void ApriModifica();
  void AvviaDaTasto(QChar key);
  void Commuta(int col, int row);
  void PremiBottone(int col, int row);
  void ApriLista(int col, int row);
  void SelezionaCorrente();
  void TastoEditor(QKeyEvent* e, bool& gestito);
  void SpostaCorrente(TMoveDirection d);
  void SpostaConTasto(TMoveDirection d);
  bool ModificaConsentita(int col) const;
  bool FuoriDalFocus(QWidget* nuovo) const;
  void LasciaFocus(QWidget* nuovo);
  void IntestazionePremuta(Qt::Orientation o, int sezione);
  void RigaCliccata(int row, int col);
  QVariant ChiediValore(int col, int row);
  // OnComboInit, then the texts of the items 1 up to `fino` (no more than the
  // form counts); none without both item events.
  std::optional<QStringList> ChiediVoci(int col, int row, int fino);
  QString TestoVoce(int col, int row, int indice);
  void ComboAperto();
  void ComboChiuso();
  void VoceScelta(int col, int row, int indice);
  void ComboFocus();

  // Drawing (QVGridDisegno.cpp).
  void CreaImmagini();
  void DisegnaCella(QPainter& p, const QRect& r, int col, int row, bool corrente);
  void DrawCellContent(QPainter& p, int col, int row, const QRect& r, const QVariant& v);
  void DrawHeader(QPainter& p, int col, const QRect& r);
  void DisegnaIntestazioneRiga(QPainter& p, int row, const QRect& r);
  void ScriviAllineato(QPainter& p, const QString& testo, const QRect& r, int allineamento, int y);

  ModelloQVGrid* modello_ = nullptr;
  IntestazioneQVGrid* intestazioneColonne_ = nullptr;
  IntestazioneQVGrid* intestazioneRighe_ = nullptr;
  TQVGridColumns colonne_;
  int nDati_ = 0;
  int rigaCorrente_ = 1;
  int colCorrente_ = 1;
  QVariant valorePrima_;
  QVariant valoreCorrente_;
  int statoEdit_ = 1;  // 0 idle, 1 a cell entered or an edit finished, 2 an edit open
  bool flagRange_ = true;
  bool avvioDaTasto_ = false;
  bool readOnly_ = false;
  bool readOnlyAuto_ = false;
  int rigaIntestazione_ = 0;
  void* puntatoreDati_ = nullptr;
  int larghezzaCol0_ = 20;
  bool inDisegno_ = false;
  bool inChiusura_ = false;
  QLineEdit* editor_ = nullptr;
  QFrame* pannello_ = nullptr;
  ComboQVGrid* combo_ = nullptr;
  QMenu* menu_ = nullptr;
  int colMenu_ = 0;
  int rigaMenu_ = 0;
  std::array<QPixmap, 4> immagini_;
};
