/*
 * Runs the analysis command on a table of projects, each made from a new one by its own small
 * change. Every case must give the expected return value, exactly one message with the expected
 * text, and no results in the project.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AvvioAnalisi.h"
#include "model/Progetto.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"

namespace {
namespace SPAZIO_PROVA {

// The analysis is never run: the command checks the input and says so.
TEST(AvvioAnalisi, ControllaIDatiENonCalcola) {
  ProgettoAperto aperto;
  MessaggiRegistrati messaggi;
  CaricoProfilo fuori;
  fuori.tipo = 1;
  fuori.fv = 10.0;
  fuori.x = 12.0;  // beyond the last profile point

  const struct {
    const char* caso;
    void (*prepara)(const CaricoProfilo&);
    int esito;
    std::string messaggio;
  } casi[] = {
      {"progetto nuovo", [](const CaricoProfilo&) {}, 1, MessaggioAnalisiEsterna},
      {"carico oltre il profilo", [](const CaricoProfilo& c) { Carichi.push_back(c); }, 0,
       "Posizione carico esterna alla struttura"},
      {"punto del profilo dentro il blocco", [](const CaricoProfilo&) { *ProfiloMonte[0] = PointR{-1.0, -1.0}; }, 0,
       "Il punto n° 1 del profilo del terreno non è valido."},
      {"punti del profilo a 1 cm",
       [](const CaricoProfilo&) {
         // Two points only 0.01 apart in x, 8.00 and 8.01, must still be accepted as a valid
         // profile.
         ProfiloMonte.Svuota();
         for (PointR p : {PointR{2, 0}, PointR{8.00, 1}, PointR{8.01, 1}, PointR{30, 1}}) ProfiloMonte.Aggiungi(p);
       },
       1, MessaggioAnalisiEsterna},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    // The project is global, so without a fresh one the load added by one case would reach the
    // next.
    ChiudiLavoro();
    InizializzaLavoro();
    c.prepara(fuori);
    messaggi.mostrati.clear();
    EXPECT_EQ(AvviaAnalisi(), c.esito);
    // Stops the test here, because the next line reads element 0.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, c.messaggio);
    EXPECT_EQ(DatiProgetto.risultatiPresenti, 0);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
