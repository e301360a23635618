#pragma once
// Small file helpers for tests that run the real program.
#include <fstream>
#include <sstream>
#include <string>

namespace test {

// Single-quoted for the shell.
inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

}  // namespace test
