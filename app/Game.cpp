#include "app/Game.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/ContentDir.h"
#include "app/Signals.h"
#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/run/Random.h"
#include "engine/audio/AudioSource.h"
#include "game/GameTypes.h"
#include "game/ObjectList.h"
#include "game/audio/SoundEntries.h"
#include "platform/device/DesktopDevice.h"
#include "platform/gallery/DesktopGallery.h"
#include "platform/gallery/PicturesFolder.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextInput.h"

#ifndef MAKEOVER_VERSION
#define MAKEOVER_VERSION "dev"
#endif

namespace app {

namespace fs = std::filesystem;

namespace {
// Thrown from a frame when a termination signal arrived: unwinds a play script to Run.
struct Interrupted {
  int signal;
};

// Milliseconds since the process started (the clock is first read in main's static init).
const auto kProcessStart = std::chrono::steady_clock::now();
double SinceStartMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}
}  // namespace

constexpr const char* kFirstScene = "01_Splash";

Game::Game(Options options) : options_(std::move(options)) {
  const char* t = std::getenv("MAKEOVER_TIMING");
  timing_ = t && std::string(t) == "1";
}

Game::~Game() {
  // The world goes first: its audio sources and pictures use the backends.
  world_.reset();
  gallery_.reset();  // finishes the saves under way
  events_.reset();
  audio_.reset();
  renderer_.reset();
}

bool Game::Start() {
  std::string error;
  std::string content = FindContentDir(error);
  if (content.empty()) {
    eng::Log::Error(error);
    return false;
  }
  sdl_ = std::make_unique<plat::SdlApp>(!options_.headless);
  if (!sdl_->ok()) return false;
  std::string data = options_.dataDir.empty() ? plat::SdlApp::PrefPath() : options_.dataDir;
  std::error_code ec;
  fs::create_directories(data, ec);
  if (ec || !fs::is_directory(data)) {
    eng::Log::Error("cannot use the data folder " + data);
    return false;
  }

  plat::SdlRendererOptions ro;
  ro.headless = options_.headless;
  ro.forceSoftware = options_.softwareRenderer;
  ro.windowWidth = options_.width;
  ro.windowHeight = options_.height;
  ro.contentDir = content;
  ro.cacheDir = (fs::path(data) / "cache").string();
  renderer_ = plat::SdlRenderer::Create(ro);
  if (!renderer_) return false;

  try {
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
  } catch (const eng::TypeRegistryError& e) {
    eng::Log::Error(e.what());
    return false;
  }
  world_ = std::make_unique<eng::World>(content, data);
  world_->renderer = renderer_.get();
  plat::SdlRenderer* r = renderer_.get();
  device_ = std::make_unique<plat::DesktopDevice>(MAKEOVER_VERSION, [r](float s) { r->Shake(s); });
  world_->device = device_.get();
  std::string pictures = options_.galleryDir.empty() ? plat::PicturesFolderOfUser() : options_.galleryDir;
  gallery_ = std::make_unique<plat::DesktopGallery>(plat::DesktopGalleryOptions{pictures, !options_.headless});
  world_->gallery = gallery_.get();
  if (!options_.headless) {
    audio_ = std::make_unique<plat::SdlAudio>(content);
    world_->audio = audio_.get();
    textInput_ = std::make_unique<plat::SdlTextInput>();
    world_->textInput = textInput_.get();
  }
  events_ = std::make_unique<plat::SdlEvents>(*world_, [r] { return r->letterbox(); }, audio_.get());
  world_->rendering().SetDrawEveryFrame(!options_.headless || options_.drawEveryFrame);

  uint64_t seed = options_.seed ? *options_.seed
                  : options_.headless ? 1
                                      : static_cast<uint64_t>(std::random_device{}());
  world_->random().Seed(seed);
  std::string scene = options_.scene.empty() ? kFirstScene : options_.scene;
  if (!world_->LoadSceneNow(scene)) return false;
  device_->KeepScreenOn(true);
  return true;
}

void Game::StepFrame(const std::function<void()>& beforePresent) {
  if (int signal = TerminationSignal()) throw Interrupted{signal};
  events_->Pump();
  double started = SinceStartMs();
  world_->Step(FrameSeconds());
  if (beforePresent) beforePresent();
  renderer_->EndFrame();
  ReportTiming(world_->sceneName(), started);
}

// A scene switch counts from the frame that loads it to the end of the first frame with it;
// headless, that frame is drawn only when something reads it, and the line says which.
void Game::ReportTiming(const std::string& scene, double frameStartedMs) {
  if (!timing_) return;
  std::string drawn = world_->rendering().drewLastFrame() ? " (drawn)" : " (not drawn)";
  if (!firstFrameDone_) {
    firstFrameDone_ = true;
    lastScene_ = scene;
    eng::Log::Info("timing: first frame at " + std::to_string(SinceStartMs()) + " ms" + drawn);
    return;
  }
  if (sceneLoadStartedMs_ >= 0) {
    eng::Log::Info("timing: switch to " + scene + " took " + std::to_string(SinceStartMs() - sceneLoadStartedMs_) +
                   " ms" + drawn);
    sceneLoadStartedMs_ = -1;
  }
  if (scene != lastScene_) {
    lastScene_ = scene;
    sceneLoadStartedMs_ = frameStartedMs;
  }
}

// Relative names go to --screenshot-dir, else to a fresh temporary folder, never
// into whatever folder the game was started from.
std::string Game::ScreenshotPath(const std::string& file) {
  if (fs::path(file).is_absolute()) return file;
  if (options_.screenshotDir.empty()) {
    std::string pattern = (fs::temp_directory_path() / "makeover-screenshots-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    options_.screenshotDir = pattern;
    eng::Log::Info("screenshots go to " + pattern);
  }
  return (fs::path(options_.screenshotDir) / file).string();
}

eng::AudioSource* Game::SoundEntry(const std::string& list, int index, std::string& error) {
  game::SoundController* sc = game::SoundController::instance;
  for (const auto& named : game::sound::kLists) {
    if (named.name != list) continue;
    if (auto* source = sc ? game::ComponentAt<eng::AudioSource>(sc->*named.list, index) : nullptr) return source;
    error = sc ? list + " has no entry " + std::to_string(index) : "there is no sound controller";
    return nullptr;
  }
  error = "no sound list \"" + list + "\"";
  return nullptr;
}

bool Game::Screenshot(const std::string& file, std::string& error) {
  eng::Image shot;
  bool captured = false;
  // Capture a freshly drawn frame, before it is shown, as a window would show it.
  world_->rendering().RequestFrame();
  StepFrame([&] { captured = renderer_->Capture(shot); });
  if (!captured) {
    error = "the frame could not be read back";
    return false;
  }
  std::string path = ScreenshotPath(file);
  if (path.empty()) {
    error = "no temporary folder for the screenshots (give --screenshot-dir)";
    return false;
  }
  std::error_code ec;
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
  return eng::WritePng(shot, path, error);
}

bool Game::LoadScript(eng::PlayScript& script) {
  std::error_code ec;
  if (fs::exists(options_.script, ec) && !fs::is_regular_file(options_.script, ec)) {
    eng::Log::Error("the script " + options_.script + " is not a file");
    return false;
  }
  std::ifstream in(options_.script, std::ios::binary);
  if (!in) {
    eng::Log::Error("cannot open the script " + options_.script);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!script.Parse(text.str(), options_.script, error)) {
    eng::Log::Error(error);
    return false;
  }
  return true;
}

int Game::RunInteractive() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!events_->quit() && !TerminationSignal()) {
    if (events_->paused()) {
      // Minimised or in the background: no game time passes and nothing is drawn at full rate.
      events_->WaitForEvent(250);
      last = Clock::now();
      continue;
    }
    events_->Pump();
    auto now = Clock::now();
    float dt = options_.headless ? FrameSeconds() : std::chrono::duration<float>(now - last).count();
    last = now;
    double started = SinceStartMs();
    world_->Step(std::min(dt, 0.1f));
    renderer_->EndFrame();
    ReportTiming(world_->sceneName(), started);
    if (!options_.headless) {
      auto spent = Clock::now() - now;
      auto frame = std::chrono::duration<float>(FrameSeconds());
      if (spent < frame) SDL_Delay(static_cast<Uint32>(std::chrono::duration<float, std::milli>(frame - spent).count()));
    }
  }
  return 0;
}

int Game::Run() {
  // A bad script is reported before anything starts.
  eng::PlayScript script;
  if (!options_.script.empty() && !LoadScript(script)) return 2;
  if (!Start()) return 2;
  CatchTerminationSignals();
  int status = 0;
  try {
    status = options_.script.empty() ? RunInteractive() : script.Run(*world_, *this);
  } catch (const Interrupted&) {
  }
  world_->settings().Save();
  // Ended by a signal: the shell's convention, 128 + the signal's number.
  if (int signal = TerminationSignal()) {
    eng::Log::Info("ended by signal " + std::to_string(signal) + "; settings saved");
    return 128 + signal;
  }
  return status;
}

}  // namespace app
