#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace plat {

// The last good answer to each address, kept on disk (one file an address,
// replaced whole), so that the next start asks the server whether it changed
// (If-None-Match, If-Modified-Since) instead of fetching it whole, and has it
// while the server cannot be reached. Safe to use from the download thread.
class KeptAnswers {
 public:
  struct Answer {
    std::string etag, lastModified;  // the server's validators; either may be empty
    std::string body;
  };

  explicit KeptAnswers(std::string folder) : folder_(std::move(folder)) {}  // empty folder: keeps nothing

  // The answer kept for `url` whose body is at most `cap` bytes; none when
  // there is none or its file is not one of ours.
  std::optional<Answer> Find(const std::string& url, size_t cap) const;
  // Keeps `answer` for `url`; false with `error` when it could not be written.
  bool Keep(const std::string& url, const Answer& answer, std::string& error) const;

 private:
  std::string PathFor(const std::string& url) const;
  std::string folder_;
};

}  // namespace plat
