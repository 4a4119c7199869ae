#pragma once

// Given as the count to a text record reader, the record's indices are left
// unchecked: the import checks them itself, so as to name their own line.
inline constexpr int SenzaVerifica = -1;
