#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Assets.h"

namespace eng {

// What a GET expects back: a short text, or a picture decoded off the frame.
enum class HttpBody { Text, Picture };

// The end of one GET. `networkError` covers everything that kept the body
// from arriving whole and acceptable: no connection, a timeout, a refused
// address or redirect, a body over its cap, a picture that does not decode.
// An answer with an error status is not a network error: its body is kept.
struct HttpResult {
  bool networkError = true;
  long status = 0;
  std::string text;        // the body of a text request (of a picture too, for a recording, when the client keeps it)
  ImageRef picture;        // the decoded body of a picture request
  std::string error;       // why it failed, for the console
};

// The state one request shares with the client: the client fills `result`
// on the main thread and then sets `done`; the requester may cancel from the
// main thread and the worker sees it at once.
struct HttpTransfer {
  std::atomic<bool> cancelled{false};
  bool done = false;
  HttpResult result;
};

// The requester's side of a GET. Dropping it (a routine ended, its behaviour
// destroyed) cancels the transfer; nothing is delivered for it afterwards.
class HttpRequest {
 public:
  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<HttpTransfer> t) : t_(std::move(t)) {}
  HttpRequest(HttpRequest&&) noexcept = default;
  HttpRequest& operator=(HttpRequest&& o) noexcept {
    if (this != &o) {
      Cancel();
      t_ = std::move(o.t_);
    }
    return *this;
  }
  ~HttpRequest() { Cancel(); }

  // Finished, with or without a network error (a request never made counts as failed).
  bool isDone() const { return !t_ || t_->done; }
  bool succeeded() const { return t_ && t_->done && !t_->result.networkError; }
  const HttpResult& result() const { return t_ ? t_->result : kNone; }
  void Cancel() {
    if (t_ && !t_->done) t_->cancelled = true;
    t_.reset();
  }

 private:
  static inline const HttpResult kNone{};
  std::shared_ptr<HttpTransfer> t_;
};

// The answer a play script's `download` line gives to one request, in place
// of the network: request N of the run (counted from 1 in the order they were
// made), for `url`, failed with `error` or with `status` and a body given
// inline or in a file.
struct ScriptedAnswer {
  long request = 0;
  std::string url;
  bool failed = false;
  std::string error;
  long status = 0;
  std::string body;
  std::string bodyFile;  // when set, the body is this file's bytes
};

// Downloads over HTTP(S). Requests run in the background; their results are
// handed over on the main thread in Poll, once a frame, so a routine waits
// for one by checking isDone() a frame at a time.
class IHttp {
 public:
  virtual ~IHttp() = default;
  virtual HttpRequest Get(const std::string& url, HttpBody body) = 0;
  // Main thread, once a frame: finishes the requests whose transfers ended.
  virtual void Poll() = 0;
  // Some request has not been handed over yet.
  virtual bool Busy() const = 0;
  // A replay's answer to one request; false with `failure` when it answers
  // nothing this run asked for, or when this client takes its answers from the network.
  virtual bool AnswerFromScript(const ScriptedAnswer& answer, std::string& failure) {
    (void)answer;
    failure = "this run downloads from the network";
    return false;
  }
};

}  // namespace eng
