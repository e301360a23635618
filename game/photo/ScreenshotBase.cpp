/*
 * Supplies the steps from which the camera variants build their capture routines, plus the gallery
 * pick. A capture hides the controls and asks for a read-back, then hands the image to the gallery
 * save and gets a future, whose outcome the popup shows. The first two steps need an end of frame
 * between them, because an image is accepted only in the frame it was read. Picking is separate:
 * its answer comes by callback and, if a picture loads, ends as the sprite of ScreenImg.
 */
#include "game/photo/ScreenshotBase.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/IGallery.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/run/Time.h"
#include "game/GameNames.h"
#include "game/ObjectList.h"
#include "game/photo/CaptureName.h"
#include "game/photo/GallerySaving.h"
#include "game/photo/PictureSprite.h"
#include "game/photo/SaveResultText.h"

namespace game {

namespace {
constexpr int kPickedLargestSide = 1024;
// How long the popup's step may hold the frame for a save still being written;
// past it the popup waits frame by frame instead.
constexpr std::chrono::milliseconds kSaveWait{2000};

void SetAll(const std::vector<eng::ObjectRef>& list, bool active) {
  for (const eng::ObjectRef& o : list)
    if (o) o->SetActive(active);
}

// The frame read back at this frame's end; black at design size when the screen could not be read.
eng::ImageRef ScreenOfThisFrame(eng::Runtime& world) {
  const eng::RenderSystem& r = world.rendering();
  // A capture left from an earlier frame does not count: one read in frame 41 is refused in frame
  // 42, and the black image is used.
  if (r.capture() && r.captureFrame() == world.time().frameCount) return r.capture();
  auto blank = std::make_shared<eng::Image>();
  blank->width = int(r.designSize().x);
  blank->height = int(r.designSize().y);
  // Three zero bytes per pixel, so 4 x 2 pixels take 24 bytes; the cast comes first so that the
  // whole product is computed as size_t.
  blank->pixels.assign(size_t(blank->width) * blank->height * 3, 0);
  return blank;
}
}  // namespace

// The name CaptureIt is bound to StartCapture, since CaptureIt itself returns a routine that has
// to be handed to StartCoroutine.
void ScreenshotBase::Describe(eng::TypeBuilder<ScreenshotBase>& t) {
  t.Field("ImageSavePopup", &ScreenshotBase::ImageSavePopup)
      .Field("blink", &ScreenshotBase::blink)
      .Field("DuringCaptreItemActive", &ScreenshotBase::DuringCaptreItemActive)
      .Field("GameName", &ScreenshotBase::GameName)
      .Field("ScreenShotName", &ScreenshotBase::ScreenShotName)
      .Field("capturesound", &ScreenshotBase::capturesound)
      .Field("ScreenImg", &ScreenshotBase::ScreenImg)
      .Field("FinalParticles", &ScreenshotBase::FinalParticles)
      .Field("ScreenShotBar", &ScreenshotBase::ScreenShotBar)
      .Field("NoPickerNotice", &ScreenshotBase::NoPickerNotice)
      .Handler("characteranimation", &ScreenshotBase::characteranimation)
      .Handler("CameraButtonClicked", &ScreenshotBase::CameraButtonClicked)
      .Handler("TakeAShot", &ScreenshotBase::TakeAShot)
      .Handler("CaptureIt", &ScreenshotBase::StartCapture)
      .Handler("PlayFinalParticles", &ScreenshotBase::PlayFinalParticles)
      .Handler("StopFinalParticles", &ScreenshotBase::StopFinalParticles)
      .Handler("GotoGamePlayScene", &ScreenshotBase::GotoGamePlayScene)
      .Handler("GetFromGaller", &ScreenshotBase::GetFromGaller)
      .Statics(&ScreenshotBase::statics, &GallerySaving::CapturePath);
}

void ScreenshotBase::characteranimation() {
  if (ScreenShotBar) ScreenShotBar->SetActive(true);
}

void ScreenshotBase::PlayFinalParticles() {
  for (const eng::ObjectRef& o : FinalParticles)
    if (auto* p = o ? o->GetComponent<eng::ParticleSystem>() : nullptr) p->Play();
}

void ScreenshotBase::StopFinalParticles() {
  for (const eng::ObjectRef& o : FinalParticles)
    if (auto* p = o ? o->GetComponent<eng::ParticleSystem>() : nullptr) p->Stop();
}

// Loads no scene: it brings back the controls that HideControlsForCapture switched off, which
// neither capture routine does itself.
void ScreenshotBase::GotoGamePlayScene() { SetAll(DuringCaptreItemActive, true); }

void ScreenshotBase::HideControlsForCapture() {
  // Switched off before the frame is drawn, so that the controls stay out of the picture.
  SetAll(DuringCaptreItemActive, false);
  if (capturesound) capturesound->Play();
  world().rendering().CaptureThisFrame();
}

std::shared_future<eng::SaveOutcome> ScreenshotBase::SaveCapturedScreen() {
  std::string fileName = CaptureFileName(ScreenShotName, Now());
  world().settings().SetString(key::kImageName, ScreenShotName);
  return GallerySaving::SaveImageToGallery(world(), ScreenOfThisFrame(world()), GameName, fileName);
}

// Blocks for up to two seconds on the first asking and only polls after that. Callers loop on it
// with a wait between askings, so a slow save delays the popup without freezing the game.
bool ScreenshotBase::SaveEnded(const std::shared_future<eng::SaveOutcome>& save, bool firstAsking) {
  auto limit = firstAsking ? kSaveWait : std::chrono::milliseconds(0);
  return save.wait_for(limit) == std::future_status::ready;
}

void ScreenshotBase::ShowSavePopup(const eng::SaveOutcome& outcome) {
  if (!ImageSavePopup) return;
  ImageSavePopup->SetActive(true);
  // A popup without SaveResultText still opens, with its words as they are.
  if (auto* words = ImageSavePopup->GetComponentInChildren<SaveResultText>(true)) words->Show(outcome);
}

void ScreenshotBase::GetFromGaller() {
  if (!world().gallery || !world().gallery->CanPick()) {
    ShowNoPicker();
    return;
  }
  // The answer comes frames later; if this screen is gone by then it is dropped.
  world().gallery->PickImage("", "image/*", eng::WhileAlive(this, [this](const eng::IGallery::PickAnswer& answer) {
                               if (answer.noChooser)
                                 ShowNoPicker();
                               else
                                 OnPicked(answer.path);
                             }));
}

void ScreenshotBase::ShowNoPicker() {
  eng::Log::Info("no picture chooser to pick from");
  if (NoPickerNotice) NoPickerNotice->SetActive(true);
}

// A missing path or a picture that fails to load ends here after a log line, and ScreenImg keeps
// what it showed before.
void ScreenshotBase::OnPicked(const std::optional<std::string>& path) {
  eng::Log::Info("Image path: " + path.value_or(""));
  if (!path) return;
  eng::ImageRef texture = world().gallery->LoadImage(*path, kPickedLargestSide);
  if (!texture) {
    eng::Log::Info("Couldn't load texture from " + *path);
    return;
  }
  if (!ScreenImg) return;
  ScreenImg->sprite = SpriteOver(texture);
  ScreenImg->gameObject()->SetActive(true);
}

}  // namespace game
