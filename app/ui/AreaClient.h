#pragma once
// The multiple-document area of the main window. Its background is the band
// gradient of the current structure type; it tells the main window about its
// first paint and about clicks on the bare background.
#include <QMdiArea>

#include <functional>

class AreaClient : public QMdiArea {
  Q_OBJECT

public:
  explicit AreaClient(QWidget* parent = nullptr);

  // Called once, after the first paint has been done.
  std::function<void()> primoDisegno;
  // A mouse press on the background: the button and the modifiers held.
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers)> clickSfondo;

protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;

private:
  bool dipinta_ = false;
};
