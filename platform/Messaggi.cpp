/*
 * Passes each message to one handler held in a process-wide pointer, or to a standard-error
 * handler while that pointer is null. The pointer is looked up on every call and is not owned, so
 * an installed handler must be replaced before it is destroyed.
 */
#include "platform/Messaggi.h"

#include <cstdio>

namespace {

class GestoreErrore final : public GestoreMessaggi {
public:
  int Mostra(const std::string& testo, int flags, const std::string& titolo) override {
    std::fprintf(stderr, "[%s] %s\n", titolo.c_str(), testo.c_str());
    return RispostaPredefinita(flags);
  }
};

GestoreErrore gestoreErrore;
GestoreMessaggi* gestoreCorrente = nullptr;

GestoreMessaggi& Gestore() { return gestoreCorrente ? *gestoreCorrente : gestoreErrore; }

}  // namespace

GestoreMessaggi* ImpostaGestoreMessaggi(GestoreMessaggi* gestore) {
  GestoreMessaggi* precedente = gestoreCorrente;
  gestoreCorrente = gestore;
  return precedente;
}

int RispostaPredefinita(int flags) {
  // The low four bits hold the button set: MB_YESNO | MB_ICONQUESTION is 0x24, masked to 0x04,
  // which answers IDNO.
  switch (flags & 0x0F) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
      return IDCANCEL;
    case MB_YESNO:
      return IDNO;
    default:
      return IDOK;
  }
}

void Messaggio(const std::string& testo, const std::string& titolo) {
  Gestore().Mostra(testo, MB_OK, titolo.empty() ? TITOLO_APPLICAZIONE : titolo);
}

int MessaggioConRisposta(const std::string& testo, int flags, const std::string& titolo) {
  return Gestore().Mostra(testo, flags, titolo.empty() ? TITOLO_APPLICAZIONE : titolo);
}
