// The anchor of the cold start: a bare Qt program, nothing of the program's
// own linked in, that shows a QMainWindow with a QMdiArea of the main
// window's size and ends at once at its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include <cstdlib>

namespace {

class AreaNuda : public QMdiArea {
protected:
  void paintEvent(QPaintEvent* e) override {
    QMdiArea::paintEvent(e);
    std::_Exit(0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow finestra;
  finestra.setCentralWidget(new AreaNuda);
  finestra.resize(1280, 1024);
  finestra.show();
  return app.exec();
}
