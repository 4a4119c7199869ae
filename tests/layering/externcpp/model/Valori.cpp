// Holds the storage that Leggi in controls reads by extern.
int Condiviso = 1;
