#pragma once

namespace eng {

class IAds;
class IAnalytics;
class IAudioBackend;
class IDevice;
class IGallery;
class IHttp;
class IRenderer;
class ITextInput;

// The platform's services, handed to the runtime once, as one set. A missing
// one is a null: the game goes on without it.
struct Services {
  IAudioBackend* audio = nullptr;   // none: audio sources keep a logical state only
  IDevice* device = nullptr;        // none: vibration and the like are logged
  IRenderer* renderer = nullptr;    // none: frames are not drawn
  ITextInput* textInput = nullptr;  // none: text fields take scripted text only
  IGallery* gallery = nullptr;      // none: nothing is saved or picked
  IHttp* http = nullptr;            // none: every download fails at once
  IAds* ads = nullptr;              // none: no ad is loaded or shown
  IAnalytics* analytics = nullptr;  // none: events are not recorded
};

}  // namespace eng
