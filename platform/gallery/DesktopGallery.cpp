#include "platform/gallery/DesktopGallery.h"

#include <algorithm>
#include <filesystem>
#include <thread>
#include <utility>

#include "engine/io/Log.h"

namespace plat {

namespace {
// Any thread: a warning for the main thread to write.
void PostWarning(eng::MainThreadQueue& queue, std::string line) {
  queue.Post([line = std::move(line)] { eng::Log::Warn(line); });
}

// One save's report from the writer: the console line and `done` wait for the
// main thread; the future settles after they are queued, so whoever saw it
// settle finds `done` run by the next drain (an album opened from the popup
// lists the new photo).
GalleryWriter::Finished Settle(eng::MainThreadQueue& queue, std::shared_ptr<std::promise<eng::SaveOutcome>> promise,
                               eng::IGallery::SaveDone done) {
  return [&queue, promise = std::move(promise), done = std::move(done)](const eng::SaveOutcome& o,
                                                                         const std::string& line) {
    queue.Post([o, line, done] {
      // A lost photo is worth a line in any console; a saved one is chatter.
      if (o.saved())
        eng::Log::Info(line);
      else
        eng::Log::Error(line);
      if (done) done(o);
    });
    promise->set_value(o);
  };
}
}  // namespace

DesktopGallery::DesktopGallery(DesktopGalleryOptions options, eng::MainThreadQueue& mainThread)
    : options_(std::move(options)),
      mainThread_(mainThread),
      loader_(mainThread, std::min(8u, std::thread::hardware_concurrency())) {}

std::shared_future<eng::SaveOutcome> DesktopGallery::SaveImage(eng::ImageRef image, const std::string& album,
                                                               const std::string& fileName, SaveDone done) {
  std::string path = FreePath((std::filesystem::path(options_.picturesDir) / album / fileName).string());
  auto promise = std::make_shared<std::promise<eng::SaveOutcome>>();
  std::shared_future<eng::SaveOutcome> outcome = promise->get_future().share();
  writer_.Save(std::move(image), path, Settle(mainThread_, std::move(promise), std::move(done)));
  return outcome;
}

std::string DesktopGallery::FreePath(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path p(path);
  std::string candidate = path;
  std::error_code ec;
  for (int n = 2; given_.count(candidate) || fs::exists(fs::symlink_status(candidate, ec)); ++n)
    candidate = (p.parent_path() / (p.stem().string() + "_" + std::to_string(n) + p.extension().string())).string();
  given_.insert(candidate);
  return candidate;
}

std::vector<std::string> DesktopGallery::ListFiles(const std::string& folder, const std::string& pattern) {
  writer_.Flush();
  return FileGallery::ListFiles(folder, pattern);
}

eng::IGallery::LoadRequest DesktopGallery::LoadImagesLater(std::vector<std::string> paths, int maxSide,
                                                           Loaded done) {
  LoadRequest request = loader_.Load(std::move(paths), maxSide, std::move(done));
  if (options_.loadsWithinTheFrame) loader_.WaitIdle();
  return request;
}

void DesktopGallery::PickImage(const std::string& title, const std::string& mime, PickDone done) {
  if (PickOpen()) {
    eng::Log::Info("Gallery: a pick is already open; this one is ignored");
    return;
  }
  if (!scripted_.empty()) {
    Answer answer = std::move(scripted_.front());
    scripted_.pop_front();
    Deliver(std::move(done), std::move(answer));
  } else if (options_.systemChooser) {
    // The chooser answers on its own thread; the answer travels with the pick's own handler.
    chooser_.Open(title, mime, [&queue = mainThread_, done = std::move(done)](PickAnswer a, std::string note) mutable {
      if (!note.empty()) PostWarning(queue, "Gallery: " + note);
      queue.Post([done = std::move(done), a = std::move(a)] { done(a); });
    });
  } else {
    waiting_ = std::move(done);
  }
}

// The desktop portal can only be known by asking it, so a system chooser counts
// as able to pick; when none can be shown the pick answers `noChooser`.
bool DesktopGallery::CanPick() const { return true; }

void DesktopGallery::AnswerPick(std::optional<std::string> path) {
  if (waiting_)
    Deliver(std::exchange(waiting_, nullptr), std::move(path));
  else
    scripted_.push_back(std::move(path));
}

void DesktopGallery::Deliver(PickDone done, Answer answer) {
  mainThread_.Post([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

}  // namespace plat
