// Adds two ints; Doppio reaches it through its own prototype.
int Somma(int a, int b) { return a + b; }
