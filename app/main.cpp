// The program: Qt's Italian translations, the message boxes, the help viewer
// and the main window, then the event loop. Nothing is read from the command
// line or a settings file.
#include <QApplication>
#include <QScreen>

#include <exception>

#include "app/ui/EditoriInputGrafico.h"
#include "app/ui/FinestreGrafica.h"
#include "app/ui/FrmMain.h"
#include "drawing/ui/FrmDidascalia.h"
#include "platform/Memoria.h"
#include "platform/Messaggi.h"
#include "platform/ui/HelpQt.h"
#include "platform/ui/MessaggiQt.h"
#include "platform/ui/TraduzioniQt.h"

int main(int argc, char** argv) {
  TrattieniMemoriaLiberata();
  QApplication app(argc, argv);
  QApplication::setApplicationName(TITOLO_APPLICAZIONE);
  InstallaTraduzioniQt();
  InstallaMessaggiQt();
  InstallaHelpQt();
  InstallaDialogoDidascalia();
  InstallaFinestreGrafica();
  InstallaEditoriInputGrafico();
  try {
    TfrmMain finestra;
    // Without a window manager "maximised" means nothing: take the screen first.
    finestra.setGeometry(finestra.screen()->availableGeometry());
    finestra.showMaximized();
    app.exec();
  } catch (const std::exception& e) {
    Messaggio(e.what());
  } catch (...) {
    Messaggio("");
  }
  return 0;
}
