#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/IGallery.h"

namespace plat {

class PortalFileChooser;
class ProgramFileChooser;

// The desktop's file chooser, asked on a thread of its own: the desktop
// portal first, then zenity or kdialog; with none of them the answer says
// that no chooser could be shown.
class FileChooser {
 public:
  using Done = std::function<void(eng::IGallery::PickAnswer answer, std::string note)>;
  FileChooser();
  ~FileChooser();  // closes a chooser still open

  // `done` runs on the chooser's thread with the answer and a console note ("" for none).
  void Open(const std::string& title, const std::string& mime, Done done);
  bool open() const { return running_; }

 private:
  void Close();
  std::unique_ptr<PortalFileChooser> portal_;
  std::unique_ptr<ProgramFileChooser> program_;
  std::thread thread_;
  std::atomic<bool> running_{false};
};

}  // namespace plat
