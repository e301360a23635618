/*
 * Gives every request two transfers: an inner one that the wrapped client completes, and an outer
 * one that the game holds. Poll carries a finished result from the first to the second through the
 * main-thread queue, so the game sees the end only when the posted work runs.
 */
#include "engine/drive/RecordingHttp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/drive/PlayScriptRecorder.h"
#include "engine/drive/ScriptCommands.h"
#include "engine/io/Log.h"

namespace eng {

namespace fs = std::filesystem;

RecordingHttp::RecordingHttp(IHttp& inner, MainThreadQueue& mainThread, std::string recordingPath)
    : inner_(inner), mainThread_(mainThread), recording_(std::move(recordingPath)) {}

HttpRequest RecordingHttp::Get(const std::string& url, HttpBody body) {
  auto outer = std::make_shared<HttpTransfer>();
  // Numbers start at 1 and count cancelled requests too, so N in a `download` line is the Nth call
  // of Get.
  pending_.push_back({++made_, url, body, inner_.Get(url, body), outer});
  return HttpRequest(std::move(outer));
}

void RecordingHttp::Poll() {
  inner_.Poll();
  std::vector<Pending> still;
  for (Pending& p : pending_) {
    if (p.outer->cancelled) continue;  // dropping the inner request cancels it too
    if (!p.inner.isDone()) {
      still.push_back(std::move(p));
      continue;
    }
    HttpResult result = p.inner.result();
    std::string command = Command(p, result);
    if (p.kind == HttpBody::Picture) result.text.clear();  // the bytes were only kept for the file
    mainThread_.PostAnswer(std::move(command), [outer = p.outer, result = std::move(result)] {
      // Checked again because the game may drop the request between the poll and this frame.
      if (outer->cancelled) return;
      outer->result = result;
      outer->done = true;
    });
  }
  pending_ = std::move(still);
}

std::string RecordingHttp::Command(const Pending& p, const HttpResult& r) {
  std::string number = std::to_string(p.number), url = PlayScriptRecorder::Quote(p.url);
  // A network error has neither status nor body, so no file is made for it.
  if (r.networkError) return ScriptLine("download", {number, url, "failed", PlayScriptRecorder::Quote(r.error)});
  std::string status = std::to_string(r.status);
  bool text = p.kind == HttpBody::Text;
  std::string body = PlayScriptRecorder::Quote(text ? r.text : BodyFile(p.number, r.text));
  return ScriptLine("download", {number, url, status, text ? "text" : "file", body});
}

// Writes the body beside the recording; its name as the replay finds it from there.
std::string RecordingHttp::BodyFile(long number, const std::string& bytes) {
  // Request 7 gives "007.bin"; numbers above 999 simply grow longer.
  char name[32];
  std::snprintf(name, sizeof name, "%03ld.bin", number);
  fs::path folder = recording_ + ".d";
  std::error_code ec;
  // An error here is not reported by itself; the stream check below then catches it.
  fs::create_directories(folder, ec);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Log::Error("the recording cannot keep a downloaded picture in " + (folder / name).string());
  // For a recording "out/run.txt" the file lies in "out/run.txt.d", and the line says
  // "run.txt.d/007.bin".
  return (fs::path(folder.filename()) / name).string();
}

}  // namespace eng
