#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/Backends.h"
#include "app/CommandLine.h"
#include "app/RealTimePace.h"
#include "engine/Engine.h"
#include "engine/drive/PlayScript.h"

namespace eng {
class Engine;
class PlayScriptRecorder;
class RecordingGallery;
class RecordingHttp;
class IHttp;
class FileLock;
}
namespace plat {
class SdlApp;
class SdlRenderer;
class SdlAudio;
class SdlEvents;
class SdlTextInput;
struct HttpLimits;
class SimulatedAdNetwork;
class X11DisplayWatch;
}  // namespace plat

namespace app {

// The running game: the platform backends wired into a world, and its frame loop.
class Game : public eng::ScriptHost {
 public:
  explicit Game(Options options);
  ~Game() override;
  // The status of a run whose window the display took away (settings saved).
  static constexpr int kDisplayLost = 4;

  // 0 on a normal end; 1 on a failed script expectation; 2 when start-up fails;
  // kDisplayLost; 128 + the signal that ended it.
  int Run();

  void StepFrame(const std::function<void()>& beforePresent = {}) override;
  float FrameSeconds() const override { return 1.f / static_cast<float>(options_.fps.value_or(60)); }
  bool Screenshot(const std::string& file, std::string& error) override;
  void LeaveAndReturn() override;
  void StartRealTime() override;

 private:
  bool Start(const eng::PlayScript::Start& header);
  bool LockDataFolder(const std::string& data);
  bool StartRecording(uint64_t seed, const std::string& scene);
  std::string CacheFolder(const std::string& data, const std::string& userCache) const;
  plat::HttpLimits HttpLimits() const;
  bool LoadScript(eng::PlayScript& script);
  bool MakeAds(uint64_t seed, const std::string& dataDir);
  void Advance(float dt);
  void FinishSaves();
  int RunInteractive();
  void WindowFrame(bool draw);
  int RunMonkey();
  void SaveAsTheDisplayGoes();
  std::string ScreenshotPath(const std::string& file);
  void ReportTiming(const std::string& scene, double loadStartedMs);
  void KeepPace();

  Options options_;
  std::unique_ptr<eng::FileLock> dataLock_;  // first in, last out: held until the world has saved
  std::unique_ptr<plat::SdlApp> sdl_;
  std::unique_ptr<eng::Engine> world_;
  std::unique_ptr<plat::SdlRenderer> renderer_;
  std::unique_ptr<plat::X11DisplayWatch> displayWatch_;
  std::unique_ptr<plat::SdlAudio> audio_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<plat::SdlTextInput> textInput_;
  std::unique_ptr<Gallery> gallery_;
  std::unique_ptr<eng::IHttp> http_;
  std::unique_ptr<plat::SimulatedAdNetwork> ads_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<plat::SdlEvents> events_;
  std::unique_ptr<eng::PlayScriptRecorder> recorder_;
  std::unique_ptr<eng::RecordingGallery> recordingGallery_;
  std::unique_ptr<eng::RecordingHttp> recordingHttp_;
  std::optional<RealTimePace> pace_;  // --real-time, from the start or from a script's real-time line
  bool timing_ = false;         // MAKEOVER_TIMING=1: start-up and scene switch times on the console
  bool firstFrameDone_ = false;
  std::string lastScene_;
  std::string keptAnswersDir_;  // where the downloads' last good answers are kept
  double sceneLoadStartedMs_ = -1;
};

}  // namespace app
