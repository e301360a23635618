#pragma once
#include <span>
#include <string>

#include "app/CommandLine.h"

namespace app {

// One command-line option: how it is written, shown and applied. The parser,
// --help, the manual page and the README's synopsis all come from this table.
struct OptionSpec {
  const char* name;       // "--seed"
  const char* shortName;  // "-h", or nullptr
  const char* value;      // what it takes ("N"), or nullptr for a switch
  const char* within;     // shown inside this option's brackets in the synopsis, or nullptr
  bool action;            // prints something and exits instead of playing (the synopsis' second form)
  const char* help;       // the --help text, lines split by '\n'
  // Stores `value` (empty for a switch) in `o`; false with a message in `error` for a bad value.
  bool (*apply)(Options& o, const std::string& value, std::string& error);
};

std::span<const OptionSpec> OptionTable();

}  // namespace app
