#pragma once
#include <string>

namespace eng {

// Replaces `path` with `bytes` whole or not at all: a temporary file created
// exclusively beside it (never through a planted link), every write checked,
// flushed, renamed over `path`, then the folder flushed so a power cut keeps
// the new file. False with the reason in `error` (and its errno in `cause`);
// `path` is then untouched. The temporary file, "<path>.XXXXXX", is locked
// (flock) until it is renamed, so a clean-up never takes a live write's file.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error,
                         int* cause = nullptr);

}  // namespace eng
