#include "app/Game.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "app/Allocator.h"
#include "app/ContentDir.h"
#include "app/Leftovers.h"
#include "app/Signals.h"
#include "app/WindowLoop.h"
#include "engine/EngineTypes.h"
#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/drive/PlayScriptRecorder.h"
#include "engine/run/Time.h"
#include "engine/drive/RecordingGallery.h"
#include "engine/drive/RecordingHttp.h"
#include "engine/drive/ScriptCommands.h"
#include "engine/io/FileLock.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Log.h"
#include "engine/drive/Monkey.h"
#include "engine/io/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/run/Random.h"
#include "engine/run/SerialWorker.h"
#include "game/DesignSize.h"
#include "game/GameNames.h"
#include "game/GameTypes.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/http/ScriptedHttp.h"
#include "platform/sdl/DiskRasterCache.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextInput.h"
#include "platform/sdl/WindowIdentity.h"
#include "platform/sdl/X11Display.h"
#include "platform/xdg/UserFolders.h"

#ifndef MAKEOVER_VERSION
#define MAKEOVER_VERSION "dev"
#endif

namespace app {

namespace fs = std::filesystem;

namespace {
// Thrown from a frame when a termination signal arrived or the display failed: unwinds a play script to Run.
struct Interrupted {};

// The line a recording gets when the internet comes or goes.
std::string NetworkLine(bool online) { return eng::ScriptLine("network", {online ? "online" : "offline"}); }

// Milliseconds since the process started (the clock is first read in main's static init).
const auto kProcessStart = std::chrono::steady_clock::now();
double SinceStartMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}
}  // namespace

constexpr const char* kFirstScene = game::scene::kSplash;

Game::Game(Options options) : options_(std::move(options)) {
  const char* t = std::getenv("MAKEOVER_TIMING");
  timing_ = t && std::string(t) == "1";
}

Game::~Game() {
  // No ad reports once the world starts going.
  if (ads_) ads_->Shutdown();
  // The objects go while every backend still stands; the galleries then finish
  // the saves under way, posting to the world's queue, so they go before the world.
  if (world_) world_->DestroyAll();
  recordingGallery_.reset();
  gallery_.reset();
  // Then the world: its audio sources and pictures use the other backends.
  world_.reset();
  displayWatch_.reset();  // its last words save the world's settings
  recordingHttp_.reset();
  http_.reset();  // drops the downloads under way without waiting for them
  ads_.reset();
  analytics_.reset();  // writes the events still waiting, if the disk answers in time
  events_.reset();
  audio_.reset();
  renderer_.reset();
}

bool Game::Start(const eng::PlayScript::Start& header) {
  TuneAllocator(!options_.headless);
  std::string error;
  std::string content = FindContentDir(error);
  if (content.empty()) {
    eng::Log::Error(error);
    return false;
  }
  plat::UseWindowClass("org.makeoverstudio.Makeover");  // the StartupWMClass of packaging/*.desktop
  sdl_ = std::make_unique<plat::SdlApp>(!options_.headless || kDrawsOnScreenOnly);
  if (!sdl_->ok()) return false;
  plat::UserFolders folders = plat::UserFolders::Find(plat::UserEnvironment::OfThisProcess());
  std::string data = options_.dataDir.empty() ? folders.data : options_.dataDir;
  std::string pictures = options_.galleryDir.empty() ? folders.pictures : options_.galleryDir;
  // Never the current folder: without a home the user says where.
  if (data.empty() || pictures.empty()) {
    eng::Log::Error(std::string("cannot tell where the ") + (data.empty() ? "data" : "pictures") +
                    " folder is (HOME is not an absolute path and the password database has no home for this user); "
                    "give " + (data.empty() ? "--data-dir DIR" : "--gallery-dir DIR"));
    return false;
  }
  if (std::string error; !plat::CreatePrivateFolders(data, error)) {
    eng::Log::Error("cannot use the data folder " + data + " (" + error + ")");
    return false;
  }
  if (!LockDataFolder(data)) return false;

  plat::SdlRendererOptions ro;
  ro.designSize = game::kDesignSize;
  ro.headless = options_.headless && !kDrawsOnScreenOnly;
  ro.forceSoftware = options_.softwareRenderer;
  ro.windowWidth = options_.width;
  ro.windowHeight = options_.height;
  ro.contentDir = content;
  ro.iconFile = "art/characters/portrait_0.svg";   // the menu entry's icon too
  std::string cache = kKeepsRastersOnDisk ? CacheFolder(data, folders.cache) : "";
  // A headless run on a fresh data folder (a test's, a replay's) keeps no
  // rasters on disk: writing them costs more than the run draws, and nothing reads them again.
  std::error_code ec;
  if (!(options_.headless && !options_.dataDir.empty() && !fs::exists(cache, ec))) ro.cacheDir = cache;
  // The last good promotion downloads live beside the rasters: as safe to delete, asked about again next start.
  if (!cache.empty()) keptAnswersDir_ = (fs::path(cache) / "downloads").string();
  renderer_ = plat::SdlRenderer::Create(ro);
  if (!renderer_) return false;
  displayWatch_ = std::make_unique<plat::X11DisplayWatch>([this] { SaveAsTheDisplayGoes(); }, kDisplayLost);

  try {
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
  } catch (const eng::TypeRegistryError& e) {
    eng::Log::Error(e.what());
    return false;
  }
  // The services first: the world is handed them once, as one set.
  auto queue = std::make_unique<eng::MainThreadQueue>();
  plat::SdlRenderer* r = renderer_.get();
  device_ = std::make_unique<Device>(MAKEOVER_VERSION, [r](float s) { r->Shake(s); });
  // A play script answers the picks itself (pick-file, pick-cancel), in a window too.
  bool chooser = !options_.headless && options_.script.empty();
  gallery_ = std::make_unique<Gallery>(plat::DesktopGalleryOptions{pictures, chooser, !chooser}, *queue);
  // A script answers the downloads itself (download), unless it names a server to fetch from.
  if (!options_.script.empty() && options_.promoBase.empty())
    http_ = std::make_unique<plat::ScriptedHttp>(HttpLimits(), *queue);
  else
    http_ = std::make_unique<NetworkHttp>(HttpLimits());
  if (!options_.headless) {
    audio_ = std::make_unique<plat::SdlAudio>(content);
    textInput_ = std::make_unique<plat::SdlTextInput>();
  }
  uint64_t seed = options_.seed ? *options_.seed
                  : header.seed ? *header.seed
                  : options_.headless ? 1
                                      : static_cast<uint64_t>(std::random_device{}());
  if (!MakeAds(seed, data)) return false;
  eng::Services services{audio_.get(), device_.get(), renderer_.get(), textInput_.get(),
                         gallery_.get(),  http_.get(),   ads_.get(),      analytics_.get()};
  if (!options_.record.empty()) {
    // From here on the answers the gallery and the downloads bring reach the game through the recorder.
    recorder_ = std::make_unique<eng::PlayScriptRecorder>();
    recordingGallery_ = std::make_unique<eng::RecordingGallery>(*gallery_, *recorder_, *queue);
    recordingHttp_ = std::make_unique<eng::RecordingHttp>(*http_, *queue, options_.record);
    services.gallery = recordingGallery_.get();
    services.http = recordingHttp_.get();
  }
  world_ = std::make_unique<eng::Engine>(content, data, services, std::move(queue));
  RemoveLeftoversOfKilledWrites(data, ro.cacheDir, world_->settings().GetString(game::key::kOldPath),
                                world_->settings().GetString(game::key::kImageName));
  world_->rendering().SetDesignSize(game::kDesignSize);
  events_ = std::make_unique<plat::SdlEvents>(*world_, [r] { return r->letterbox(); }, audio_.get());
  // Paused, the game draws nothing; a window uncovered meanwhile shows the picture again, not what was over it.
  if (!options_.headless) {
    events_->OnExposedWhilePaused([this, r] {
      world_->rendering().Redraw(*r);
      r->EndFrame();
    });
    events_->SkipQuietLooks(r->window());
  }
  // A window draws the frames it shows (see WindowFrame); headless, only those read.
  world_->rendering().SetDrawEveryFrame(options_.drawEveryFrame);
  world_->rendering().SetCheckRepeats(options_.checkStillFrames);
  if (options_.realTime && !header.realTimeLater) KeepPace();

  world_->random().Seed(seed);
  header.StoreSettings(world_->settings());
  std::string scene = !options_.scene.empty() ? options_.scene : !header.scene.empty() ? header.scene : kFirstScene;
  ads_->Attach(*world_);
  if (recorder_ && !StartRecording(seed, scene)) return false;
  if (!world_->LoadSceneNow(scene)) return false;
  device_->KeepScreenOn(true);
  return true;
}

// Two copies on one data folder would each write their own settings over the
// other's, so the second one does not start. A folder that cannot be locked
// at all (a file system without locks) still plays, with a warning.
bool Game::LockDataFolder(const std::string& data) {
  dataLock_ = std::make_unique<eng::FileLock>((fs::path(data) / "instance.lock").string());
  switch (dataLock_->state()) {
    case eng::FileLock::State::kHeld:
      return true;
    case eng::FileLock::State::kTaken:
      eng::Log::Error("the data folder " + data +
                      " is in use by another copy of the game; close that one first, or give this one another "
                      "--data-dir");
      return false;
    case eng::FileLock::State::kFailed:
      eng::Log::Error("cannot lock the data folder " + data + " (" + dataLock_->error() +
                      "); a second copy started on it would not be stopped");
      return true;
  }
  return true;
}

// The rasters go to the user's cache folder; a data folder given on the command
// line (tests, replays, a second profile) keeps its own, so it stays whole.
// The folder they used to share with the settings is emptied of them once.
std::string Game::CacheFolder(const std::string& data, const std::string& userCache) const {
  std::string own = (fs::path(data) / "cache").string();
  if (!options_.dataDir.empty()) return own;
  plat::DiskRasterCache::Retire(own);
  if (std::string error; !userCache.empty() && !plat::CreatePrivateFolders(userCache, error))
    eng::Log::Error("cannot use the cache folder " + userCache + " (" + error + "); rasters are not kept on disk");
  return userCache;
}

// Headless runs (tests, scripts, CI) reach no server but the one --promo-base
// names, nor does any run with MAKEOVER_OFFLINE=1.
plat::HttpLimits Game::HttpLimits() const {
  plat::HttpLimits limits;
  limits.userAgent = std::string("makeover/") + MAKEOVER_VERSION;
  limits.serverOverride = options_.promoBase;
  limits.keepPictureBytes = !options_.record.empty();
  limits.keptAnswersDir = keptAnswersDir_;
  const char* offline = std::getenv("MAKEOVER_OFFLINE");
  limits.offline = (options_.headless && options_.promoBase.empty()) || (offline && std::string(offline) == "1");
  return limits;
}

// Work the workers of a build without threads hold runs first (all of it in a
// scripted run, so the frames stay the same; a slice in a window). Then the ad
// network: what it reports now is handled in this frame's update.
void Game::Advance(float dt) {
  constexpr double kWorkSliceMs = 6;
  eng::SerialWorker::RunQueued(options_.headless ? std::numeric_limits<double>::infinity() : kWorkSliceMs);
  ads_->Advance(dt);
  world_->Step(dt);
}

// Headless runs are scripted plays: the network is there until a script takes it
// away, and ads fill only where a fill file or the script says so.
bool Game::MakeAds(uint64_t seed, const std::string& dataDir) {
  if (options_.headless) device_->SetInternetReachable(true);
  plat::FillPlan plan = plat::FillPlan::Default(options_.headless);
  bool named = !options_.adsFile.empty();
  std::string file = named ? options_.adsFile : (fs::path(dataDir) / "ads.json").string();
  if (std::string error; !plat::FillPlan::Load(file, named, plan, error)) {
    eng::Log::Error("ad fill file " + file + ": " + error);
    // A file named on the command line is the user's intent; a stale one in the data folder is not.
    if (named) return false;
  }
  Device* device = device_.get();
  ads_ = std::make_unique<plat::SimulatedAdNetwork>(std::move(plan), seed,
                                                    [device] { return device->IsInternetReachable(); });
  analytics_ = std::make_unique<Analytics>((fs::path(dataDir) / "analytics.jsonl").string());
  return true;
}

// From here on the player's input and the route's changes reach the game through the recorder too.
bool Game::StartRecording(uint64_t seed, const std::string& scene) {
  Device* device = device_.get();
  device_->ReportRouteChanges([this, device](bool on) {
    recorder_->Note(NetworkLine(on), [device, on] { device->SetInternetReachable(on); });
  });
  std::string error;
  // The replay runs headless: it gets the window's ads and network, so the same ads fill the same frames.
  std::vector<std::string> setup = ads_->plan().Commands();
  setup.push_back(NetworkLine(device_->IsInternetReachable()));
  recorder_->SetSetup(std::move(setup));
  if (!recorder_->Open(options_.record, {seed, scene, options_.fps.value_or(60)}, *world_, error)) {
    eng::Log::Error(error);
    return false;
  }
  events_->SendInputTo(*recorder_);
  return true;
}

void Game::StepFrame(const std::function<void()>& beforePresent) {
  if (TerminationSignal() || !plat::DisplayError().empty()) throw Interrupted{};
  events_->Pump();
  double started = SinceStartMs();
  Advance(FrameSeconds());
  if (beforePresent) beforePresent();
  renderer_->EndFrame();
  ReportTiming(world_->sceneName(), started);
  if (pace_) pace_->WaitForStep();
}

// A scene switch counts from the frame that loads it to the end of the first frame with it;
// headless, that frame is drawn only when something reads it, and the line says which.
void Game::ReportTiming(const std::string& scene, double frameStartedMs) {
  if (!timing_) return;
  std::string drawn = world_->rendering().drewLastFrame() ? " (drawn)" : " (not drawn)";
  if (!firstFrameDone_) {
    firstFrameDone_ = true;
    lastScene_ = scene;
    eng::Log::Report("timing: first frame at " + std::to_string(SinceStartMs()) + " ms" + drawn);
    return;
  }
  if (sceneLoadStartedMs_ >= 0) {
    eng::Log::Report("timing: switch to " + scene + " took " + std::to_string(SinceStartMs() - sceneLoadStartedMs_) +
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
    eng::Log::Report("screenshots go to " + pattern);
  }
  return (fs::path(options_.screenshotDir) / file).string();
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
  // Read back by tests and people, not kept: the fastest encoding, bands of the frame deflated side by side.
  return eng::WritePng(shot, path, error, {.strips = 4});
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
  RunWindowLoop(*events_, FrameSeconds(), [this](bool draw) { WindowFrame(draw); });
  return 0;
}

// One fixed step of the window, shown when `draw`; a recording sees it go by.
void Game::WindowFrame(bool draw) {
  double started = SinceStartMs();
  if (draw) world_->rendering().RequestFrame();
  if (recorder_) recorder_->BeforeStep(*world_);
  Advance(FrameSeconds());
  if (recorder_) recorder_->AfterStep(*world_);
  if (world_->rendering().drewLastFrame()) renderer_->EndFrame();
  ReportTiming(world_->sceneName(), started);
}

// Each step ends no earlier than its due time, every frame drawn and shown, as a player's window does.
void Game::KeepPace() {
  pace_.emplace(FrameSeconds());
  world_->rendering().SetDrawEveryFrame(true);
}

// A script's set-up played as fast as it can; what follows, at the pace asked for.
void Game::StartRealTime() {
  if (!options_.realTime || pace_) return;
  KeepPace();
  eng::Log::Report("playing at the clock's pace from here");
}

void Game::LeaveAndReturn() {
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  events_->Handle(e);
  e.type = SDL_APP_DIDENTERFOREGROUND;
  events_->Handle(e);
}

int Game::RunMonkey() {
  eng::MonkeyOptions monkey;
  monkey.seconds = options_.monkey;
  monkey.seed = options_.seed.value_or(1);
  return eng::Monkey(*world_, *this, monkey).Run();
}

// A photo taken just before the end is still written, and its outcome (the
// console line, the stored path) lands before the settings are written last.
void Game::FinishSaves() {
  constexpr std::chrono::seconds kLongestWait{5};
  if (!gallery_->FinishSaves(kLongestWait))
    eng::Log::Error("a photo was still being written after 5 s; the game ends without waiting for it");
  world_->mainThread().Drain();
}

// The connection to the display is gone: nothing more can be drawn or pumped, only kept.
void Game::SaveAsTheDisplayGoes() {
  if (world_ && gallery_) FinishSaves();
  if (world_) world_->settings().Save();
  eng::Log::Error("the connection to the display was lost; settings saved, the game ends");
}

int Game::Run() {
  // A bad script is reported before anything starts.
  eng::PlayScript script;
  if (!options_.script.empty() && !LoadScript(script)) return 2;
  if (!options_.fps) options_.fps = script.start().fps;
  if (!Start(script.start())) return 2;
  CatchTerminationSignals();
  int status = 0;
  try {
    status = options_.monkey > 0      ? RunMonkey()
             : options_.script.empty() ? RunInteractive()
                                       : script.Run(*world_, *this);
  } catch (const Interrupted&) {
  }
  FinishSaves();
  if (options_.checkStillFrames)
    eng::Log::Report("still frames checked against their drawing anew: " +
                     std::to_string(world_->rendering().repeatsChecked()));
  if (timing_) {
    const eng::Time& t = world_->time();
    eng::Log::Report("timing: played " + std::to_string(t.frameCount) + " frames, " +
                     std::to_string(t.unscaledTime) + " s of game time, in " + std::to_string(SinceStartMs()) + " ms");
    eng::Log::Report("timing: renderer held at most " + std::to_string(renderer_->peakRasterBytes() >> 20) +
                     " MB of rasters; at the end " + std::to_string(renderer_->rasterBytes() >> 20) + " MB in " +
                     std::to_string(renderer_->rasterCount()) + " rasters, " +
                     std::to_string(renderer_->openFonts()) + " font sizes open");
  }
  world_->settings().Save();
  if (recorder_) recorder_->Finish(*world_, options_.recordChecks);
  if (const std::string& error = plat::DisplayError(); !error.empty()) {
    eng::Log::Error("the window was lost (X error: " + error + "); settings saved, the game ends");
    return kDisplayLost;
  }
  // Ended by a signal: the shell's convention, 128 + the signal's number.
  if (int signal = TerminationSignal()) {
    eng::Log::Report("ended by signal " + std::to_string(signal) + "; settings saved");
    return 128 + signal;
  }
  return status;
}

}  // namespace app
