#include "platform/gallery/FileChooser.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

extern char** environ;

namespace plat {

namespace {
// What zenity offers for a MIME filter; only pictures are asked for.
std::string FilterFor(const std::string& mime) {
  return mime.rfind("image/", 0) == 0 ? "Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG" : "All files | *";
}

// Runs argv with its standard output read back; exit status in `status`.
bool RunReading(const std::vector<std::string>& args, std::atomic<pid_t>& child, std::string& out, int& status) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return false;
  }
  child = pid;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
  close(fds[0]);
  waitpid(pid, &status, 0);
  child = 0;
  return true;
}
}  // namespace

FileChooser::~FileChooser() { Close(); }

std::string FileChooser::FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    std::string candidate = (std::filesystem::path(dir) / name).string();
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

void FileChooser::Open(const std::string& title, const std::string& mime, Done done) {
  Close();
  std::string zenity = FindProgram("zenity");
  if (zenity.empty()) {
    done(std::nullopt, "no file chooser (zenity) is installed: the pick is cancelled");
    return;
  }
  std::vector<std::string> args = {zenity, "--file-selection", "--file-filter=" + FilterFor(mime)};
  if (!title.empty()) args.push_back("--title=" + title);
  running_ = true;
  thread_ = std::thread([this, args, done = std::move(done)] {
    std::string out;
    int status = 0;
    std::optional<std::string> path;
    std::string note;
    if (!RunReading(args, child_, out, status)) {
      note = "the file chooser could not be started: the pick is cancelled";
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !out.empty()) {
      while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
      path = out;
    }
    // Closed before answering, so the answer's handler may open the next pick.
    running_ = false;
    done(std::move(path), std::move(note));
  });
}

void FileChooser::Close() {
  if (pid_t pid = child_; pid > 0) kill(pid, SIGTERM);  // only the chooser this object started
  if (thread_.joinable()) thread_.join();
}

}  // namespace plat
