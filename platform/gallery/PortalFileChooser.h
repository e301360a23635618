#pragma once
#include <string>

#include "platform/gallery/ChooserAnswer.h"

namespace plat {

// The desktop portal's file chooser (org.freedesktop.portal.FileChooser on the
// session bus), which GNOME, KDE and sandboxes provide. The dialog is the
// desktop's own; the answer arrives as the Response signal of its request.
class PortalFileChooser {
 public:
  // The session bus: $DBUS_SESSION_BUS_ADDRESS, else the user's bus socket; "" when there is none.
  static std::string SessionBusAddress();

  explicit PortalFileChooser(std::string busAddress);
  ~PortalFileChooser();
  PortalFileChooser(const PortalFileChooser&) = delete;
  PortalFileChooser& operator=(const PortalFileChooser&) = delete;

  // Blocks until the player answers or Stop(); one call at a time, on any thread.
  ChooserAnswer Ask(const std::string& title, const std::string& mime);
  // Any thread: closes the dialog of the Ask under way, which then returns Cancelled.
  void Stop();

 private:
  std::string address_;
  int wake_[2] = {-1, -1};  // Stop writes, the waiting Ask reads
};

// "file:///a%20b.png" -> "/a b.png"; "" for anything that is not a local file.
std::string PathOfFileUri(const std::string& uri);

}  // namespace plat
