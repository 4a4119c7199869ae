#pragma once
// The main window's file chooser answered from a queue of paths, one per
// chooser shown; an empty queue cancels it.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

inline std::function<std::optional<std::filesystem::path>(bool)> SceltePreparate(
    std::deque<std::filesystem::path>& scelte) {
  return [&scelte](bool) -> std::optional<std::filesystem::path> {
    if (scelte.empty()) return std::nullopt;
    std::filesystem::path p = scelte.front();
    scelte.pop_front();
    return p;
  };
}
