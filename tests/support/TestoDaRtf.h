#pragma once
// A written RTF file opened by a real word processor: LibreOffice converts it
// to PDF and pdftotext reads the PDF back, so a test can look for headings,
// values and accented words as a reader would see them.
#include <filesystem>
#include <string>
#include <vector>

// True when both soffice and pdftotext are on the PATH.
bool ConvertitoriPresenti();

// Converts `rtf` to PDF beside it (with a throw-away LibreOffice profile in the
// same folder) and returns the PDF's text laid out as on the page. Empty, with
// `errore` filled, when a step fails.
std::string TestoDaRtf(const std::filesystem::path& rtf, std::string& errore);

// The same for several files of one folder with a single start of LibreOffice;
// the texts in the order of the files. Empty, with `errore` filled, when a
// step fails.
std::vector<std::string> TestiDaRtf(const std::vector<std::filesystem::path>& rtf, std::string& errore);
