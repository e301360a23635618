/*
 * Asks the desktop portal for a file over D-Bus and waits for its answer. Ask opens a bus
 * connection of its own, subscribes to the Response signal, sends OpenFile, then alternates
 * between processing messages and sleeping in poll. OnResponse runs inside that processing and
 * fills a Response on Ask's stack, so it needs no lock. Stop may come from another thread and
 * reaches the wait through a pipe that is polled beside the bus. An answer keeps its initial kind
 * unless the portal replied or Stop ended the wait.
 */
#include "platform/gallery/PortalFileChooser.h"

#include <fcntl.h>
#include <poll.h>
#include <systemd/sd-bus.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace plat {

namespace {
constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRequest = "org.freedesktop.portal.Request";
// Bounds the method call only, not the time the player takes over the dialog. Ask does not watch
// the stop pipe during the call, so a Stop made meanwhile takes effect after it.
constexpr uint64_t kCallTimeoutUs = 10'000'000;  // a portal that is there answers the call itself at once

// The Response signal of our request, once it has come.
struct Response {
  bool arrived = false;
  // Neither 0 (chosen) nor 1 (cancelled), so a message whose code cannot be read counts as
  // neither.
  uint32_t code = 2;
  std::string uri;  // the first chosen file
};

// Reads the code, then a dictionary of named variants, of which only "uris" matters. The return
// value is 0 even for a malformed message: `arrived` is already set, so the wait ends with
// whatever was read up to there.
int OnResponse(sd_bus_message* m, void* userdata, sd_bus_error*) {
  auto& response = *static_cast<Response*>(userdata);
  response.arrived = true;
  if (sd_bus_message_read(m, "u", &response.code) < 0) return 0;
  if (sd_bus_message_enter_container(m, 'a', "{sv}") < 0) return 0;
  while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
    const char* key = nullptr;
    if (sd_bus_message_read(m, "s", &key) < 0) return 0;
    if (std::string(key) == "uris" && sd_bus_message_enter_container(m, 'v', "as") > 0) {
      char** uris = nullptr;
      // The list and each string in it are allocated for the caller, hence the two levels of free.
      if (sd_bus_message_read_strv(m, &uris) >= 0 && uris) {
        if (uris[0]) response.uri = uris[0];
        for (char** u = uris; *u; ++u) free(*u);
        free(static_cast<void*>(uris));
      }
      // Each container entered must be left again, first the variant and then the entry below, or
      // the next read would start in the wrong place.
      sd_bus_message_exit_container(m);
    } else if (sd_bus_message_skip(m, "v") < 0) {
      return 0;
    }
    sd_bus_message_exit_container(m);
  }
  return 0;
}

// The request object the portal will answer on: .../request/SENDER/TOKEN, SENDER our unique name without ':' and with '_' for '.'.
std::string RequestPath(const std::string& unique, const std::string& token) {
  // For ":1.42" and token "makeover_7_1" the path ends in "/request/1_42/makeover_7_1".
  std::string sender = unique.substr(unique.rfind(':', 0) == 0 ? 1 : 0);
  for (char& c : sender)
    if (c == '.') c = '_';
  return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

// Process id and counter together keep the request paths of one connection apart; the counter is
// atomic because Ask may run on any thread.
std::string NextToken() {
  static std::atomic<int> count{0};
  return "makeover_" + std::to_string(getpid()) + "_" + std::to_string(++count);
}

// OpenFile(parent, title, {handle_token, filters}); the game reads PNG and JPEG pictures only.
sd_bus_message* OpenFileCall(sd_bus* bus, const std::string& title, const std::string& mime, const std::string& token) {
  sd_bus_message* m = nullptr;
  if (sd_bus_message_new_method_call(bus, &m, kPortal, kPortalPath, "org.freedesktop.portal.FileChooser", "OpenFile") < 0)
    return nullptr;
  // The empty first string is the parent window: none is named. The options dictionary opened here
  // stays open until the filters are in.
  bool ok = sd_bus_message_append(m, "ss", "", title.c_str()) >= 0 && sd_bus_message_open_container(m, 'a', "{sv}") >= 0 &&
            sd_bus_message_append(m, "{sv}", "handle_token", "s", token.c_str()) >= 0 &&
            sd_bus_message_append(m, "{sv}", "modal", "b", 1) >= 0;
  if (ok && mime.rfind("image/", 0) == 0)
    ok = sd_bus_message_append(m, "{sv}", "filters", "a(sa(us))", 1, "Pictures", 2, 1u, "image/png", 1u, "image/jpeg") >= 0;
  // sd_bus_message_unref returns null, so this frees the half-built message and reports the
  // failure in one step.
  if (!ok || sd_bus_message_close_container(m) < 0) return sd_bus_message_unref(m);
  return m;
}

// Microseconds from now to sd-bus's next deadline, as poll wants milliseconds (-1: none).
int PollTimeout(sd_bus* bus) {
  uint64_t until = 0;
  if (sd_bus_get_timeout(bus, &until) < 0 || until == UINT64_MAX) return -1;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  uint64_t nowUs = uint64_t(now.tv_sec) * 1'000'000 + uint64_t(now.tv_nsec) / 1000;
  // Rounded up, so poll does not wake just before the deadline and spin: 1500 microseconds left
  // become 2 milliseconds. A deadline already past gives 0, which polls without waiting.
  return until <= nowUs ? 0 : int((until - nowUs + 999) / 1000);
}
}  // namespace

std::string PathOfFileUri(const std::string& uri) {
  const std::string scheme = "file://";
  if (uri.rfind(scheme, 0) != 0) return "";
  std::string rest = uri.substr(scheme.size());
  // Takes away the nine letters of "localhost" and leaves the slash, so "localhost/a.png" becomes
  // "/a.png".
  if (rest.rfind("localhost/", 0) == 0) rest.erase(0, 9);
  if (rest.empty() || rest[0] != '/') return "";  // a file on another host
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Two digits must follow the percent sign; a URI cut off inside an escape is refused as a
    // whole.
    if (i + 2 >= rest.size()) return "";
    char hex[3] = {rest[i + 1], rest[i + 2], 0};
    char* end = nullptr;
    long byte = std::strtol(hex, &end, 16);
    // Both characters must have been used by strtol. A zero byte is refused because it would end
    // the path early in C calls.
    if (end != hex + 2 || byte == 0) return "";
    path += char(byte);
    i += 2;
  }
  return path;
}

std::string PortalFileChooser::SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Without an address in the environment, a runtime folder "/run/user/1000" gives
  // "unix:path=/run/user/1000/bus", provided that socket exists.
  if (!runtime || runtime[0] != '/') return "";
  std::string socket = std::string(runtime) + "/bus";
  std::error_code ec;
  return std::filesystem::exists(socket, ec) ? "unix:path=" + socket : "";
}

PortalFileChooser::PortalFileChooser(std::string busAddress) : address_(std::move(busAddress)) {
  // Non-blocking, so Stop cannot hang on a full pipe. If no pipe can be made both ends stay -1,
  // and Ask returns at once because it could not be stopped.
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
}

PortalFileChooser::~PortalFileChooser() {
  for (int fd : wake_)
    if (fd >= 0) close(fd);
}

// Nothing takes the byte out again, so a Stop that comes before Ask starts to wait still ends that
// wait.
void PortalFileChooser::Stop() {
  if (wake_[1] >= 0) (void)!write(wake_[1], "x", 1);
}

ChooserAnswer PortalFileChooser::Ask(const std::string& title, const std::string& mime) {
  ChooserAnswer answer;  // Unavailable until the portal has taken the request
  sd_bus* bus = nullptr;
  // Without an address, a stop pipe or a bus object there is nothing to release yet; later exits
  // must close the bus.
  if (address_.empty() || wake_[0] < 0 || sd_bus_new(&bus) < 0) return answer;
  const char* unique = nullptr;
  if (sd_bus_set_address(bus, address_.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 || sd_bus_start(bus) < 0 ||
      sd_bus_get_unique_name(bus, &unique) < 0) {
    sd_bus_flush_close_unref(bus);
    return answer;
  }
  // Listening before asking: the answer may come before the call returns.
  std::string token = NextToken(), path = RequestPath(unique, token);
  // The subscription holds this object's address, so the slot is released below before the
  // function returns.
  Response response;
  sd_bus_slot* match = nullptr;
  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  // Points into `reply`, which therefore is released only at the end.
  const char* handle = nullptr;
  if (sd_bus_match_signal(bus, &match, nullptr, path.c_str(), kRequest, "Response", OnResponse, &response) >= 0 &&
      (call = OpenFileCall(bus, title, mime, token)) && sd_bus_call(bus, call, kCallTimeoutUs, &error, &reply) >= 0 &&
      sd_bus_message_read(reply, "o", &handle) >= 0) {
    // A portal older than request tokens answers on a path of its own choosing.
    if (handle != path) {
      path = handle;
      sd_bus_slot_unref(match);
      match = nullptr;
      sd_bus_match_signal(bus, &match, nullptr, path.c_str(), kRequest, "Response", OnResponse, &response);
    }
    bool stopped = false;
    while (!response.arrived && !stopped) {
      // A positive result means there may be more to handle. Messages already read into the bus's
      // queue would not wake poll, so sleeping is right only after a 0.
      int r = sd_bus_process(bus, nullptr);
      if (r < 0) break;  // the bus went away: nobody will answer
      if (r > 0) continue;
      pollfd fds[2] = {{sd_bus_get_fd(bus), short(sd_bus_get_events(bus)), 0}, {wake_[0], POLLIN, 0}};
      if (poll(fds, 2, PollTimeout(bus)) < 0 && errno != EINTR) break;
      // A signal that interrupts poll leaves both revents at 0, and the loop simply goes round
      // again.
      stopped = fds[1].revents != 0;
    }
    // Asks the portal to take its dialog down; without this it would stay on screen with nobody
    // waiting for it.
    if (stopped)
      sd_bus_call_method(bus, kPortal, path.c_str(), kRequest, "Close", nullptr, nullptr, "");
    if (stopped || (response.arrived && response.code == 1)) {
      answer.kind = ChooserAnswer::Cancelled;
    } else if (response.arrived && response.code == 0) {
      answer.path = PathOfFileUri(response.uri);
      // A choice that is not a local file has no path to give and counts as cancelled.
      answer.kind = answer.path.empty() ? ChooserAnswer::Cancelled : ChooserAnswer::Picked;
    }
  }
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  sd_bus_slot_unref(match);
  sd_bus_flush_close_unref(bus);
  return answer;
}

}  // namespace plat
