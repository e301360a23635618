#include "platform/gallery/FileChooser.h"

#include "platform/gallery/PortalFileChooser.h"
#include "platform/gallery/ProgramFileChooser.h"

namespace plat {

FileChooser::FileChooser() = default;

FileChooser::~FileChooser() { Close(); }

void FileChooser::Open(const std::string& title, const std::string& mime, Done done) {
  Close();
  // Where to ask is settled here, on the caller's thread; only the asking waits on the chooser's.
  portal_ = std::make_unique<PortalFileChooser>(PortalFileChooser::SessionBusAddress());
  program_ = std::make_unique<ProgramFileChooser>(title, mime);
  running_ = true;
  thread_ = std::thread([this, title, mime, done = std::move(done)] {
    ChooserAnswer answer = portal_->Ask(title, mime);
    if (answer.kind == ChooserAnswer::Unavailable) answer = program_->Ask();
    eng::IGallery::PickAnswer pick;
    std::string note;
    if (answer.kind == ChooserAnswer::Picked) pick.path = answer.path;
    if (answer.kind == ChooserAnswer::Unavailable) {
      pick = eng::IGallery::PickAnswer::NoChooser();
      note = "no file chooser (desktop portal, zenity or kdialog) is available: nothing is picked";
    }
    // Closed before answering, so the answer's handler may open the next pick.
    running_ = false;
    done(std::move(pick), std::move(note));
  });
}

void FileChooser::Close() {
  if (portal_) portal_->Stop();
  if (program_) program_->Stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace plat
