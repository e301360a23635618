// The picture picker's chooser: the desktop portal on a private session bus
// (a stand-in portal answers OpenFile as the real one does), then zenity or
// kdialog, then an answer that no chooser could be shown.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/io/Log.h"
#include "engine/run/MainThreadQueue.h"
#include "platform/gallery/DesktopGallery.h"
#include "platform/gallery/PortalFileChooser.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

// The environment handed to dbus-daemon below; POSIX leaves it to the program to declare this.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A session bus of the test's own: no service files, so nothing on this machine is started by it.
class PrivateBus {
 public:
  // The socket and the configuration lie in the test's folder, so `dir` must outlive the bus.
  explicit PrivateBus(const test::TempDir& dir) : socket_(dir / "bus") {
    std::string config = dir / "bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << socket_
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>\n";
    // Kept as strings because posix_spawn wants writable char pointers, and they must live until
    // it returns. --nofork keeps the daemon in the process started here, so that pid_ is the one
    // to stop.
    std::string program = "/usr/bin/dbus-daemon", configArg = "--config-file=" + config, nofork = "--nofork";
    char* argv[] = {program.data(), configArg.data(), nofork.data(), nullptr};
    posix_spawn_file_actions_t quiet;  // its notes on running as root are no test's business
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // On failure pid_ goes back to 0, which skips the wait below and the kill in the destructor
    // and makes up() false.
    if (posix_spawn(&pid_, argv[0], &quiet, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&quiet);
    // The daemon creates the socket some time after it starts. Up to 500 * 10 ms = 5 seconds are
    // allowed, and up() tells whether it was enough.
    for (int i = 0; i < 500 && pid_ && !fs::exists(socket_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~PrivateBus() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Collects the ended daemon, so no zombie is left and the socket's folder is no longer in use
    // when it is removed.
    waitpid(pid_, nullptr, 0);
  }
  bool up() const { return pid_ > 0 && fs::exists(socket_); }
  std::string address() const { return "unix:path=" + socket_; }

 private:
  std::string socket_;
  pid_t pid_ = 0;
};

// The portal's OpenFile: answers the request on the path its token names with `code` and `uri`
// (code < 0: the dialog stays open until the request is closed).
class FakePortal {
 public:
  FakePortal(const std::string& address, int code, std::string uri) : code_(code), uri_(std::move(uri)) {
    sd_bus_new(&bus_);
    sd_bus_set_address(bus_, address.c_str());
    // As a bus client it says hello to the daemon first and gets a unique name, without which it
    // could not claim the portal's name.
    sd_bus_set_bus_client(bus_, 1);
    // The name is claimed last, so whoever finds the portal on the bus also finds its methods. The
    // fallback table serves every path below .../request, as the path of a request is known only
    // once its token has come.
    ok_ = sd_bus_start(bus_) >= 0 &&
          sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.FileChooser",
                                   kVtable, this) >= 0 &&
          sd_bus_add_fallback_vtable(bus_, nullptr, "/org/freedesktop/portal/desktop/request",
                                     "org.freedesktop.portal.Request", kRequestVtable, nullptr, this) >= 0 &&
          sd_bus_request_name(bus_, "org.freedesktop.portal.Desktop", 0) >= 0;
    // From here on the connection is used by this thread alone, until the destructor has joined
    // it.
    thread_ = std::thread([this] {
      while (!stop_) {
        if (sd_bus_process(bus_, nullptr) > 0) continue;
        // Waits at most 20,000 microseconds, so a set stop_ is noticed within about 20 ms even on
        // a silent bus.
        sd_bus_wait(bus_, 20'000);
      }
    });
  }
  ~FakePortal() {
    stop_ = true;
    // The thread must be done before the connection it works on is closed.
    thread_.join();
    sd_bus_flush_close_unref(bus_);
  }
  bool ok() const { return ok_; }
  // Read once the answer is in.
  std::string title, token;
  // Set when the caller sent a "filters" option; what the filters say is not looked at.
  bool filtered = false;
  std::atomic<bool> asked{false};
  std::atomic<int> closed{0};

 private:
  // Reads the parent window, the title and the options, replies with the request's path, and then,
  // unless the dialog is to stay open, sends the Response signal on that same path.
  static int OpenFile(sd_bus_message* m, void* self, sd_bus_error*) {
    auto& portal = *static_cast<FakePortal*>(self);
    const char *parent = nullptr, *title = nullptr;
    sd_bus_message_read(m, "ss", &parent, &title);
    portal.title = title;
    sd_bus_message_enter_container(m, 'a', "{sv}");
    while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
      const char* key = nullptr;
      sd_bus_message_read(m, "s", &key);
      const char* token = nullptr;
      // The token comes as a string inside a variant. It becomes the last part of the request
      // path, which lets the caller listen there before the reply arrives.
      if (std::string(key) == "handle_token" && sd_bus_message_read(m, "v", "s", &token) >= 0) {
        portal.token = token;
      } else {
        portal.filtered |= std::string(key) == "filters";
        // An entry must be read to its end before it can be left, so the values of other options
        // are skipped.
        sd_bus_message_skip(m, "v");
      }
      sd_bus_message_exit_container(m);
    }
    // The unique name without its colon and with underscores for dots: ":1.5" becomes "1_5" in the
    // path. The caller works out the same path from its own name.
    std::string sender = sd_bus_message_get_sender(m) + 1;
    for (char& c : sender)
      if (c == '.') c = '_';
    std::string path = "/org/freedesktop/portal/desktop/request/" + sender + "/" + portal.token;
    // The reply goes out before the signal, as the caller first learns that its request exists and
    // then how it ended.
    sd_bus_reply_method_return(m, "o", path.c_str());
    portal.asked = true;
    if (portal.code_ >= 0)
      sd_bus_emit_signal(sd_bus_message_get_bus(m), path.c_str(), "org.freedesktop.portal.Request", "Response", "ua{sv}",
                         uint32_t(portal.code_), 1, "uris", "as", 1, portal.uri_.c_str());
    // A positive result tells sd-bus that the call is dealt with, since the reply has already been
    // sent.
    return 1;
  }
  // Called when the asking side gives up its request; the count lets a test see that it happened,
  // and how often.
  static int Close(sd_bus_message* m, void* self, sd_bus_error*) {
    ++static_cast<FakePortal*>(self)->closed;
    return sd_bus_reply_method_return(m, "");
  }
  static constexpr sd_bus_vtable kVtable[] = {
      SD_BUS_VTABLE_START(0), SD_BUS_METHOD("OpenFile", "ssa{sv}", "o", OpenFile, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};
  static constexpr sd_bus_vtable kRequestVtable[] = {
      SD_BUS_VTABLE_START(0), SD_BUS_METHOD("Close", "", "", Close, SD_BUS_VTABLE_UNPRIVILEGED), SD_BUS_VTABLE_END};

  sd_bus* bus_ = nullptr;
  bool ok_ = false;
  int code_;
  std::string uri_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class FileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    fs::create_directories(bin);
  }
  // A stand-in chooser program that records its arguments (one a line) and prints `answer`.
  void Program(const std::string& name, const std::string& answer) {
    // The folder is written into the script in single quotes. One argument a line lets ArgsOf tell
    // arguments with spaces apart.
    std::ofstream(bin + "/" + name) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << dir / (name + ".args")
                                    << "'\necho '" << answer << "'\n";
    fs::permissions(bin + "/" + name, fs::perms::owner_all);
  }
  // Picks once on `busAddress` with only `bin` in PATH; waits for the answer as frames would.
  std::optional<eng::IGallery::PickAnswer> Pick(const std::string& busAddress, const std::string& title = "") {
    // PATH and the bus address belong to the whole process, so both are saved here and put back
    // once the pick has started.
    std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const char* savedBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string savedBusText = savedBus ? savedBus : "";
    setenv("PATH", bin.c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", busAddress.c_str(), 1);
    std::optional<eng::IGallery::PickAnswer> got;
    {
      plat::DesktopGallery gallery({dir.str(), true}, mainThread);
      gallery.PickImage(title, "image/*", [&](const eng::IGallery::PickAnswer& a) { got = a; });
      // Put back as soon as PickImage returns, so the pick must have taken both settings by then
      // and not look at them later from another thread.
      setenv("PATH", savedPath.c_str(), 1);
      if (savedBus) setenv("DBUS_SESSION_BUS_ADDRESS", savedBusText.c_str(), 1);
      else unsetenv("DBUS_SESSION_BUS_ADDRESS");
      // Even if the chooser has answered by now, the callback runs from Drain and not from the
      // thread that asked.
      EXPECT_FALSE(got) << "the answer waits for the main thread";
      // Allows 1000 * 10 ms = 10 seconds. The gallery stays alive through the loop, as ending it
      // would close the dialog.
      for (int i = 0; i < 1000 && !got; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        mainThread.Drain();  // the only place the answer can arrive
      }
    }
    return got;
  }
  // A program that was not started has no record, which gives an empty list.
  std::vector<std::string> ArgsOf(const std::string& name) {
    std::ifstream in(dir / (name + ".args"));
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    return args;
  }

  test::TempDir dir;
  std::string bin = dir / "bin";
  eng::MainThreadQueue mainThread;
};

TEST_F(FileChooserTest, ThePortalAnswersFirst) {
  PrivateBus bus(dir);
  ASSERT_TRUE(bus.up()) << "dbus-daemon (scripts/setup installs it)";
  // Would answer with another path if it were asked, so its missing record at the end shows that
  // the portal was enough.
  Program("zenity", "/from/zenity.png");
  struct Case {
    const char* what;
    int code;
    const char* uri;
    std::optional<std::string> want;
  } cases[] = {
      {"picked", 0, "file:///photos/my%20pick.png", "/photos/my pick.png"},
      {"cancelled", 1, "", std::nullopt},
      {"not a local file", 0, "https://example.org/a.png", std::nullopt},
  };
  for (const Case& c : cases) {
    // A new portal for each case; the one before has left the bus by then, so the name is free to
    // claim.
    FakePortal portal(bus.address(), c.code, c.uri);
    ASSERT_TRUE(portal.ok());
    auto got = Pick(bus.address(), "Pick; $(touch x)");
    ASSERT_TRUE(got) << c.what;
    // Code 0 with a file address gives the path with %20 turned into a space. Cancelling, or an
    // address that is not a local file, gives no path, and neither counts as a missing chooser.
    EXPECT_EQ(got->path, c.want) << c.what;
    EXPECT_FALSE(got->noChooser) << c.what;
    // The title reaches the portal as it was given, shell characters included.
    EXPECT_EQ(portal.title, "Pick; $(touch x)") << c.what;
    EXPECT_TRUE(portal.filtered) << c.what << ": pictures only";
  }
  EXPECT_FALSE(fs::exists(dir / "zenity.args")) << "the portal answered: no other chooser is started";
}

TEST_F(FileChooserTest, ClosingTheGalleryClosesThePortalsDialog) {
  PrivateBus bus(dir);
  ASSERT_TRUE(bus.up());
  FakePortal portal(bus.address(), -1, "");
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
  {
    plat::DesktopGallery gallery({dir.str(), true}, mainThread);
    gallery.PickImage("", "image/*", [](const eng::IGallery::PickAnswer&) {});
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The gallery must not go before the request has reached the portal, or there would be no open
    // dialog to close.
    for (int i = 0; i < 500 && !portal.asked; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }  // returns although nobody answers the dialog
  // Close arrives on the portal's own thread, perhaps after the gallery is gone, so it is waited
  // for.
  for (int i = 0; i < 500 && !portal.closed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(portal.closed, 1);
}

// Without a portal on the bus (or without a bus) the programs are asked, zenity before kdialog.
TEST_F(FileChooserTest, WithoutThePortalZenityThenKdialog) {
  PrivateBus bus(dir);
  ASSERT_TRUE(bus.up());
  Program("kdialog", "/from/kdialog.png");
  // The bus runs, but nobody owns the portal's name and there is no service file to start one.
  // Zenity is not in `bin` yet, so kdialog is the one left to answer.
  auto got = Pick(bus.address(), "Pick");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->path, "/from/kdialog.png");
  EXPECT_EQ(ArgsOf("kdialog"), (std::vector<std::string>{"--getopenfilename", ":makeover", "image/png image/jpeg", "--title", "Pick"}));

  Program("zenity", "/photos/my pick.png");
  // Nothing listens at this address. Both programs are in `bin` by now, so zenity's answer shows
  // that it comes first.
  got = Pick("unix:path=" + dir / "no-bus");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->path, "/photos/my pick.png") << "the line end is trimmed, the space kept";
  // No title was given, so no --title argument appears, unlike in the kdialog call above.
  EXPECT_EQ(ArgsOf("zenity"),
            (std::vector<std::string>{"--file-selection", "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"}));
}

TEST_F(FileChooserTest, WithNoChooserAtAllTheAnswerSaysSo) {
  // Nothing was put into `bin` and no bus answers, so each way fails in turn. An answer still has
  // to come, and noChooser sets it apart from a cancelled pick, which has no path either.
  auto got = Pick("unix:path=" + dir / "no-bus");
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->path);
  EXPECT_TRUE(got->noChooser);
  EXPECT_TRUE(eng::Log::Contains("no file chooser"));
}

// An empty path means refused. The host may be left out or be localhost, and each % needs two hex
// digits after it. %00 is refused because a zero byte would end the path early in system calls.
TEST(PortalFileChooser, TakesOnlyLocalFileUris) {
  const std::pair<const char*, const char*> cases[] = {
      {"file:///a%20b/c.png", "/a b/c.png"}, {"file://localhost/x.jpg", "/x.jpg"}, {"file://server/x.png", ""},
      {"http://x/y.png", ""},                {"file:///bad%2", ""},                 {"file:///nul%00.png", ""},
      {"file:///%zz.png", ""},
  };
  for (auto [uri, path] : cases) EXPECT_EQ(plat::PathOfFileUri(uri), path) << uri;
}

}  // namespace
