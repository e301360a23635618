/*
 * Runs downloads through the browser's fetch and hands the results over in Poll. Get registers a
 * transfer under a number and starts the script, which enforces the time, speed and size limits
 * and reports back with that number through makeover_fetch_ended. Ended turns the report into a
 * result and queues it, and the next Poll gives it to the requester, so results change only at a
 * Poll.
 */
#include "platform/web/FetchHttp.h"

#include <emscripten/emscripten.h>

#include "engine/io/Log.h"
#include "platform/gallery/PictureFiles.h"

namespace plat {

namespace {
FetchHttp* gClient = nullptr;  // the page has one client at a time; the fetches report to it

constexpr const char* kOffline = "downloads are off in this run";

// Starts the fetch of transfer `id`; its end comes back through makeover_fetch_ended.
EM_JS(void, js_fetch, (int id, const char* address, int cap, int totalMs, int slowBytes, int slowMs), {
  const url = UTF8ToString(address);
  const fetches = Module.fetches || (Module.fetches = new Map());
  const abort = new AbortController();
  let why = "";
  const end = (status, bytes, error) => {
    if (!fetches.has(id)) return;  /* aborted by the game: nothing to tell it */
    fetches.delete(id);
    clearTimeout(total);
    clearInterval(slow);
    const size = bytes ? bytes.length : 0;
    const body = _malloc(Math.max(size, 1));
    if (bytes) HEAPU8.set(bytes, body);
    const text = allocateUTF8(error || "");
    _makeover_fetch_ended(id, status, body, size, text);
    _free(body);
    _free(text);
  };
  const stop = reason => { why = reason; abort.abort(); };
  const total = setTimeout(() => stop('timed out after ' + totalMs + ' ms'), totalMs);
  let lately = 0;
  const slow = setInterval(() => {
    if (lately < slowBytes) stop('slower than ' + slowBytes + ' bytes in ' + slowMs + ' ms');
    lately = 0;
  }, slowMs);
  fetches.set(id, {abort: () => { fetches.delete(id); stop('cancelled'); }});
  (async () => {
    let scheme = "";
    try { scheme = new URL(url).protocol; } catch (e) {}
    if (scheme !== 'http:' && scheme !== 'https:') throw new Error('not an http or https address');
    const response = await fetch(url, {signal: abort.signal, redirect: 'follow', credentials: 'omit', cache: 'no-store'});
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      size += value.length;
      lately += value.length;
      // Checked on each chunk, so an oversized body stops while it arrives. A body of exactly
      // `cap` bytes passes: with a cap of 1000, chunks of 600 and 400 are kept and one more byte
      // ends it. stop sets `why` first, so the report names the limit and not the abort.
      if (size > cap) { stop('body over ' + cap + ' bytes'); throw new Error(why); }
      parts.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const p of parts) { bytes.set(p, at); at += p.length; }
    end(response.status, bytes, "");
  })().catch(e => end(0, null, why || String(e && e.message || e)));
});

// The entry is removed before the abort, so the script's `end` finds none and reports nothing. An
// id that has already ended is ignored.
EM_JS(void, js_fetch_abort, (int id), {
  const f = Module.fetches && Module.fetches.get(id);
  if (f) f.abort();
});
}  // namespace

// Called from the script by its plain C name. The script frees both buffers once this returns, so
// the body is copied, by size because its bytes may include zeros.
extern "C" EMSCRIPTEN_KEEPALIVE void makeover_fetch_ended(int id, int status, const char* body, int size, const char* error) {
  if (gClient) gClient->Ended(id, status, std::string(body, size_t(size)), error);
}

FetchHttp::FetchHttp(HttpLimits limits) : limits_(std::move(limits)) {
  gClient = this;
  if (limits_.offline) eng::Log::Info(kOffline);
}

FetchHttp::~FetchHttp() {
  for (auto& [id, r] : running_) js_fetch_abort(id);
  // A report that still arrives finds no client and is dropped.
  gClient = nullptr;
}

eng::HttpRequest FetchHttp::Get(const std::string& url, eng::HttpBody body) {
  auto transfer = std::make_shared<eng::HttpTransfer>();
  Running r{transfer, limits_.Rewrite(url), body};
  int id = next_++;
  if (limits_.offline) {
    eng::HttpResult none;
    none.error = kOffline;
    // Queued like a finished download, so the requester hears of it at the next Poll and not
    // inside Get.
    ended_.push_back({std::move(r), std::move(none)});
    return eng::HttpRequest(std::move(transfer));
  }
  // The speed limit becomes a byte count per window: 100 bytes a second over 10 seconds means at
  // least 1000 bytes in every 10000 ms.
  js_fetch(id, r.url.c_str(), int(limits_.CapFor(body)), int(limits_.totalTimeoutMs),
           int(limits_.lowSpeedBytesPerSecond * limits_.lowSpeedSeconds), int(limits_.lowSpeedSeconds * 1000));
  // Registered after the start without missing a report: even a refused address ends in a later
  // turn of the page's event loop.
  running_.emplace(id, std::move(r));
  return eng::HttpRequest(std::move(transfer));
}

void FetchHttp::Ended(int id, long status, std::string body, std::string error) {
  auto it = running_.find(id);
  // Poll has already let this transfer go.
  if (it == running_.end()) return;
  // Built before the move below, since it reads the address and kind from the entry.
  eng::HttpResult result = ResultOf(it->second, status, std::move(body), std::move(error));
  ended_.push_back({std::move(it->second), std::move(result)});
  running_.erase(it);
}

// A picture is decoded here, when its body is in: the page has no threads to do it off the frame.
eng::HttpResult FetchHttp::ResultOf(const Running& r, long status, std::string body, std::string error) const {
  eng::HttpResult result;
  // The script reports 0 when no full answer came. A status such as 404 is an answer and goes on
  // below with its body.
  if (status == 0) {
    result.error = error.empty() ? "no answer" : error;
    return result;
  }
  result.status = status;
  if (r.kind == eng::HttpBody::Text) {
    result.text = std::move(body);
  } else {
    result.picture = DecodePicture(body, limits_.pictureMaxSide, r.url, result.error);
    if (limits_.keepPictureBytes) result.text = std::move(body);
    // A picture that cannot be decoded returns before networkError is cleared, so it counts as
    // failed although the status is kept.
    if (!result.picture) return result;
  }
  result.networkError = false;
  return result;
}

void FetchHttp::Poll() {
  // A transfer its requester dropped stops now rather than at its end.
  for (auto it = running_.begin(); it != running_.end();) {
    if (it->second.transfer->cancelled) {
      js_fetch_abort(it->first);
      it = running_.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<Finished> due;
  // Takes the whole queue, so each result is handed over once.
  due.swap(ended_);
  for (Finished& e : due) {
    // Cancelled after its end but before this Poll.
    if (e.running.transfer->cancelled) continue;
    // Offline runs are not logged for each address; the constructor said it once.
    if (e.result.networkError && !limits_.offline) eng::Log::Info("download failed: " + e.running.url + ": " + e.result.error);
    e.running.transfer->result = std::move(e.result);
    e.running.transfer->done = true;
  }
}

}  // namespace plat
