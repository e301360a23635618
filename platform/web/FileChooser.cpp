// The web page's file chooser: the browser's file input. It stands where the
// desktop's chooser (platform/gallery/FileChooser.cpp) does, behind the same class.
#include "platform/gallery/FileChooser.h"

#include <emscripten/emscripten.h>

#include "platform/gallery/PortalFileChooser.h"
#include "platform/gallery/ProgramFileChooser.h"

#include <map>

namespace plat {

namespace {
constexpr int kLargestFileBytes = 64 << 20;  // a phone's photo is far smaller; past this it is refused

std::map<int, FileChooser::Done>& Waiting() {
  static std::map<int, FileChooser::Done> waiting;
  return waiting;
}

// Opens the input; the picked file is copied into the page's files, its path
// (or none: cancelled, unreadable, too large) reported to makeover_pick_ended.
EM_JS(void, js_pick_file, (int id, const char* accept, int largest), {
  const input = document.createElement('input');
  input.type = 'file';
  input.accept = UTF8ToString(accept);
  input.style.display = 'none';
  let answered = false;
  const answer = (path, note) => {
    if (answered) return;
    answered = true;
    input.remove();
    const p = path ? allocateUTF8(path) : 0;
    const n = allocateUTF8(note || "");
    _makeover_pick_ended(id, p, n);
    if (p) _free(p);
    _free(n);
  };
  input.addEventListener('cancel', () => answer(null, ""));
  input.addEventListener('change', async () => {
    const file = input.files && input.files[0];
    if (!file) return answer(null, "");
    if (file.size > largest) return answer(null, 'the picked file is over ' + largest + ' bytes');
    try {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const dir = '/tmp/picked';
      try { FS.mkdirTree(dir); } catch (e) {}
      /* The browser's name, kept to letters, digits, dots, dashes and underscores. */
      const path = dir + '/' + id + '-' + (file.name.replace(/[^A-Za-z0-9._-]/g, '_').slice(-80) || 'picture');
      FS.writeFile(path, bytes);
      answer(path, "");
    } catch (e) {
      answer(null, 'the picked file cannot be read: ' + e);
    }
  });
  document.body.appendChild(input);
  input.click();
  Module.openPick = input;
});

EM_JS(void, js_close_pick, (), {
  if (Module.openPick) Module.openPick.remove();
  Module.openPick = null;
});
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void makeover_pick_ended(int id, const char* path, const char* note) {
  auto it = Waiting().find(id);
  if (it == Waiting().end()) return;
  FileChooser::Done done = std::move(it->second);
  Waiting().erase(it);
  eng::IGallery::PickAnswer answer;
  if (path) answer.path = path;
  done(std::move(answer), note);
}

// The page has neither the desktop portal nor chooser programs: the chooser
// never makes them, its members only name the portal's end.
PortalFileChooser::~PortalFileChooser() = default;

FileChooser::FileChooser() = default;

FileChooser::~FileChooser() { Close(); }

void FileChooser::Open(const std::string&, const std::string& mime, Done done) {
  static int next = 1;
  int id = next++;
  running_ = true;
  Waiting()[id] = [this, done = std::move(done)](eng::IGallery::PickAnswer answer, std::string note) {
    running_ = false;
    done(std::move(answer), std::move(note));
  };
  js_pick_file(id, mime.empty() ? "image/*" : mime.c_str(), kLargestFileBytes);
}

void FileChooser::Close() {
  if (!running_) return;
  js_close_pick();
  Waiting().clear();
  running_ = false;
}

}  // namespace plat
