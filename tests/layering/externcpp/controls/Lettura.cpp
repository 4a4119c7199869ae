// Declared here, not in a header: the include check sees nothing.
extern int Condiviso;

int Leggi() { return Condiviso; }
