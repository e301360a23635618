#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace eng {

// The temporary files WriteFileAtomically leaves when its process is killed
// mid-write: "<name>.XXXXXX" (six letters or digits) beside a file whose name
// matches `pattern` (shell style: "settings.json", "*.png"). Removes those
// directly in `folder` that are regular files, no live writer holds locked and
// nobody wrote for `minAge`; nothing else. Returns the names removed.
std::vector<std::string> RemoveStaleTemporaries(const std::string& folder, const std::string& pattern,
                                                std::chrono::seconds minAge = std::chrono::seconds(10));

}  // namespace eng
