#include "platform/gallery/GalleryWriter.h"

#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/io/AtomicFile.h"
#include "engine/io/ImageCodec.h"
#include "platform/gallery/SaveFailure.h"

namespace plat {

namespace {
// Bands of the frame deflated side by side at the fastest level: several times
// faster than libpng's defaults on a drawn frame, for a file a sixth larger.
constexpr eng::PngOptions kFastPng{.strips = 4};

struct Written {
  eng::SaveOutcome outcome;
  std::string line;
};

Written Write(const eng::ImageRef& image, const std::string& path) {
  auto failed = [&](std::string failure, const std::string& detail) {
    return Written{{path, std::move(failure)}, "Gallery: the picture was not saved (" + path + "): " + detail};
  };
  if (!image) return failed("the screen could not be read", "no picture");
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) return failed(SaveFailureInPlainWords(ec.value()), "cannot make the album folder: " + ec.message());
  std::string bytes, error;
  if (!eng::EncodePng(*image, bytes, error, kFastPng)) return failed("the picture could not be made", error);
  int cause = 0;
  if (!eng::WriteFileAtomically(path, bytes, error, &cause))
    return failed(SaveFailureInPlainWords(cause), "cannot write it (" + error + ")");
  return Written{{path, ""}, "Gallery: saved " + path};
}
}  // namespace

struct GalleryWriter::Outbox {
  std::mutex mutex;
  bool open = true;
  // Closing waits for a delivery under way, so none runs once the writer has stopped.
  void Deliver(const Finished& finished, const Written& w) {
    std::lock_guard lock(mutex);
    if (open) finished(w.outcome, w.line);
  }
  void Close() {
    std::lock_guard lock(mutex);
    open = false;
  }
};

GalleryWriter::GalleryWriter() : outbox_(std::make_shared<Outbox>()) {}

GalleryWriter::~GalleryWriter() = default;

void GalleryWriter::Save(eng::ImageRef image, std::string path, Finished finished) {
  // The work owns all it touches: at the end of the game it may outlive the writer.
  worker_.Post([outbox = outbox_, image = std::move(image), path = std::move(path), finished = std::move(finished)] {
    outbox->Deliver(finished, Write(image, path));
  });
}

bool GalleryWriter::FinishWithin(std::chrono::milliseconds limit) {
  bool done = worker_.StopWithin(limit);
  outbox_->Close();
  return done;
}

}  // namespace plat
