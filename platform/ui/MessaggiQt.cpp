/*
 * Turns message-box flags into a QMessageBox and the button pressed back into an ID code. Mostra
 * runs modally and returns only once the box is closed; InstallaMessaggiQt registers one shared
 * handler.
 */
#include "platform/ui/MessaggiQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

int GestoreMessaggiQt::Mostra(const std::string& testo, int flags, const std::string& titolo) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(titolo));
  box.setText(QString::fromStdString(testo));
  switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  struct Pulsante { QMessageBox::StandardButton qt; const char* testo; int id; };
  static constexpr Pulsante ok{QMessageBox::Ok, "OK", IDOK};
  static constexpr Pulsante annulla{QMessageBox::Cancel, "Annulla", IDCANCEL};
  static constexpr Pulsante si{QMessageBox::Yes, "Sì", IDYES};
  static constexpr Pulsante no{QMessageBox::No, "No", IDNO};
  std::vector<Pulsante> pulsanti;
  // The button set sits in the low four bits and the icon in the next four, so either can change
  // without touching the other.
  switch (flags & 0x0F) {
    case MB_OKCANCEL: pulsanti = {ok, annulla}; break;
    case MB_YESNOCANCEL: pulsanti = {si, no, annulla}; break;
    case MB_YESNO: pulsanti = {si, no}; break;
    default: pulsanti = {ok}; break;
  }
  for (const Pulsante& p : pulsanti) box.addButton(p.qt)->setText(QString::fromUtf8(p.testo));
  // A second default needs a second button: with MB_YESNOCANCEL the flag picks No, while a lone OK
  // stays the default.
  box.setDefaultButton((flags & MB_DEFBUTTON2) && pulsanti.size() > 1 ? pulsanti[1].qt : pulsanti.front().qt);
  const auto premuto = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const Pulsante& p : pulsanti)
    if (p.qt == premuto) return p.id;
  // Closed with Escape or the close box: the cautious answer.
  return RispostaPredefinita(flags);
}

void InstallaMessaggiQt() {
  // Static, because the registration keeps using this address after the function returns.
  static GestoreMessaggiQt gestore;
  ImpostaGestoreMessaggi(&gestore);
}
