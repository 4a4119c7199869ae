#pragma once
// GoogleTest shows a QString as its text. Every test file of this folder that
// compares QStrings includes this, so that all of them print them alike.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
