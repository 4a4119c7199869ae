/*
 * Binds the shared selection form to the report's combination list and mode, offering two modes
 * where the circle forms offer three.
 */
#include "report/ui/FrmRelOpzComb.h"

#include "model/ProgettoRelazione.h"

TfrmRelOpzComb::TfrmRelOpzComb(QWidget* parent)
    : FrmRelOpzSelezione(parent, "Combinazioni", " Combinazioni da stampare ", {"Tutte", "Seleziona"},
                         "Combinazione n° ", OpzioniRelazione.SelCombinazioni, OpzioniRelazione.ModoCombinazioni,
                         "Attenzione!!\nNessuna combinazione selezionata. Non ci sono risultati da stampare.") {}
