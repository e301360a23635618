#include "platform/web/WebGallery.h"

#include <emscripten/emscripten.h>

#include "platform/web/WebPage.h"

namespace plat {

namespace {
// The share sheet needs the tap that asked for the photo to be recent; when it
// refuses (or is not there), the picture is downloaded instead.
EM_JS(void, js_offer_picture, (const char* file), {
  const path = UTF8ToString(file);
  let bytes;
  try { bytes = FS.readFile(path); } catch (e) { return; }  /* not written: the console said why */
  const name = path.split('/').pop();
  const picture = new File([bytes], name, {type: 'image/png'});
  const download = () => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(picture);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  };
  if (navigator.canShare && navigator.canShare({files: [picture]}))
    navigator.share({files: [picture]}).catch(e => { if (e.name !== 'AbortError') download(); });
  else
    download();
});
}  // namespace

// The offer goes with the save's outcome, once the file is whole.
std::shared_future<eng::SaveOutcome> WebGallery::SaveImage(eng::ImageRef image, const std::string& album,
                                                           const std::string& fileName, SaveDone done) {
  return DesktopGallery::SaveImage(std::move(image), album, fileName,
                                   [done = std::move(done)](const eng::SaveOutcome& outcome) {
                                     if (outcome.saved() && !PagePlaysHeadless()) js_offer_picture(outcome.path.c_str());
                                     if (done) done(outcome);
                                   });
}

}  // namespace plat
