#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IHttp.h"
#include "platform/http/HttpLimits.h"

namespace plat {

// Downloads in the web page: the browser's fetch, with the desktop's bounds.
// The body is read as it arrives and the transfer aborted past its cap, when
// it drips slower than the low-speed bound or takes longer than the total
// time; only http and https addresses are asked for. The browser follows
// redirects itself (to http and https only, at most 20); the page cannot
// count them, so the bound on redirects is the browser's. Pictures are
// decoded with the desktop's bounds when the body is in; results are handed
// over in Poll, once a frame, as on the desktop.
class FetchHttp : public eng::IHttp {
 public:
  explicit FetchHttp(HttpLimits limits);
  ~FetchHttp() override;  // aborts every transfer under way
  FetchHttp(const FetchHttp&) = delete;
  FetchHttp& operator=(const FetchHttp&) = delete;

  eng::HttpRequest Get(const std::string& url, eng::HttpBody body) override;
  void Poll() override;
  bool Busy() const override { return !running_.empty() || !ended_.empty(); }

  // From the page's fetch: transfer `id` ended (status 0: with `error`).
  void Ended(int id, long status, std::string body, std::string error);

 private:
  struct Running {
    std::shared_ptr<eng::HttpTransfer> transfer;
    std::string url;
    eng::HttpBody kind;
  };
  struct Finished {
    Running running;
    eng::HttpResult result;
  };
  eng::HttpResult ResultOf(const Running& r, long status, std::string body, std::string error) const;

  HttpLimits limits_;
  int next_ = 1;
  std::map<int, Running> running_;
  std::vector<Finished> ended_;
};

}  // namespace plat
