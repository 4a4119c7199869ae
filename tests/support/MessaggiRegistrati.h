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

  int Mostra(const std::string& testo, int flags, const std::string& titolo) override {
    mostrati.push_back({testo, flags, titolo});
    if (risposte_.empty()) return RispostaPredefinita(flags);
    const int r = risposte_.front();
    risposte_.pop_front();
    return r;
  }

  std::vector<Box> mostrati;

private:
  std::deque<int> risposte_;
  GestoreMessaggi* precedente_ = nullptr;
};
