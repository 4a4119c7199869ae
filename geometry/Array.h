#pragma once
// Plain int and double arrays allocated zero-filled; the caller owns the
// result and frees it with std::free (matrices with LiberaMatInt).
#include <cstddef>

// Null for n <= 0. Otherwise n ints: copied from `sorgente` when given; else
// all `valore` when it is non-zero; else 0, 1, ..., n-1 when `ultimo` is not -1;
// else zeros.
int* DefVetInt(int n, int valore = 0, const int* sorgente = nullptr, int ultimo = -1);
// Null for n <= 0. Otherwise n doubles copied from `sorgente`, or all `valore`.
double* DefVetDouble(int n, double valore = 0.0, const double* sorgente = nullptr);
// Resizes *v to n ints (n <= 0 frees it and sets null); items from the old
// count on are zeroed unless `vecchioNumero` is -1.
void RidimVetInt(int n, int** v, int vecchioNumero);
// Null for righe <= 0. Otherwise row pointers, each a zeroed row of `colonne`
// ints filled with *valore when given (rows stay null when colonne is 0).
int** DefMatInt(int righe, int colonne, const int* valore = nullptr);
void LiberaMatInt(int** m, int righe);
