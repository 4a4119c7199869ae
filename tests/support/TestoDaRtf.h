#pragma once
// A written RTF file opened by a real word processor: LibreOffice converts it
// to PDF and pdftotext reads the PDF back, so a test can look for headings,
// values and accented words as a reader would see them.
#include <filesystem>
#include <string>

// True when both soffice and pdftotext are on the PATH.
bool ConvertitoriPresenti();

// Converts `rtf` to PDF beside it (with a throw-away LibreOffice profile in the
// same folder) and returns the PDF's text laid out as on the page. Empty, with
// `errore` filled, when a step fails.
std::string TestoDaRtf(const std::filesystem::path& rtf, std::string& errore);
