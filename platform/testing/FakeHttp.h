#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IHttp.h"

namespace plat {

// Answers GETs from a table, at the Poll after the request (a frame later, as
// a quick server would). An address not in the table is a network error. An
// address put on hold waits until Release, for answers that arrive late.
class FakeHttp : public eng::IHttp {
 public:
  void Answer(const std::string& url, eng::HttpResult result) { table_[url] = std::move(result); }
  void AnswerText(const std::string& url, std::string body, long status = 200);
  void AnswerPicture(const std::string& url, int width = 4, int height = 2);
  void Hold(const std::string& url) { held_[url] = true; }
  void Release(const std::string& url) { held_[url] = false; }

  eng::HttpRequest Get(const std::string& url, eng::HttpBody body) override;
  void Poll() override;
  bool Busy() const override { return Pending() > 0; }

  // How often each address was asked for.
  int Requests(const std::string& url) const;
  int TotalRequests() const { return total_; }
  // Requests made and neither answered nor cancelled yet.
  size_t Pending() const;

 private:
  struct Waiting {
    std::string url;
    std::weak_ptr<eng::HttpTransfer> transfer;
  };
  std::map<std::string, eng::HttpResult> table_;
  std::map<std::string, bool> held_;
  std::map<std::string, int> counts_;
  std::vector<Waiting> waiting_;
  int total_ = 0;
};

}  // namespace plat
