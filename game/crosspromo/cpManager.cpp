/*
 * Loads shipped pictures from disk, then downloads each entry's picture and link text in the
 * background and stores them in `_links`, where LoadCp panels read them. Awake settles which copy
 * survives before Start launches the coroutines, and only the survivor goes on. Pictures and texts
 * come from two routines that run side by side, each taking one entry at a time.
 */
#include "game/crosspromo/cpManager.h"

#include <filesystem>

#include "engine/io/ImageCodec.h"
#include "engine/io/Log.h"
#include "engine/platform/IDevice.h"
#include "game/crosspromo/Download.h"

namespace game {

void cpManager::Describe(eng::TypeBuilder<cpManager>& t) {
  t.Field("_links", &cpManager::_links)
      .Field("isAdBackendCall", &cpManager::isAdBackendCall)
      .Field("AdsStatusLink", &cpManager::AdsStatusLink)
      .Field("getAdsStatus", &cpManager::getAdsStatus)
      .Field("bannerAdLink", &cpManager::bannerAdLink)
      .Field("getBannerStatus", &cpManager::getBannerStatus)
      .Field("AdsVersionID", &cpManager::AdsVersionID)
      .Field("versionID", &cpManager::versionID)
      .Statics(&cpManager::instance);
}

void cpManager::Awake() {
  SurviveAsFirstCopy(instance);
  // Panels look at Shipped once, in their own Start, so the pictures are read already in Awake.
  // The check needs `instance` settled by the line above.
  if (instance.get() == this) ReadShippedPictures();
}

// The promotions that came with the game show at once, with no network, until downloads replace them.
void cpManager::ReadShippedPictures() {
  for (Links& entry : _links) {
    if (entry.ShippedPicture.empty()) continue;
    auto image = std::make_shared<eng::Image>();
    std::string error;
    // On failure Shipped stays empty, so a panel has nothing to show until a download arrives; the
    // loop goes on with the next entry.
    if (!eng::ReadPng((std::filesystem::path(world().contentDir()) / entry.ShippedPicture).string(), *image, error,
                      kShippedLargestSide)) {
      eng::Log::Error("cpManager: the shipped picture of " + entry.name + ": " + error);
      continue;
    }
    image->source = entry.ShippedPicture;
    entry.Shipped = std::move(image);
  }
}

void cpManager::Start() {
  if (instance.get() != this) return;  // a newcomer on its way out downloads nothing
  StartCoroutine(GetTexture());
  StartCoroutine(GetText());
  if (!isAdBackendCall) return;
  StartCoroutine(GetAdsStatus());
  StartCoroutine(GetBannerStatus());
  if (!world().device) return;
  // "1.25" gives 1.25, while "1.2.3" is no single decimal number and leaves versionID as it was.
  if (auto v = ReadDecimal(world().device->AppVersion())) versionID = *v;
}

Links* cpManager::Entry(int id) {
  // The pointer goes into `_links`, so a caller must fetch it anew after a wait or anything else
  // that may resize the list.
  if (id >= 0 && size_t(id) < _links.size()) return &_links[size_t(id)];
  eng::Log::Error("cpManager: no promotion entry " + std::to_string(id));
  return nullptr;
}

// The list may not change while a routine waits, so entries are found by index each time.
eng::Routine cpManager::GetTexture() {
  for (size_t i = 0; i < _links.size(); ++i) {
    eng::HttpRequest request = Download(world(), _links[i].ImageUrl, eng::HttpBody::Picture);
    co_await eng::WaitUntil{[&] { return request.isDone(); }};
    // A failed download keeps the entry's earlier picture.
    if (request.succeeded()) _links[i].CpTexture = request.result().picture;
  }
}

eng::Routine cpManager::GetText() {
  for (size_t i = 0; i < _links.size(); ++i) {
    eng::HttpRequest request = Download(world(), _links[i].TextUrl, eng::HttpBody::Text);
    co_await eng::WaitUntil{[&] { return request.isDone(); }};
    if (!request.succeeded()) continue;
    eng::Log::Info(request.result().text);
    _links[i].Link = request.result().text;
  }
}

eng::Routine cpManager::GetAdsStatus() {
  eng::HttpRequest request = Download(world(), AdsStatusLink, eng::HttpBody::Text);
  co_await eng::WaitUntil{[&] { return request.isDone(); }};
  getAdsStatus = request.result().text;
  eng::Log::Info(getAdsStatus);
  // A body that is not a number leaves AdsVersionID unchanged.
  if (auto v = ReadDecimal(getAdsStatus)) AdsVersionID = *v;
}

eng::Routine cpManager::GetBannerStatus() {
  eng::HttpRequest request = Download(world(), bannerAdLink, eng::HttpBody::Text);
  co_await eng::WaitUntil{[&] { return request.isDone(); }};
  getBannerStatus = request.result().text;
  eng::Log::Info(getBannerStatus);
}

}  // namespace game
