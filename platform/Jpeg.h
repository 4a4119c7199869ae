#pragma once
// JPEG files of drawings, encoded with libjpeg from an RGB buffer.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// libjpeg's own default quality.
constexpr int QUALITA_JPEG_PREDEFINITA = 75;

// Encodes `altezza` rows of `larghezza` RGB pixels (3 bytes each), rows
// `passo` bytes apart. False, with the reason in Italian, when it cannot.
bool CodificaJpeg(const uint8_t* rgb, int larghezza, int altezza, int passo, int qualita,
                  std::vector<uint8_t>& jpeg, std::string* errore = nullptr);

// Encodes and writes the file safely (the old file survives a failure).
bool ScriviJpeg(const std::filesystem::path& percorso, const uint8_t* rgb, int larghezza, int altezza, int passo,
                int qualita = QUALITA_JPEG_PREDEFINITA, std::string* errore = nullptr);

// Decodes a JPEG into RGB rows without padding. For reading back what was written.
bool DecodificaJpeg(const std::vector<uint8_t>& jpeg, std::vector<uint8_t>& rgb, int& larghezza, int& altezza,
                    std::string* errore = nullptr);
