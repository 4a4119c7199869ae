/*
 * Writes the opening of the report in two independent pieces: a block of labelled project details,
 * and a chapter listing the laws and decrees. The details come from the general project data,
 * converted for RTF field by field. The list is a constant table printed in full, and the
 * project's building code only decides which N.T.C. entry, if any, is added at its end.
 */
#include "report/RelazioneIntestazione.h"

#include "model/ProgettoDati.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"

namespace {

// Has to exceed the width of the longest label, "Direttore dei Lavori:", or that label would run
// past the stop and its value would fall out of line.
constexpr double TAB_DATI_GENERALI_MM = 40;

// Both texts bring their own paragraph mark, so reference and description start on separate lines
// without help from the loop.
struct Norma {
  const char* riferimento;
  const char* descrizione;
};

// Printed in this order. The two entries dated 16 January 1996 are different decrees, one on
// safety criteria and loads and the other on seismic zones, so neither is a duplicate to remove.
constexpr Norma NORME[] = {
    {"\\par - Legge nr. 1086 del 05/11/1971.",
     "\\par Norme per la disciplina delle opere in conglomerato cementizio, normale e precompresso ed a struttura "
     "metallica."},
    {"\\par - Legge nr. 64 del 02/02/1974.",
     "\\par Provvedimenti per le costruzioni con particolari prescrizioni per le zone sismiche."},
    {"\\par - D.M. LL.PP. del 11/03/1988.",
     "\\par Norme tecniche riguardanti le indagini sui terreni e sulle rocce, la stabilità dei pendii naturali e "
     "delle scarpate, i criteri generali e le prescrizioni per la progettazione, l'esecuzione e il collaudo delle "
     "opere di sostegno delle terre e delle opere di fondazione."},
    {"\\par - D.M. LL.PP. del 14/02/1992.",
     "\\par Norme tecniche per l'esecuzione delle opere in cemento armato normale e precompresso e per le strutture "
     "metalliche."},
    {"\\par - D.M. 9 Gennaio 1996",
     "\\par Norme Tecniche per il calcolo, l'esecuzione ed il collaudo delle strutture in cemento armato normale e "
     "precompresso e per le strutture metalliche"},
    {"\\par - D.M. 16 Gennaio 1996",
     "\\par Norme Tecniche relative ai 'Criteri generali per la verifica di sicurezza delle costruzioni e dei "
     "carichi e sovraccarichi'"},
    {"\\par - D.M. 16 Gennaio 1996", "\\par Norme Tecniche per le costruzioni in zone sismiche"},
    {"\\par - Circolare Ministero LL.PP. 15 Ottobre 1996 N. 252 AA.GG./S.T.C.",
     "\\par Istruzioni per l'applicazione delle Norme Tecniche di cui al D.M. 9 Gennaio 1996"},
    {"\\par - Circolare Ministero LL.PP. 10 Aprile 1997 N. 65/AA.GG.",
     "\\par Istruzioni per l'applicazione delle Norme Tecniche per le costruzioni in zone sismiche di cui al D.M. "
     "16 Gennaio 1996"},
};

}  // namespace

// All six labels are written whether or not the user filled in the field. The values are passed as
// arguments to a constant format, so a percent sign in a project name is printed and not
// interpreted.
void ScriviDatiGenerali(GeneratoreRelazione& r) {
  const DATI_GENERALI& d = DatiGenerali;
  r.TabulazioniTipo(0, {TAB_DATI_GENERALI_MM});
  r.ScriviF("\\par Progetto:\\tab %s", TestoCampo(d.progetto).c_str());
  r.ScriviF("\\par Ditta:\\tab %s", TestoCampo(d.ditta).c_str());
  r.ScriviF("\\par Comune:\\tab %s", TestoCampo(d.comune).c_str());
  r.ScriviF("\\par Progettista:\\tab %s", TestoCampo(d.progettista).c_str());
  r.ScriviF("\\par Direttore dei Lavori:\\tab %s", TestoCampo(d.direttoreLavori).c_str());
  r.ScriviF("\\par Impresa:\\tab %s", TestoCampo(d.impresa).c_str());
  r.Scrivi("\\par");
  r.ChiudiGruppo();
}

// The general list is the same for every building code, including the N.T.C. ones, whose own
// decree is appended after the older ones.
void ScriviNormeRiferimento(GeneratoreRelazione& r) {
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) return;
  r.Titolo("Normative di riferimento", 1, 1);
  for (const Norma& n : NORME) {
    r.Scrivi(n.riferimento);
    r.Scrivi(n.descrizione);
  }
  const int codice = DatiProgetto.normativa;
  // Both 2008 codes share one text, as they cite the same decree and circular. A code from the
  // older decrees matches neither branch and gets nothing extra.
  if (codice == NORMATIVA_NTC08_A1 || codice == NORMATIVA_NTC08_A2) {
    r.Scrivi("\\par Norme Tecniche per le Costruzioni 2008 (D.M. 14 Gennaio 2008)");
    r.Scrivi("\\par - Circolare 617 del 02/02/2009");
    r.Scrivi(
        "\\par Istruzioni per l'applicazione delle Nuove Norme Tecniche per le Costruzioni di cui al D.M. 14 gennaio "
        "2008. \\par ");
  } else if (codice == NORMATIVA_NTC18) {
    r.Scrivi("\\par Norme Tecniche per le Costruzioni 2018 (D.M. 17 Gennaio 2018)");
  }
  r.Scrivi("\\par");
}
