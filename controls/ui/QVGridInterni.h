#pragma once
// Inner pieces of QVGrid: the table model that only gives the view its shape,
// the delegate and header views that hand drawing to the grid, and the
// drop-down whose opening and closing the grid follows.
#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

class QVGrid;

// One view row per data row (one empty row when there are none), one view
// column per column record. The data themselves never pass through here.
class ModelloQVGrid final : public QAbstractTableModel {
public:
  explicit ModelloQVGrid(QVGrid* griglia);
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : righe_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : colonne_; }
  QVariant data(const QModelIndex&, int) const override { return {}; }
  QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }
  void Imposta(int righe, int colonne);

private:
  QVGrid* griglia_;
  int righe_ = 1;
  int colonne_ = 0;
};

class DelegatoQVGrid final : public QStyledItemDelegate {
public:
  explicit DelegatoQVGrid(QVGrid* griglia);
  void paint(QPainter* p, const QStyleOptionViewItem& opzioni, const QModelIndex& i) const override;

private:
  QVGrid* griglia_;
};

// Header row and row-heading column, drawn by the grid.
class IntestazioneQVGrid final : public QHeaderView {
public:
  IntestazioneQVGrid(Qt::Orientation o, QVGrid* griglia);

protected:
  void paintSection(QPainter* p, const QRect& r, int sezione) const override;

private:
  QVGrid* griglia_;
};

class ComboQVGrid final : public QComboBox {
public:
  ComboQVGrid(QVGrid* griglia, QWidget* parent);
  void showPopup() override;
  void hidePopup() override;

protected:
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  QVGrid* griglia_;
};
