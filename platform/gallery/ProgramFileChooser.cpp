/*
 * Picks a file by running zenity or kdialog and reading the path it prints. The constructor looks
 * for the program and builds its whole command line; Ask starts it, reads its output to the end
 * and waits for its exit. Stop may be called from another thread: the mutex guards the child's id
 * and the stop flag that the two share. Ending the program closes its output, which is what lets a
 * waiting Ask go on.
 */
#include "platform/gallery/ProgramFileChooser.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace plat {

namespace {
bool Pictures(const std::string& mime) { return mime.rfind("image/", 0) == 0; }

// The arguments go to the program directly, with no shell between, so a title with spaces or
// quotes needs no escaping. The patterns are listed in both cases, as matching may tell them
// apart.
std::vector<std::string> ZenityArgs(const std::string& zenity, const std::string& title, const std::string& mime) {
  std::vector<std::string> args = {zenity, "--file-selection",
                                   std::string("--file-filter=") +
                                       (Pictures(mime) ? "Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG" : "All files | *")};
  if (!title.empty()) args.push_back("--title=" + title);
  return args;
}

// ":makeover" has KDE start in the folder this game last picked from.
std::vector<std::string> KdialogArgs(const std::string& kdialog, const std::string& title, const std::string& mime) {
  std::vector<std::string> args = {kdialog, "--getopenfilename", ":makeover", Pictures(mime) ? "image/png image/jpeg" : ""};
  if (!title.empty()) args.insert(args.end(), {"--title", title});
  return args;
}
}  // namespace

// Zenity wins when both are installed. With neither, `args_` stays empty and Ask returns its
// initial answer without starting anything.
ProgramFileChooser::ProgramFileChooser(const std::string& title, const std::string& mime) {
  if (std::string zenity = FindProgram("zenity"); !zenity.empty())
    args_ = ZenityArgs(zenity, title, mime);
  else if (std::string kdialog = FindProgram("kdialog"); !kdialog.empty())
    args_ = KdialogArgs(kdialog, title, mime);
}

std::string ProgramFileChooser::FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    // An empty entry in PATH stands for the current folder by convention; it is passed over here.
    if (dir.empty()) continue;
    std::string candidate = (std::filesystem::path(dir) / name).string();
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

ChooserAnswer ProgramFileChooser::Ask() {
  ChooserAnswer answer;
  if (args_.empty()) return answer;
  int fds[2];
  if (pipe(fds) != 0) return answer;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output becomes the pipe's writing end, and the reading end is closed as
  // only this process reads.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  // These pointers lead into the strings of `args_`, which must not change until the program is
  // started. posix_spawn wants a null after the last one.
  for (const std::string& a : args_) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = -1;
  {
    // Started and stopped under one lock, so a Stop never misses the program.
    std::lock_guard lock(mutex_);
    // After a Stop nothing is started and `spawned` stays -1. The child gets this process's
    // environment, where it finds the display to open on.
    if (!stopped_) spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    if (spawned == 0) child_ = pid;
    // Tells a Stop from a program that failed to start: the latter keeps the initial kind.
    answer.kind = stopped_ ? ChooserAnswer::Cancelled : answer.kind;
  }
  posix_spawn_file_actions_destroy(&actions);
  // This process must give up its own writing end, or the read below would never see the end of
  // the output.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return answer;
  }
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  // Collects the exit status; without it the ended child would remain as a zombie.
  waitpid(pid, &status, 0);
  {
    std::lock_guard lock(mutex_);
    child_ = 0;
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  // Picked needs a normal exit with code 0 and some output. A cancelled dialog exits with another
  // code, and a program ended by SIGTERM has not exited normally, so both become Cancelled.
  answer.kind = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !out.empty() ? ChooserAnswer::Picked : ChooserAnswer::Cancelled;
  if (answer.kind == ChooserAnswer::Picked) answer.path = out;
  return answer;
}

// The flag is never cleared, so once stopped this object starts no program again. Stop only sends
// the signal and does not wait; collecting the child is left to Ask.
void ProgramFileChooser::Stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  if (child_ > 0) kill(child_, SIGTERM);  // only the program this object started
}

}  // namespace plat
