#pragma once
// The question the program asks when it is closed, as the project commands
// ask it, answered "Annulla" so that nothing is saved or closed.
#include <optional>
#include <string>

#include "app/ComandiProgetto.h"
#include "support/MessaggiRegistrati.h"

inline constexpr const char* DomandaSalva = "Vuoi salvare i dati su file ?";
inline constexpr const char* DomandaEsci = "Uscire dal programma ?";

inline std::string DomandaAllaChiusura() {
  struct Finestra final : FinestraProgetto {
    std::optional<std::filesystem::path> ScegliFileDaAprire() override { return std::nullopt; }
    std::optional<std::filesystem::path> ScegliFileDaSalvare() override { return std::nullopt; }
    void ChiudiFinestreDati() override {}
    void TipologiaCambiata() override {}
    void FileCambiato() override {}
    void ProgettoLetto() override {}
  } finestra;
  ComandiProgetto comandi(finestra);
  MessaggiRegistrati messaggi;
  messaggi.Rispondi(IDCANCEL);
  comandi.PuoChiudere();
  return messaggi.mostrati.empty() ? std::string() : messaggi.mostrati.front().testo;
}
