#include "platform/gallery/DesktopGallery.h"

#include <filesystem>
#include <utility>

#include "engine/io/Log.h"

namespace plat {

DesktopGallery::DesktopGallery(DesktopGalleryOptions options) : options_(std::move(options)) {}

std::string DesktopGallery::SaveImage(eng::ImageRef image, const std::string& album, const std::string& fileName) {
  std::string path = (std::filesystem::path(options_.picturesDir) / album / fileName).string();
  writer_.Save(std::move(image), path);
  return path;
}

void DesktopGallery::PickImage(const std::string& title, const std::string& mime,
                               std::weak_ptr<const void> requester, PickDone done) {
  if (pick_) {
    eng::Log::Info("Gallery: a pick is already open; this one is ignored");
    return;
  }
  pick_ = Pick{std::move(requester), std::move(done)};
  if (!scripted_.empty()) {
    Finish(scripted_.front(), "");
    scripted_.pop_front();
  } else if (options_.systemChooser) {
    chooser_.Open(title, mime, [this](Answer a, std::string note) { Finish(std::move(a), std::move(note)); });
  }
}

void DesktopGallery::AnswerPick(std::optional<std::string> path) {
  bool waiting = pick_ && !chooser_.open();
  {
    std::lock_guard lock(mutex_);
    waiting = waiting && !answer_;
  }
  if (waiting)
    Finish(std::move(path), "");
  else
    scripted_.push_back(std::move(path));
}

void DesktopGallery::Finish(Answer answer, std::string note) {
  std::lock_guard lock(mutex_);
  answer_ = std::move(answer);
  if (!note.empty()) notes_.push_back("Gallery: " + note);
}

void DesktopGallery::DeliverResults() {
  for (const std::string& line : writer_.TakeReports()) eng::Log::Info(line);
  std::optional<Answer> answer;
  {
    std::lock_guard lock(mutex_);
    for (const std::string& line : notes_) eng::Log::Info(line);
    notes_.clear();
    answer = std::exchange(answer_, std::nullopt);
  }
  if (!answer || !pick_) return;
  Pick pick = std::move(*pick_);
  pick_.reset();
  if (pick.requester.expired()) {
    eng::Log::Info("Gallery: the pick was answered after its screen closed; dropped");
    return;
  }
  pick.done(*answer);
}

}  // namespace plat
