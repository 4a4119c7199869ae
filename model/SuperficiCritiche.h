#pragma once
// The governing slip surfaces among the stored results of a project.
struct Progetto;

// Among the global surfaces (`globali` set) or the compound ones, the first
// with the smallest safety factor for the combination; 0 for combination -1,
// -1 when no surface has a factor for it.
int SuperficieFsMinimo(const Progetto& p, int globali, int combinazione);
// The first with the largest required reinforcement force for the
// combination; 0 for combination -1, -1 when none has one.
int SuperficieSforzoMassimo(const Progetto& p, int globali, int combinazione);
// Over the design combinations that serve the checks (under codes 2 to 4
// neither serviceability, EQU nor STAB) and the compound surfaces, the first
// with the smallest safety factor below 1000; its combination into
// *combinazione. -1, *combinazione untouched, when none.
int SuperficieCompostaCritica(const Progetto& p, int* combinazione);
