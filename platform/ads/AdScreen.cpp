/*
 * Builds the simulated network's canvas and runs the ads on it. Attach has to come first: until
 * then AddBanner returns an empty handle and ShowFullScreen refuses. A full-screen ad then passes
 * from ShowFullScreen through Advance, which counts down and reveals the close button, to
 * CloseFullScreen. These three share shown_, remaining_ and ad_, while the objects are built once
 * and only shown or hidden.
 */
#include "platform/ads/AdScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/run/Runtime.h"
#include "engine/io/Log.h"
#include "engine/io/SceneLoader.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace plat {

namespace {

constexpr int kSortingOrder = 1000;  // above every canvas of the game

// A picture that fails to load is logged and comes back null; Picture carries on with it, so the
// ad's object and its button still exist.
eng::SpriteRef Art(eng::Runtime& w, const std::string& name) {
  std::string error;
  eng::SpriteRef s = w.scenes().LoadSprite("art/ads/" + name, 100, {0.5f, 0.5f}, error);
  if (!s) eng::Log::Warn("ad network: " + error);
  return s;
}

eng::GameObject* Picture(eng::Runtime& w, const char* name, eng::GameObject* parent, const std::string& art,
                         eng::Vec2 size, eng::Vec2 at = {}) {
  eng::GameObject* o = w.CreateObject(name, parent);
  auto* image = o->AddComponent<eng::UIImage>();
  image->sprite = Art(w, art);
  image->size = size;
  o->transform().localPosition = {at.x, at.y, 0};
  return o;
}

eng::Text* Label(eng::Runtime& w, const char* name, eng::GameObject* parent, const std::string& text, float fontSize,
                 eng::Vec2 size, eng::Vec2 at, eng::Color color) {
  eng::GameObject* o = w.CreateObject(name, parent);
  auto* t = o->AddComponent<eng::Text>();
  t->text = text;
  t->font = eng::Font::SansBold;
  t->fontSize = fontSize;
  t->size = size;
  t->color = color;
  // Labels let the pointer through, so a tap on a caption reaches the button of the picture
  // beneath.
  t->raycastTarget = false;
  o->transform().localPosition = {at.x, at.y, 0};
  return t;
}


const char* Title(AdScreen::FullScreenKind kind) {
  switch (kind) {
    case AdScreen::FullScreenKind::Interstitial: return "Sample Ad";
    case AdScreen::FullScreenKind::RewardedVideo: return "Sample Video";
    case AdScreen::FullScreenKind::RewardedInterstitial: return "Sample Rewarded Ad";
  }
  return "";
}

}  // namespace

// Ads are laid out on a phone 360 points wide, whatever the game's design width.
eng::Vec2 AdScreen::InDesign(eng::AdSize size) const {
  // One factor serves both directions and so keeps the ad's shape. In a design 1080 wide it is 3,
  // and a 320 x 50 banner becomes 960 x 150.
  float perPoint = half_.x * 2 / kScreenPoints;
  return {size.width * perPoint, size.height * perPoint};
}

void AdScreen::Attach(eng::Runtime& world) {
  world_ = &world;
  half_ = world.rendering().designSize() * 0.5f;
  const float kHalfW = half_.x, kHalfH = half_.y;
  eng::GameObject* canvas = world.CreateObject("AdNetwork");
  auto* layer = canvas->AddComponent<eng::Canvas>();
  layer->sortingOrder = kSortingOrder;
  layer->overTheGame = true;  // a phone's ad views are no part of the game's photos
  world.DontDestroyOnLoad(canvas);
  canvas_ = canvas;
  // Banners first: the full-screen ad is drawn over them.
  banners_ = world.CreateObject("AdBanners", canvas);

  // The full-screen ad: the backdrop swallows every tap meant for the game.
  eng::GameObject* full = Picture(world, "AdFullScreen", canvas, "fullscreen.svg", {2 * kHalfW, 2 * kHalfH});
  title_ = Label(world, "AdTitle", full, "", 84, {900, 120}, {0, 420}, {1, 1, 1, 1});
  Label(world, "AdInstall", full, "INSTALL", 60, {480, 110}, {0, -400}, {1, 1, 1, 1});
  countdown_ = Label(world, "AdCountdown", full, "", 56, {900, 90}, {0, -520}, {1, 1, 1, 1});
  // Set in from the top right corner by 100 units each way, so the 120-unit button keeps a 40-unit
  // margin.
  eng::GameObject* close = Picture(world, "AdClose", full, "close.svg", {120, 120}, {kHalfW - 100, kHalfH - 100});
  // The screen outlives its objects (it is built before the engine, dropped after), so they own its listeners.
  close->AddComponent<eng::Button>()->AddListener(close, [this] { CloseFullScreen(); });
  close->AddComponent<eng::BackButton>();  // a phone's back key closes an ad once it may be closed
  // Stays hidden until Advance has run the countdown out.
  close->SetActive(false);
  full->SetActive(false);
  fullScreen_ = full;
  close_ = close;
}

eng::ObjectRef AdScreen::AddBanner(const std::string& unit, eng::AdSize size, std::function<void()> onTap) {
  if (!banners_) return {};
  // There are two layouts: any size other than the medium rectangle gets the strip's picture and
  // caption.
  bool medium = size == eng::kMediumRectangleSize;
  eng::Vec2 px = InDesign(size);
  eng::GameObject* banner = Picture(*world_, unit.c_str(), banners_.get(), medium ? "medium.svg" : "banner.svg", px);
  // The medium caption sits 80 above the lower edge: a height of 750 gives y = -375 + 80 = -295.
  // The strip's caption is centred.
  Label(*world_, "AdCaption", banner, medium ? "Sample Ad 300 x 250" : "Sample Ad 320 x 50", medium ? 64 : 48,
        {px.x - 40, 90}, {0, medium ? -px.y / 2 + 80 : 0}, {1, 1, 1, 1});
  banner->AddComponent<eng::Button>()->AddListener(banner, std::move(onTap));
  // Stays hidden until the caller activates it.
  banner->SetActive(false);
  return banner;
}

void AdScreen::PlaceBanner(eng::GameObject* banner, eng::AdSize size, eng::AdPosition at) const {
  eng::Vec2 half = InDesign(size) * 0.5f;
  // Centre positions that leave the banner flush with the screen's edges. With half_ at 540 x 960
  // and a 960 x 150 banner, left is -60, right is 60 and top is 885.
  float left = -half_.x + half.x, right = half_.x - half.x, top = half_.y - half.y, bottom = -half_.y + half.y;
  eng::Vec2 p;
  switch (at) {
    case eng::AdPosition::Top: p = {0, top}; break;
    case eng::AdPosition::Bottom: p = {0, bottom}; break;
    case eng::AdPosition::TopLeft: p = {left, top}; break;
    case eng::AdPosition::TopRight: p = {right, top}; break;
    case eng::AdPosition::BottomLeft: p = {left, bottom}; break;
    case eng::AdPosition::BottomRight: p = {right, bottom}; break;
    case eng::AdPosition::Center: p = {0, 0}; break;
  }
  eng::ChangeField(banner->transform().localPosition, eng::Vec3{p.x, p.y, 0});
}

void AdScreen::RemoveBanner(eng::ObjectRef banner) {
  // An empty handle, or a call before Attach, does nothing.
  if (banner && world_) world_->Destroy(banner.get());
}

bool AdScreen::ShowFullScreen(FullScreenAd ad) {
  // A refused ad is dropped without either of its callbacks being called.
  if (shown_ || !fullScreen_) return false;
  shown_ = true;
  ad_ = std::move(ad);
  remaining_ = ad_.kind == FullScreenKind::Interstitial ? kInterstitialSeconds : kRewardedSeconds;
  title_->text = Title(ad_.kind);
  // The previous ad's countdown left this button active, so it is hidden again for the new one.
  close_->SetActive(false);
  fullScreen_->SetActive(true);
  ShowCountdown();
  return true;
}

void AdScreen::CloseFullScreen() {
  if (!shown_) return;
  shown_ = false;
  fullScreen_->SetActive(false);
  // The ad is moved out and the state cleared before the callback runs. That way onClosed may show
  // the next ad at once, without being refused or overwriting the function that is still running.
  FullScreenAd closed = std::move(ad_);
  ad_ = {};
  if (closed.onClosed) closed.onClosed();
}

void AdScreen::Advance(float seconds) {
  // Once the time has run out later frames stop here, so the reward is given once per ad. A
  // rewarded ad advanced by 2 seconds a call goes 5, 3, 1, -1 and pays on the third call.
  if (!shown_ || remaining_ <= 0) return;
  remaining_ -= seconds;
  if (remaining_ <= 0) {
    close_->SetActive(true);
    if (ad_.onReward) ad_.onReward();
  }
  ShowCountdown();
}

void AdScreen::ShowCountdown() {
  // Rounded up, so 0.2 seconds left still reads 1 and the closing text waits for the real end.
  int left = static_cast<int>(std::ceil(std::max(remaining_, 0.f)));
  bool rewarded = ad_.kind != FullScreenKind::Interstitial;
  // Counted down between the frame's game code: the change is marked here.
  if (left > 0)
    eng::ChangeField(countdown_->text, (rewarded ? "Reward in " : "Close in ") + std::to_string(left));
  else
    eng::ChangeField(countdown_->text, std::string(rewarded ? "Reward earned!" : ""));
}

}  // namespace plat
