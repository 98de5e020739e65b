#pragma once

#include <string>

namespace devhost {

// Throws Error, saying why, when the file cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace devhost
