#include "platform/http/CurlHttp.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/io/Log.h"
#include "platform/gallery/PictureFiles.h"
#include "platform/http/BodyBuffer.h"
#include "platform/http/KeptAnswers.h"

namespace plat {

namespace {

// How long quitting lets the worker tidy up before leaving it behind (a
// name lookup libcurl cannot cut short may hold it).
constexpr auto kQuitGrace = std::chrono::milliseconds(300);
// The worker wakes at once for new work and for quitting; while transfers run
// it also looks this often for cancelled ones. With none, it just sleeps.
constexpr int kBusyPollMs = 100, kIdleWaitMs = 60'000;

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
  std::optional<KeptAnswers::Answer> kept;  // the last good answer, asked about with its validators
  curl_slist* ask = nullptr;                // those validators as request headers
  std::string etag, lastModified;           // the answer's own validators
};

struct Finished {
  std::shared_ptr<eng::HttpTransfer> transfer;
  std::string url;
  eng::HttpResult result;
  std::string note;  // a console line about how it went, beside a failure's
};

}  // namespace

struct CurlHttp::Shared {
  HttpLimits limits;
  KeptAnswers kept{""};
  CURLM* multi = nullptr;
  std::atomic<bool> stop{false};
  std::atomic<size_t> inFlight{0};
  std::mutex mutex;  // guards the two below
  std::vector<std::unique_ptr<Job>> queued;
  std::vector<Finished> finished;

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

// Each header line of an answer; a redirect's answer starts over with its status line.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  auto value = [&](const char* name) -> std::optional<std::string> {
    size_t n = std::strlen(name);
    if (line.size() <= n || strncasecmp(line.c_str(), name, n) != 0) return std::nullopt;
    size_t from = line.find_first_not_of(' ', n);
    return from == std::string::npos ? "" : line.substr(from);
  };
  if (line.rfind("HTTP/", 0) == 0) job->etag.clear(), job->lastModified.clear();
  if (auto v = value("etag:")) job->etag = *v;
  if (auto v = value("last-modified:")) job->lastModified = *v;
  return size * count;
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
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
  // The kept answer is asked about, not fetched again: an unchanged one comes back as 304 with no body.
  if (job.kept && !job.kept->etag.empty())
    job.ask = curl_slist_append(job.ask, ("If-None-Match: " + job.kept->etag).c_str());
  if (job.kept && !job.kept->lastModified.empty())
    job.ask = curl_slist_append(job.ask, ("If-Modified-Since: " + job.kept->lastModified).c_str());
  if (job.ask) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.ask);
  return easy;
}

std::string FailureText(const Job& job, CURLcode code) {
  if (job.overCap || code == CURLE_FILESIZE_EXCEEDED) return "body over " + std::to_string(job.cap) + " bytes";
  return curl_easy_strerror(code);
}

// A body as the game takes it; a picture is decoded here, off the frame.
bool TakeBody(Job& job, std::string bytes, const HttpLimits& limits, eng::HttpResult& r) {
  if (job.kind == eng::HttpBody::Text) {
    r.text = std::move(bytes);
    return true;
  }
  r.picture = DecodePicture(bytes, limits.pictureMaxSide, job.url, r.error);
  if (limits.keepPictureBytes) r.text = std::move(bytes);
  return r.picture != nullptr;
}

// The result of an ended transfer. An unchanged answer (304) is the kept one;
// a new good one is kept for the next start; with no answer at all the kept
// one stands in, said in `note`.
eng::HttpResult ResultOf(Job& job, CURLcode code, const CurlHttp::Shared& shared, std::string& note) {
  eng::HttpResult r;
  if (code != CURLE_OK) {
    r.error = FailureText(job, code);
    if (!job.kept || !TakeBody(job, job.kept->body, shared.limits, r)) return r;
    note = "download failed: " + job.url + ": " + r.error + "; the copy kept from an earlier start is shown";
    r.error.clear();
    r.networkError = false;
    return r;
  }
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &r.status);
  bool unchanged = r.status == 304 && job.kept;
  std::string bytes = unchanged ? job.kept->body : job.body.Take();
  KeptAnswers::Answer fresh{job.etag, job.lastModified, r.status == 200 ? bytes : std::string()};
  if (!TakeBody(job, std::move(bytes), shared.limits, r)) return r;
  if (std::string error; r.status == 200 && !shared.kept.Keep(job.url, fresh, error))
    note = "download of " + job.url + " not kept: " + error;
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
      curl_multi_poll(s_->multi, nullptr, 0, running_.empty() ? kIdleWaitMs : kBusyPollMs, nullptr);
    }
    for (auto& job : running_) Forget(*job);
    running_.clear();
  }

 private:
  void TakeQueued() {
    std::vector<std::unique_ptr<Job>> taken;
    {
      std::lock_guard lock(s_->mutex);
      taken.swap(s_->queued);
    }
    for (auto& job : taken) {
      if (!job->transfer->cancelled) job->kept = s_->kept.Find(job->url, job->cap);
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
      if (!job->transfer->cancelled) {
        std::string note;
        eng::HttpResult result = ResultOf(*job, code, *s_, note);
        Deliver(*job, std::move(result), std::move(note));
      } else {
        --s_->inFlight;
      }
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

  void Deliver(Job& job, eng::HttpResult result, std::string note = {}) {
    std::lock_guard lock(s_->mutex);
    s_->finished.push_back({job.transfer, job.url, std::move(result), std::move(note)});
  }

  void Forget(Job& job) {
    curl_multi_remove_handle(s_->multi, job.easy);
    curl_easy_cleanup(job.easy);
    curl_slist_free_all(job.ask);
    job.easy = nullptr;
    job.ask = nullptr;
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
  shared_->kept = KeptAnswers(limits.keptAnswersDir);
  shared_->limits = std::move(limits);
  shared_->multi = curl_multi_init();
  if (shared_->limits.offline) eng::Log::Info("downloads are off in this run");
  worker_.Post([s = shared_] { Worker(s).Run(); });
}

CurlHttp::~CurlHttp() {
  shared_->stop = true;
  curl_multi_wakeup(shared_->multi);
  // The loop holds its own share of the state, so it may outlive us if it must.
  worker_.StopWithin(kQuitGrace);
}

eng::HttpRequest CurlHttp::Get(const std::string& url, eng::HttpBody body) {
  auto transfer = std::make_shared<eng::HttpTransfer>();
  auto job = std::make_unique<Job>(transfer, shared_->limits.Rewrite(url), body, shared_->limits.CapFor(body));
  ++shared_->inFlight;
  if (shared_->limits.offline) {
    eng::HttpResult none;
    none.error = "downloads are off in this run";
    std::lock_guard lock(shared_->mutex);
    shared_->finished.push_back({transfer, job->url, std::move(none), {}});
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
    if (!f.note.empty()) eng::Log::Info(f.note);
    f.transfer->result = std::move(f.result);
    f.transfer->done = true;
  }
}

size_t CurlHttp::inFlight() const { return shared_->inFlight; }

}  // namespace plat
