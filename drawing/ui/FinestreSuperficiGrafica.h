#pragma once
// The result windows that the graphics window opens beside its drawings (the
// compound results, the details, slices and reinforcement forces of a slip
// surface, the value pop-ups) belong to the application, above this folder:
// the application installs them here at start-up, and an empty one means the
// window is not available.
#include <QWidget>

#include <functional>

#include "geometry/PointR.h"

class cSuperficieScorrimento;

struct FinestreSuperficiGrafica {
  // The compound results ("Risultati Verifiche composte").
  std::function<void(QWidget* principale)> risultatiComposti;
  // `indice`: the combination, 0 for a double wedge.
  std::function<void(QWidget* owner, const cSuperficieScorrimento& s, int indice)> dettagli;
  // The caller cuts the slices first (cSuperficieScorrimento::Calcola).
  std::function<void(QWidget* owner, cSuperficieScorrimento* s, int combinazione)> strisce;
  // Null surface: the planar wedge.
  std::function<void(QWidget* owner, cSuperficieScorrimento* s, int combinazione)> sforzoRinforzi;
  // Kinds 1, 2, 5 (the views of the same numbers); the point in logical
  // units, null for a new combination only.
  std::function<void(QWidget* owner, int tipo, const PointR* punto, int combinazione)> valoriPressione;
  std::function<void(QWidget* owner, int indice)> valoriDoppioCuneo;
  // The point in section coordinates (m).
  std::function<void(QWidget* owner, int vista, cSuperficieScorrimento& s, const PointR& punto)> valoriStriscia;
};

inline FinestreSuperficiGrafica& ServiziFinestreSuperfici() {
  static FinestreSuperficiGrafica f;
  return f;
}
