/*
 * Fills one promotion panel from its entry in the surviving cpManager and opens that entry's link
 * on a tap. Start uses what the entry already holds and starts a coroutine for whatever is
 * missing. Downloads are written back to the entry, not kept in the panel alone, so a later panel
 * with the same CpID finds them and skips the request.
 */
#include "game/crosspromo/LoadCp.h"

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/platform/IDevice.h"
#include "engine/ui/Button.h"
#include "game/crosspromo/Download.h"
#include "game/crosspromo/cpManager.h"

namespace game {

namespace {
// The panel's entry in the surviving manager, looked up afresh after every wait.
Links* EntryOf(int id) { return cpManager::instance ? cpManager::instance->Entry(id) : nullptr; }
}  // namespace

void LoadCp::Describe(eng::TypeBuilder<LoadCp>& t) {
  t.Field("CpID", &LoadCp::CpID)
      .Field("YourRawImage", &LoadCp::YourRawImage)
      .Field("link", &LoadCp::link)
      .Handler("OpenLink", &LoadCp::OpenLink);
}

void LoadCp::Start() {
  if (YourRawImage) YourRawImage->SetEnabled(false);
  if (!cpManager::instance) {
    eng::Log::Error(gameObject()->Path() + ": LoadCp: there is no cpManager in this or an earlier scene");
    return;
  }
  Links* entry = EntryOf(CpID);
  if (!entry) return;
  if (entry->CpTexture) {
    ShowPicture(entry->CpTexture);
  } else {
    if (entry->Shipped) ShowPicture(entry->Shipped);  // until the download replaces it
    StartCoroutine(GetTextureOnline());
  }
  // `link` is filled only when the entry already has one; a text that arrives later goes to the
  // entry, where OpenLink reads it.
  if (!entry->Link)
    StartCoroutine(GetTextOnline());
  else
    link = *entry->Link;
}

void LoadCp::ShowPicture(const eng::ImageRef& picture) {
  if (!YourRawImage) return;
  YourRawImage->texture = picture;
  YourRawImage->SetEnabled(true);
  eng::GameObject* holder = YourRawImage->gameObject();
  if (auto* button = holder->GetComponent<eng::Button>()) button->interactable = true;
  if (eng::Transform* child = holder->transform().GetChild(0)) child->gameObject->SetActive(true);
}

eng::Routine LoadCp::GetTextureOnline() {
  Links* entry = EntryOf(CpID);
  eng::HttpRequest request = Download(world(), entry ? entry->ImageUrl : "", eng::HttpBody::Picture);
  co_await eng::WaitUntil{[&] { return request.isDone(); }};
  // Frames may have passed and the manager's list may differ, so the pointer from before the wait
  // must not be used; a null here ends the routine without writing.
  entry = EntryOf(CpID);
  if (!request.succeeded() || !entry) co_return;
  entry->CpTexture = request.result().picture;
  ShowPicture(entry->CpTexture);
}

eng::Routine LoadCp::GetTextOnline() {
  Links* entry = EntryOf(CpID);
  eng::HttpRequest request = Download(world(), entry ? entry->TextUrl : "", eng::HttpBody::Text);
  co_await eng::WaitUntil{[&] { return request.isDone(); }};
  entry = EntryOf(CpID);
  if (!request.succeeded() || !entry) co_return;
  eng::Log::Info(request.result().text);
  entry->Link = request.result().text;
}

void LoadCp::OpenLink() {
  // Reads the entry at tap time, so a link that cpManager or GetTextOnline stored after Start is
  // the one opened.
  Links* entry = EntryOf(CpID);
  std::string address = entry && entry->Link ? *entry->Link : "";
  eng::Log::Info("link is " + address);
  if (world().device) world().device->OpenURL(address);
}

}  // namespace game
