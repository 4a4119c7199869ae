// A prototype written in place of an include.
int Somma(int a, int b);

int Doppio(int a) { return Somma(a, a); }
