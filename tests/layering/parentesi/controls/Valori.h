#pragma once
// A declaration over two lines, its bracket open on the first, hides the
// externs after it from a reader that takes a line at a time.
extern const double Tabella[2 +
                            3];
extern int Condiviso;
