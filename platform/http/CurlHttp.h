#pragma once
#include <memory>
#include <string>

#include "engine/platform/IHttp.h"
#include "engine/run/SerialWorker.h"
#include "platform/http/HttpLimits.h"

namespace plat {

// HTTP(S) GETs over libcurl's multi interface on one worker thread. The
// main thread only queues requests and, in Poll, takes over finished ones;
// it never waits on the network. Destroying the client (quitting) cancels
// everything under way and returns at once even if a server hangs.
class CurlHttp : public eng::IHttp {
 public:
  explicit CurlHttp(HttpLimits limits);
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  eng::HttpRequest Get(const std::string& url, eng::HttpBody body) override;
  void Poll() override;
  bool Busy() const override { return inFlight() > 0; }
  // Transfers the worker holds right now (queued, running or awaiting Poll).
  size_t inFlight() const;

  struct Shared;  // what the worker and the client share; outlives either

 private:
  std::shared_ptr<Shared> shared_;
  eng::SerialWorker worker_;  // runs the transfer loop until the client goes
};

}  // namespace plat
