/*
 * Answers downloads from a script instead of the network. Get numbers each request and files it in
 * waiting_; AnswerFromScript finds it by that number, checks its address, has ResultOf build the
 * result and posts that to the main thread's queue, where the transfer is marked done. A request
 * must be made before its answer is played, and can be answered once.
 */
#include "platform/http/ScriptedHttp.h"

#include <filesystem>
#include <fstream>

#include "engine/io/Log.h"
#include "platform/gallery/PictureFiles.h"

namespace plat {

namespace {

// At most `cap` + 1 bytes of a regular file, so an oversized body shows without being held.
bool ReadCapped(const std::string& path, size_t cap, std::string& bytes, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no body file " + path;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  bytes.resize(cap + 1);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer ends the read with eof and fail set but not bad, so it is
  // trimmed here and counts as read.
  bytes.resize(static_cast<size_t>(in.gcount()));
  if (in.bad()) {
    error = "cannot read the body file " + path;
    return false;
  }
  return true;
}

}  // namespace

ScriptedHttp::ScriptedHttp(HttpLimits limits, eng::MainThreadQueue& mainThread)
    : limits_(std::move(limits)), mainThread_(mainThread) {
  eng::Log::Info("downloads come only from the script in this run");
}

eng::HttpRequest ScriptedHttp::Get(const std::string& url, eng::HttpBody body) {
  auto transfer = std::make_shared<eng::HttpTransfer>();
  // Only a weak reference is filed, so the transfer expires once the game drops its request.
  waiting_[++made_] = {url, body, transfer};
  return eng::HttpRequest(std::move(transfer));
}

bool ScriptedHttp::AnswerFromScript(const eng::ScriptedAnswer& answer, std::string& failure) {
  auto it = waiting_.find(answer.request);
  if (it == waiting_.end()) {
    failure = answer.request > made_ ? "the game has made " + std::to_string(made_) + " requests, not " +
                                           std::to_string(answer.request)
                                     : "request " + std::to_string(answer.request) + " has had its answer";
    return false;
  }
  if (it->second.url != answer.url) {
    failure = "request " + std::to_string(answer.request) + " is for " + it->second.url;
    return false;
  }
  // Moved out first because erase destroys the entry; from here the number is used up, even if the
  // body file cannot be read.
  Waiting request = std::move(it->second);
  waiting_.erase(it);
  if (request.transfer.expired()) return true;  // the game stopped waiting, as it did in the recording
  // A body file that is not there is a broken replay, not a failed download.
  std::string body = answer.body;
  if (!answer.bodyFile.empty() && !ReadCapped(answer.bodyFile, limits_.CapFor(request.kind), body, failure))
    return false;
  eng::HttpResult result = ResultOf(answer, request.kind, std::move(body));
  if (result.networkError) eng::Log::Info("download failed: " + answer.url + ": " + result.error);
  // The game may drop or cancel the request before this runs, hence the second check.
  mainThread_.Post([transfer = request.transfer, result = std::move(result)] {
    auto t = transfer.lock();
    if (!t || t->cancelled) return;
    t->result = result;
    t->done = true;
  });
  return true;
}

eng::HttpResult ScriptedHttp::ResultOf(const eng::ScriptedAnswer& answer, eng::HttpBody kind,
                                       std::string body) const {
  eng::HttpResult r;
  if (answer.failed) {
    r.error = answer.error;
    return r;
  }
  size_t cap = limits_.CapFor(kind);
  if (body.size() > cap) {
    r.error = "body over " + std::to_string(cap) + " bytes";
    return r;
  }
  r.status = answer.status;
  if (kind == eng::HttpBody::Text) {
    r.text = std::move(body);
  } else {
    r.picture = DecodePicture(body, limits_.pictureMaxSide, answer.url, r.error);
    if (!r.picture) return r;
  }
  // Reached with any status, so a 404 with a text body is no network error; the early returns
  // leave the flag as constructed.
  r.networkError = false;
  return r;
}

}  // namespace plat
