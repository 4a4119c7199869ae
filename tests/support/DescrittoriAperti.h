#pragma once
// Which files of a folder hold descriptors: of this process, and of a program
// it starts now (what that program inherits). Paths start with `cartella`,
// which must be canonical and end with a slash.
#include <string>
#include <vector>

std::vector<std::string> ApertiQui(const std::string& cartella);
std::vector<std::string> ApertiDaUnProgramma(const std::string& cartella);
