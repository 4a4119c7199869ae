#pragma once
// The search key of a municipality name. The search matches a prefix of the
// name without regard to case, accented capitals included ("é" finds "É"),
// while accents still count ("e" does not find "è"). SQLite folds only ASCII
// letters, so the database carries this key beside every name, built at build
// time by this same function, and the user's text is folded the same way.
#include <string>
#include <string_view>

// Lower case of the Latin letters (ASCII, Latin-1 and Latin Extended-A) of a
// UTF-8 text; every other character, and any byte that is not valid UTF-8,
// passes unchanged.
std::string ChiaveRicercaComune(std::string_view testo);
