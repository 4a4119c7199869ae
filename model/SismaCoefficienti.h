#pragma once
// The coefficients of the seismic action that the building code N.T.C. derives
// from the site parameters, and the checks run when the seismic options are
// confirmed. ag in m/s² unless named; the percent fields of OPZIONI_SISMA are
// what the rest of the program reads.
struct OPZIONI_SISMA;
struct OPZIONI_ANALISI;
class cParSisma;

// Gravity as the seismic options convert ag, m/s².
inline constexpr double GRAVITA_SISMA = 9.81;

// Kinds of combination whose kh the options dialog shows: A1-M1 (ultimate) and SLEQ (serviceability).
inline constexpr int COMBINAZIONE_KH_SLU = 2;
inline constexpr int COMBINAZIONE_KH_SLE = 4;

// Stratigraphic amplification Ss of soil category 0 "Tipo A" .. 4 "Tipo E"
// for F0 and ag; 1.0 for any other category.
double CoefficienteSs(int categoria, double F0, double ag);
// Cc of the soil category for Tc*, s; 1.0 for category A and any other.
double CoefficienteCc(int categoria, double tcStar);
// Topographic amplification St of category 0 "T1" .. 3 "T4"; 1.0 for any other.
double CoefficienteSt(int categoria);
// Reduction coefficient βm for ag under building code `normativa`, for the
// ultimate state (slu) or the serviceability one. Categories B to E share
// their values; A and no category (outside 0 .. 4) take A's.
double CoefficienteBetam(int normativa, int categoria, double ag, bool slu);

// The same on the record: Ss, βm of each state from its own F0 and ag.
double CalcolaSsSLU(const OPZIONI_SISMA& o);
double CalcolaSsSLE(const OPZIONI_SISMA& o);
double CalcolaBetam(const OPZIONI_SISMA& o, int normativa);
double CalcolaBetamSLE(const OPZIONI_SISMA& o, int normativa);
// Cc and Tc = Cc × Tc* of both states from the soil category.
void AggiornaCcTc(OPZIONI_SISMA& o);
// The percent forms of ag from the m/s² ones.
void AggiornaAgPercento(OPZIONI_SISMA& o);

// ag, F0 and Tc* of the site's limit states into the options: SLV for the
// ultimate state, SLD for the serviceability one; then both percent forms of
// ag and both Ss. Cc, Tc and βm are left as they are.
void ImportaParametriSito(OPZIONI_SISMA& o, const cParSisma& sito);

// The questions asked when the seismic options are confirmed under codes 2
// to 4, in order: βm, kh SLE above kh SLU (a warning), St, Ss SLU, Ss SLE.
// A Yes stores the computed value(s) and stops; the warning stops. True when
// the dialog may close (every question answered No, or code 0 or 1).
bool ConfermaOpzioniSisma(OPZIONI_SISMA& o, int normativa, const OPZIONI_ANALISI& analisi);
