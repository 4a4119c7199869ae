// A new process that shows the program's main window, or with "nuda" a bare
// QMainWindow with a QMdiArea, the same size, and ends at once at its first
// paint: the cold start that the start-up cases time from outside.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include <cstdlib>
#include <string_view>

#include "app/Principale.h"
#include "app/ui/AreaClient.h"
#include "app/ui/EditoriInputGrafico.h"
#include "app/ui/FinestreGrafica.h"
#include "app/ui/FrmMain.h"
#include "drawing/ui/FrmDidascalia.h"
#include "platform/Memoria.h"
#include "platform/ui/HelpQt.h"
#include "platform/ui/MessaggiQt.h"

namespace {

const QSize Dimensione(1280, 1024);

class AreaNuda : public QMdiArea {
protected:
  void paintEvent(QPaintEvent* e) override {
    QMdiArea::paintEvent(e);
    std::_Exit(0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool nuda = argc > 1 && std::string_view(argv[1]) == "nuda";
  if (!nuda) TrattieniMemoriaLiberata();
  QApplication app(argc, argv);
  if (nuda) {
    QMainWindow finestra;
    finestra.setCentralWidget(new AreaNuda);
    finestra.resize(Dimensione);
    finestra.show();
    return app.exec();
  }
  // As the program starts, but for the About box, which waits for the user.
  InstallaMessaggiQt();
  InstallaHelpQt();
  InstallaDialogoDidascalia();
  InstallaFinestreGrafica();
  InstallaEditoriInputGrafico();
  AboutMostrato = 1;
  TfrmMain finestra;
  finestra.Area()->primoDisegno = [] { std::_Exit(0); };
  finestra.resize(Dimensione);
  finestra.show();
  return app.exec();
}
