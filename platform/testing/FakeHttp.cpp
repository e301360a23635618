/*
 * Get only queues a request, and Poll settles what is queued from the table, so an answer set
 * after Get but before Poll still counts. Only weak pointers to the transfers are kept, which lets
 * a dropped request vanish from the queue.
 */
#include "platform/testing/FakeHttp.h"

#include <algorithm>

namespace plat {

void FakeHttp::AnswerText(const std::string& url, std::string body, long status) {
  eng::HttpResult r;
  r.networkError = false;
  r.status = status;
  r.text = std::move(body);
  Answer(url, std::move(r));
}

void FakeHttp::AnswerPicture(const std::string& url, int width, int height) {
  auto image = std::make_shared<eng::Image>();
  image->width = width;
  image->height = height;
  image->channels = 4;
  // Opaque white, four bytes a pixel: 4 by 2 takes 32 bytes.
  image->pixels.assign(size_t(width) * height * 4, 0xFF);
  eng::HttpResult r;
  r.networkError = false;
  r.status = 200;
  r.picture = std::move(image);
  Answer(url, std::move(r));
}

eng::HttpRequest FakeHttp::Get(const std::string& url, eng::HttpBody) {
  auto transfer = std::make_shared<eng::HttpTransfer>();
  ++counts_[url];
  ++total_;
  waiting_.push_back({url, transfer});
  return eng::HttpRequest(std::move(transfer));
}

void FakeHttp::Poll() {
  std::vector<Waiting> still;
  for (Waiting& w : waiting_) {
    auto transfer = w.transfer.lock();
    // Left out of `still`, so a dropped or cancelled request goes without an answer.
    if (!transfer || transfer->cancelled) continue;
    if (held_[w.url]) {
      still.push_back(std::move(w));
      continue;
    }
    auto it = table_.find(w.url);
    // Copied, so the same address can be answered again.
    if (it != table_.end()) transfer->result = it->second;
    else transfer->result.error = "no answer for " + w.url;
    transfer->done = true;
  }
  waiting_ = std::move(still);
}

int FakeHttp::Requests(const std::string& url) const {
  auto it = counts_.find(url);
  return it == counts_.end() ? 0 : it->second;
}

// Requests on hold count too, so Busy stays true until they are released and polled.
size_t FakeHttp::Pending() const {
  return size_t(std::count_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) {
    auto t = w.transfer.lock();
    return t && !t->cancelled;
  }));
}

}  // namespace plat
