#pragma once
// The group " Definizione profilo terreno a valle " of both ground-profile
// windows: the level of the downstream ground above the foundation plane and
// its inclination, bound to the project with every change bit; leaving
// either field recomputes the geometry that follows them.
class QGroupBox;
class QWidget;

QGroupBox* GruppoValle(QWidget* finestra);
