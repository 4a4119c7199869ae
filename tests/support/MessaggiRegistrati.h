#pragma once
// Test seam for the message boxes: records every box shown and answers from a
// script. Installed for the lifetime of the object.
#include <deque>
#include <string>
#include <vector>

#include "platform/Messaggi.h"

class MessaggiRegistrati final : public GestoreMessaggi {
public:
  struct Box {
    std::string testo;
    int flags;
    std::string titolo;
  };

  MessaggiRegistrati() { precedente_ = ImpostaGestoreMessaggi(this); }
  ~MessaggiRegistrati() override { ImpostaGestoreMessaggi(precedente_); }
  MessaggiRegistrati(const MessaggiRegistrati&) = delete;
  MessaggiRegistrati& operator=(const MessaggiRegistrati&) = delete;

  // Answers given in order; once used up, each box gets its default answer.
  void Rispondi(int risposta) { risposte_.push_back(risposta); }
  // The answer of the Enter key, as the Qt boxes give it: the first button,
  // or the second for a box with MB_DEFBUTTON2.
  static constexpr int Invio = -1;

  int Mostra(const std::string& testo, int flags, const std::string& titolo) override {
    mostrati.push_back({testo, flags, titolo});
    if (risposte_.empty()) return RispostaPredefinita(flags);
    const int r = risposte_.front();
    risposte_.pop_front();
    return r == Invio ? PulsantePredefinito(flags) : r;
  }

  std::vector<Box> mostrati;

private:
  static int PulsantePredefinito(int flags) {
    const bool secondo = (flags & MB_DEFBUTTON2) != 0;
    switch (flags & 0x0F) {
      case MB_OKCANCEL: return secondo ? IDCANCEL : IDOK;
      case MB_YESNOCANCEL:
      case MB_YESNO: return secondo ? IDNO : IDYES;
      default: return IDOK;
    }
  }

  std::deque<int> risposte_;
  GestoreMessaggi* precedente_ = nullptr;
};
