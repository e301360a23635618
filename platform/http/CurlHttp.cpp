#include "platform/http/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/Log.h"
#include "platform/gallery/PictureFiles.h"
#include "platform/http/BodyBuffer.h"

namespace plat {

namespace {

// How long quitting lets the worker tidy up before leaving it behind (a
// name lookup libcurl cannot cut short may hold it).
constexpr auto kQuitGrace = std::chrono::milliseconds(300);
constexpr int kIdlePollMs = 100;  // the worker also wakes at once for new work and for quitting

struct Job {
  Job(std::shared_ptr<eng::HttpTransfer> t, std::string u, eng::HttpBody k, size_t c)
      : transfer(std::move(t)), url(std::move(u)), kind(k), cap(c), body(c) {}
  std::shared_ptr<eng::HttpTransfer> transfer;
  std::string url;
  eng::HttpBody kind;
  size_t cap;
  BodyBuffer body;
  bool overCap = false;
  CURL* easy = nullptr;
};

struct Finished {
  std::shared_ptr<eng::HttpTransfer> transfer;
  std::string url;
  eng::HttpResult result;
};

}  // namespace

struct CurlHttp::Shared {
  HttpLimits limits;
  CURLM* multi = nullptr;
  std::atomic<bool> stop{false};
  std::atomic<size_t> inFlight{0};
  std::mutex mutex;  // guards the three below
  std::vector<std::unique_ptr<Job>> queued;
  std::vector<Finished> finished;
  bool workerEnded = false;
  std::condition_variable ended;

  ~Shared() { curl_multi_cleanup(multi); }
};

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  size_t n = size * count;
  if (!job->body.Append(data, n)) {
    job->overCap = true;
    return CURL_WRITEFUNC_ERROR;  // ends the transfer before the bytes are kept
  }
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* job = static_cast<Job*>(user);
  return job->transfer->cancelled ? 1 : 0;  // non-zero aborts
}

CURL* MakeEasy(Job& job, const HttpLimits& limits) {
  CURL* easy = curl_easy_init();
  if (!easy) return nullptr;
  curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
  // A declared length over the cap is refused before the body; the write callback counts the rest.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.cap));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, limits.userAgent.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &job);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
  return easy;
}

std::string FailureText(const Job& job, CURLcode code) {
  if (job.overCap || code == CURLE_FILESIZE_EXCEEDED) return "body over " + std::to_string(job.cap) + " bytes";
  return curl_easy_strerror(code);
}

// The result of an ended transfer; a picture is decoded here, off the frame.
eng::HttpResult ResultOf(Job& job, CURLcode code, const HttpLimits& limits) {
  eng::HttpResult r;
  if (code != CURLE_OK) {
    r.error = FailureText(job, code);
    return r;
  }
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (job.kind == eng::HttpBody::Text) {
    r.text = job.body.Take();
  } else {
    std::string bytes = job.body.Take();
    if (limits.keepPictureBytes) r.text = bytes;
    r.picture = DecodePicture(bytes, limits.pictureMaxSide, job.url, r.error);
    if (!r.picture) return r;
  }
  r.networkError = false;
  return r;
}

class Worker {
 public:
  explicit Worker(std::shared_ptr<CurlHttp::Shared> s) : s_(std::move(s)) {}

  void Run() {
    while (!s_->stop) {
      TakeQueued();
      int still = 0;
      curl_multi_perform(s_->multi, &still);
      CollectEnded();
      DropCancelled();
      curl_multi_poll(s_->multi, nullptr, 0, kIdlePollMs, nullptr);
    }
    for (auto& job : running_) Forget(*job);
    running_.clear();
    std::lock_guard lock(s_->mutex);
    s_->workerEnded = true;
    s_->ended.notify_all();
  }

 private:
  void TakeQueued() {
    std::vector<std::unique_ptr<Job>> taken;
    {
      std::lock_guard lock(s_->mutex);
      taken.swap(s_->queued);
    }
    for (auto& job : taken) {
      job->easy = job->transfer->cancelled ? nullptr : MakeEasy(*job, s_->limits);
      if (!job->easy) {
        // A delivered result is counted off in Poll, a cancelled one here.
        if (!job->transfer->cancelled) Deliver(*job, eng::HttpResult{true, 0, {}, {}, "cannot start the request"});
        else --s_->inFlight;
        continue;
      }
      curl_multi_add_handle(s_->multi, job->easy);
      running_.push_back(std::move(job));
    }
  }

  void CollectEnded() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s_->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Job* job = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &job);
      CURLcode code = msg->data.result;
      if (!job->transfer->cancelled) Deliver(*job, ResultOf(*job, code, s_->limits));
      else --s_->inFlight;
      Remove(job);
    }
  }

  void DropCancelled() {
    for (auto& job : running_)
      if (job->transfer->cancelled) {
        Forget(*job);
        --s_->inFlight;
        job.reset();
      }
    std::erase(running_, nullptr);
  }

  void Deliver(Job& job, eng::HttpResult result) {
    std::lock_guard lock(s_->mutex);
    s_->finished.push_back({job.transfer, job.url, std::move(result)});
  }

  void Forget(Job& job) {
    curl_multi_remove_handle(s_->multi, job.easy);
    curl_easy_cleanup(job.easy);
    job.easy = nullptr;
  }

  void Remove(Job* job) {
    Forget(*job);
    std::erase_if(running_, [&](const std::unique_ptr<Job>& j) { return j.get() == job; });
  }

  std::shared_ptr<CurlHttp::Shared> s_;
  std::vector<std::unique_ptr<Job>> running_;
};

}  // namespace

CurlHttp::CurlHttp(HttpLimits limits) : shared_(std::make_shared<Shared>()) {
  static std::once_flag global;
  std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  shared_->limits = std::move(limits);
  shared_->multi = curl_multi_init();
  if (shared_->limits.offline) eng::Log::Info("downloads are off in this run");
  std::thread([s = shared_] { Worker(s).Run(); }).detach();
}

CurlHttp::~CurlHttp() {
  shared_->stop = true;
  curl_multi_wakeup(shared_->multi);
  // The worker holds its own share of the state, so it may outlive us if it must.
  std::unique_lock lock(shared_->mutex);
  shared_->ended.wait_for(lock, kQuitGrace, [&] { return shared_->workerEnded; });
}

eng::HttpRequest CurlHttp::Get(const std::string& url, eng::HttpBody body) {
  auto transfer = std::make_shared<eng::HttpTransfer>();
  auto job = std::make_unique<Job>(transfer, shared_->limits.Rewrite(url), body, shared_->limits.CapFor(body));
  ++shared_->inFlight;
  if (shared_->limits.offline) {
    eng::HttpResult none;
    none.error = "downloads are off in this run";
    std::lock_guard lock(shared_->mutex);
    shared_->finished.push_back({transfer, job->url, std::move(none)});
    return eng::HttpRequest(std::move(transfer));
  }
  {
    std::lock_guard lock(shared_->mutex);
    shared_->queued.push_back(std::move(job));
  }
  curl_multi_wakeup(shared_->multi);
  return eng::HttpRequest(std::move(transfer));
}

void CurlHttp::Poll() {
  std::vector<Finished> due;
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->finished.empty()) return;
    due.swap(shared_->finished);
  }
  for (Finished& f : due) {
    --shared_->inFlight;
    if (f.transfer->cancelled) continue;
    if (f.result.networkError && !shared_->limits.offline)
      eng::Log::Info("download failed: " + f.url + ": " + f.result.error);
    f.transfer->result = std::move(f.result);
    f.transfer->done = true;
  }
}

size_t CurlHttp::inFlight() const { return shared_->inFlight; }

}  // namespace plat
