/*
 * Cuts the polygons of the current geometry into cells, turns the cells into the model's blocks
 * and gives the interfaces between them their stiffness and strength. GeneraBlocchiInterfacce
 * picks the cutting, by the grid segments or by columns and rows, then builds each block from
 * shared model points and offers each side to the model as an interface. ProprietaInterfacce must
 * run after it, because it takes its values from the blocks on either side of each interface.
 * Without a current geometry neither changes the model.
 */
#include "displacement/GeneraBlocchi.h"

#include <algorithm>
#include <cmath>

#include "displacement/Geometria.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/OpzioniModello.h"
#include "geometry/ArrayUtil.h"
#include "model/TerraArmata.h"

namespace {

// Start of the searches for a minimum, above the values expected there.
constexpr double MINIMO_INIZIALE = 1e20;

// The point of the model within TOLL_PUNTO_BLOCCO of p, appended when absent.
int PuntoModello(cModello* m, const PointR& p) {
  // The first point near enough wins, so neighbouring cells share one index for a common corner.
  // Points are only appended, which keeps indices already given out valid.
  for (int i = 0; i < m->nPunti(); ++i)
    if (m->punti[static_cast<size_t>(i)].Distanza(p) < TOLL_PUNTO_BLOCCO) return i;
  m->punti.push_back(p);
  return m->nPunti() - 1;
}

// The interface from point a to point b offered to the model with block `blocco`.
int Interfaccia(cModello* m, int a, int b, int blocco) {
  cSeam s(a, b);
  return m->AggiungiInterfaccia(s, blocco);
}

// The cells of one polygon between the column cuts X and the row cuts Y.
void TagliaCelle(cPoligono p, const std::vector<double>& X, const std::vector<double>& Y, const cSegmento* direzione,
                 std::vector<cPoligono>& celle) {
  for (size_t i = 1; i < X.size(); ++i) {
    cPoligono destra;
    // Each cut takes the strip left of X[i] and leaves the rest in p for the next one, so X must
    // ascend. X[0] is the left edge and needs no cut.
    cPoligono striscia = p.TagliaConRetta({X[i], 0.0}, {X[i], ESTENSIONE_TAGLIO}, &destra);
    p = destra;
    if (!striscia.Valido()) continue;
    for (size_t j = 1; j < Y.size(); ++j) {
      cPoligono sopra;
      // Drawn towards decreasing x, so that the piece returned, the one left of the line, is the
      // lower one and the rest above stays for the next row.
      cPoligono cella = striscia.TagliaConRetta({ESTENSIONE_TAGLIO, Y[j]}, {0.0, Y[j]}, &sopra);
      striscia = sopra;
      if (!cella.Valido()) continue;
      if (direzione) cella.CambiaRiferimento(direzione->A, direzione->B, 1);
      celle.push_back(cella);
    }
  }
}

}  // namespace

int AdattaAiVertici(std::vector<double>& valori, int conteggio, double passo, double origine) {
  std::vector<double> scelti;
  for (int k = 0; k <= conteggio; ++k) {
    // Gives conteggio + 1 values, each the one nearest to an evenly spaced target. From {0, 3.8,
    // 6.1, 10} with 2 steps of 5 from 0, the targets 0, 5 and 10 give {0, 6.1, 10}. An equal
    // distance keeps the earlier value; an empty list gives the targets themselves.
    const double obiettivo = origine + passo * k;
    double migliore = MINIMO_INIZIALE, scelto = obiettivo;
    for (double v : valori)
      if (std::fabs(v - obiettivo) < migliore) {
        migliore = std::fabs(v - obiettivo);
        scelto = v;
      }
    scelti.push_back(scelto);
  }
  valori = std::move(scelti);
  return 1;
}

std::vector<cPoligono> TagliaGeometria(const cModello*, int colonne, int righe, int spigoli, int,
                                       const cSegmento* direzione) {
  std::vector<cPoligono> celle;
  if (!GeometriaCorrente || colonne < 1 || righe < 1) return celle;
  const Vettore quote = TerraArmata.QuoteRinforzi();
  for (cPoligono p : GeometriaCorrente->Poligoni) {
    // Searched before the change of reference below, as inizio and fine are in the geometry's own
    // coordinates.
    const int i1 = p.CercaVertice(GeometriaCorrente->inizio, TOLL_VERTICE_ESTREMO);
    const int i2 = p.CercaVertice(GeometriaCorrente->fine, TOLL_VERTICE_ESTREMO);
    if (direzione) p.CambiaRiferimento(direzione->A, direzione->B, 0);
    PointR M;
    const PointR W = p.Ingombro(&M);
    const PointR passo(W.x / colonne, W.y / righe);
    std::vector<double> X, Y{M.y, M.y + W.y};
    bool adattati = false;
    if (spigoli) {
      X.resize(static_cast<size_t>(p.NumeroVertici()) + 1);
      int nx = 0, ny = 0;
      p.CoordinateDistinte(X.data(), nullptr, &nx, &ny, nullptr, nullptr, i1, i2);
      X.resize(static_cast<size_t>(nx));
      const size_t n = X.size();
      // Moves the last inner cut back when the final column would be narrower than a step: {0, 6,
      // 9.5, 10} with step 2 becomes {0, 6, 8, 10}.
      if (n > 2 && X[n - 1] - X[n - 2] < passo.x) X[n - 2] = X[n - 1] - passo.x;
      // The vertices alone already give as many values as columns or more, so they are reduced to
      // colonne + 1 cuts, which InfittisciValori must then leave alone.
      if (static_cast<int>(n) > colonne) {
        AdattaAiVertici(X, colonne, passo.x, M.x);
        adattati = true;
      }
    } else {
      X = {M.x, M.x + W.x};
    }
    if (!adattati) InfittisciValori(X, passo.x);
    InfittisciValori(Y, passo.y);
    // Keeps a row edge from falling on the level of a reinforcement.
    for (double& y : Y)
      if (quote.TrovaVicino(y, TOLL_QUOTA_RINFORZO) >= 0) y += SCOSTAMENTO_TAGLIO_RINFORZO;
    TagliaCelle(p, X, Y, direzione, celle);
  }
  return celle;
}

std::vector<cPoligono> TagliaConSegmenti(const cModello*) {
  std::vector<cPoligono> celle;
  if (!GeometriaCorrente) return celle;
  celle = GeometriaCorrente->Poligoni;
  // Right-hand pieces go to the end of the list, so later segments cut them too. A segment that
  // leaves nothing valid on one side does not split the cell.
  for (const cSegmento& s : GeometriaCorrente->SegmentiGriglia)
    for (size_t c = 0; c < celle.size(); ++c) {
      cPoligono destra;
      cPoligono sinistra = celle[c].TagliaConRetta(s.A, s.B, &destra);
      if (!sinistra.Valido() || !destra.Valido()) continue;
      celle[c] = std::move(sinistra);
      celle.push_back(std::move(destra));
    }
  return celle;
}

void GeneraBlocchiInterfacce(cModello* m, int colonne, int righe, int perStrati, int spigoli, int riservato,
                             const cSegmento* direzione) {
  if (!GeometriaCorrente) return;
  const std::vector<cPoligono> celle = perStrati == 1 && !GeometriaCorrente->SegmentiGriglia.empty()
                                           ? TagliaConSegmenti(m)
                                           : TagliaGeometria(m, colonne, righe, spigoli, riservato, direzione);
  m->blocchi.clear();
  m->blocchi.reserve(celle.size());
  const cMateriale* materiale = GeometriaCorrente->Materiale(0);
  for (const cPoligono& cella : celle) {
    const int n = cella.NumeroVertici();
    // The index the block will have once appended; its interfaces need it before then.
    const int indice = m->nBlocchi();
    cBlock b;
    b.owner = m;
    b.Alloca(n);
    int precedente = -1;
    for (int i = 0; i < n; ++i) {
      const int punto = PuntoModello(m, *cella[i]);
      b.vertici[static_cast<size_t>(i)] = punto;
      // Side i - 1 joins vertices i - 1 and i; the closing side, n - 1, is added after the loop.
      // Two corners merged into one model point leave a side without length, marked -1.
      if (i > 0)
        b.interfacce[static_cast<size_t>(i - 1)] = punto != precedente ? Interfaccia(m, precedente, punto, indice) : -1;
      precedente = punto;
    }
    if (n > 0) {
      const int primo = b.vertici[0];
      b.interfacce[static_cast<size_t>(n - 1)] = primo != precedente ? Interfaccia(m, precedente, primo, indice) : -1;
    }
    b.CalcolaProprieta(materiale, 0);
    m->blocchi.push_back(std::move(b));
  }
}

void ProprietaInterfacce(cModello* m) {
  if (!GeometriaCorrente) return;
  const bool riduci = m->orientamento == 0 && m->tipo == 1;
  for (cSeam& s : m->interfacce) {
    double knMin = MINIMO_INIZIALE, ksMin = MINIMO_INIZIALE, L = 0.0;
    int nb = 0;
    // Must come first: the minima of friction, cohesion and limits below start from the values it
    // leaves.
    s.Reimposta();
    const cSegmento segmento = s.Segmento();
    for (int i = 0; i < 2; ++i) {
      const cBlock* b = s.Blocco(i);
      const cMateriale* mat = b ? b->Materiale() : nullptr;
      if (!mat) continue;
      // The modulus for compression without lateral strain: E = 1000 and nu = 0.25 give 750 /
      // 0.625 = 1200. nu must stay below 0.5, where the divisor becomes zero. The softer block
      // decides.
      knMin = std::min(knMin, (1.0 - mat->nu) * mat->E / ((1.0 - 2.0 * mat->nu) * (1.0 + mat->nu)));
      ksMin = std::min(ksMin, mat->G);
      L += std::fabs(segmento.DistanzaConSegno(b->posizione));
      s.attrito0 = std::min(s.attrito0, mat->attrito * GRADI_IN_RADIANTI);
      s.coesione0 = std::min(s.coesione0, mat->coesione);
      s.limite1 = std::min(s.limite1, mat->valore7);
      s.limite2 = std::min(s.limite2, mat->valore8);
      ++nb;
    }
    // A block centre on the interface's line leaves no thickness to divide by.
    const auto rigidezza = [](double k, double spessore) { return spessore > 0.0 ? k / spessore : 0.0; };
    s.spessore = L;
    s.kn = rigidezza(knMin, L);
    s.ks = rigidezza(ksMin, L);
    s.attrito = s.attrito0;
    s.coesione = s.coesione0;
    // Counts blocks with a material, so one without counts as missing.
    if (nb < 2) {
      const bool vincolata =
          std::any_of(GeometriaCorrente->LineeVincolo.begin(), GeometriaCorrente->LineeVincolo.end(),
                      [&](const cLineaP& l) { return cSegmento(l.A, l.B).ContieneSegmento(segmento); });
      if (vincolata) {
        // L holds the distance of one block only and is doubled: with a modulus of 1200 and L =
        // 0.5, kn is 1200 instead of 2400.
        s.kn = rigidezza(knMin, 2.0 * L);
        s.ks = rigidezza(ksMin, 2.0 * L);
        s.spessore = 2.0 * L;
        s.tipo = 2;
      } else {
        s.kn = s.ks = 0.0;
        s.spessore = 0.0;
        // Type 0 marks the inactive interfaces, which StatoPasso::Leggi skips.
        s.tipo = 0;
        s.statoFase1 = s.statoFase2 = 0;
      }
    } else {
      s.tipo = 1;
      s.statoFase1 = s.statoFase2 = 2;
      // Applies to interfaces parallel to the x axis; the option below sets ks to zero on those
      // parallel to y.
      if (riduci && std::fabs(s.direzione.y) < TOLL_DIREZIONE_ASSE) s.ks *= RIDUZIONE_KS_DOPPIO_CUNEO;
      if (OpzioniModello.TrascuraTangenzialiVerticali && std::fabs(s.direzione.x) < TOLL_DIREZIONE_ASSE) s.ks = 0.0;
    }
    // Taken last, so that the reference stiffnesses include the reductions above.
    s.kn0 = s.kn;
    s.ks0 = s.ks;
  }
}
