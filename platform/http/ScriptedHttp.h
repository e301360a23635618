#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/platform/IHttp.h"
#include "engine/run/MainThreadQueue.h"
#include "platform/http/HttpLimits.h"

namespace plat {

// The downloads of a play script's run: no network, each request answered
// only by the script's `download` line for it, through the main-thread queue
// at the drain of the frame that follows the line, as a recording delivered
// it. A request the script never answers waits for good, as it did when the
// session was recorded: failing it would start what a failure starts in the
// game, which the recording never saw. A scripted body goes through the
// limits of a downloaded one: the text and picture caps, and the picture bounds.
class ScriptedHttp : public eng::IHttp {
 public:
  ScriptedHttp(HttpLimits limits, eng::MainThreadQueue& mainThread);

  eng::HttpRequest Get(const std::string& url, eng::HttpBody body) override;
  void Poll() override {}
  // Nothing is under way that will end by itself.
  bool Busy() const override { return false; }
  bool AnswerFromScript(const eng::ScriptedAnswer& answer, std::string& failure) override;

 private:
  struct Waiting {
    std::string url;
    eng::HttpBody kind;
    std::weak_ptr<eng::HttpTransfer> transfer;
  };
  eng::HttpResult ResultOf(const eng::ScriptedAnswer& answer, eng::HttpBody kind, std::string body) const;

  HttpLimits limits_;
  eng::MainThreadQueue& mainThread_;
  long made_ = 0;
  std::map<long, Waiting> waiting_;
};

}  // namespace plat
