// A new process that shows the program's main window and ends at once at
// its first paint: the cold start that the start-up cases time from outside
// (the bare window beside it is velmo_avvio_nudo, a program of its own).
#include <QApplication>

#include <cstdlib>

#include "app/Principale.h"
#include "app/ui/AreaClient.h"
#include "app/ui/EditoriInputGrafico.h"
#include "app/ui/FinestreGrafica.h"
#include "app/ui/FrmMain.h"
#include "drawing/ui/FrmDidascalia.h"
#include "platform/Memoria.h"
#include "platform/ui/HelpQt.h"
#include "platform/ui/MessaggiQt.h"

int main(int argc, char** argv) {
  TrattieniMemoriaLiberata();
  QApplication app(argc, argv);
  // As the program starts, but for the About box, which waits for the user.
  InstallaMessaggiQt();
  InstallaHelpQt();
  InstallaDialogoDidascalia();
  InstallaFinestreGrafica();
  InstallaEditoriInputGrafico();
  AboutMostrato = 1;
  TfrmMain finestra;
  finestra.Area()->primoDisegno = [] { std::_Exit(0); };
  finestra.resize(1280, 1024);
  finestra.show();
  return app.exec();
}
