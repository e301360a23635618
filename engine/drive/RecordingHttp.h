#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IHttp.h"
#include "engine/run/MainThreadQueue.h"

namespace eng {

// The downloads of a recorded session: each request goes to the wrapped
// client, and its end reaches the game as an answer from outside
// (MainThreadQueue::PostAnswer), written as the `download` line that gives a
// replay the same answer in the same frame. Texts are written in the line;
// pictures, kept by the client as they came, go to files beside the recording
// (`<recording>.d/NNN.bin`, named relative to it).
class RecordingHttp : public IHttp {
 public:
  RecordingHttp(IHttp& inner, MainThreadQueue& mainThread, std::string recordingPath);

  HttpRequest Get(const std::string& url, HttpBody body) override;
  void Poll() override;
  bool Busy() const override { return !pending_.empty(); }

 private:
  struct Pending {
    long number;
    std::string url;
    HttpBody kind;
    HttpRequest inner;
    std::shared_ptr<HttpTransfer> outer;
  };
  std::string Command(const Pending& p, const HttpResult& r);
  std::string BodyFile(long number, const std::string& bytes);

  IHttp& inner_;
  MainThreadQueue& mainThread_;
  std::string recording_;
  long made_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace eng
