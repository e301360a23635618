#pragma once
// What the promotion end-to-end tests serve and how they see a link opened.
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/e2e/GameProcess.h"
#include "tests/support/LoopbackServer.h"

namespace e2e {

// The sample pictures and links of scripts/promo/, and the backend's status texts;
// with `etag`, the answers carry it and a Last-Modified date, as a web server's do.
inline void ServePromoSamples(test::LoopbackServer& server, const std::string& etag = "") {
  std::string validators = etag.empty() ? "" : "ETag: " + etag + "\r\nLast-Modified: Tue, 01 Dec 2026 10:00:00 GMT\r\n";
  for (const char* g : {"cupcake", "puppy", "nails"}) {
    std::string png = ReadFile(SourcePath(std::string("scripts/promo/") + g + ".png"));
    std::string link = ReadFile(SourcePath(std::string("scripts/promo/") + g + "_link.txt"));
    server.On(std::string("/") + g + ".png", [png, validators](auto& r) { r.Answer(200, png, validators); });
    server.On(std::string("/") + g + "_link.txt", [link, validators](auto& r) { r.Answer(200, link, validators); });
  }
  server.On("/ads_status.txt", [](auto& r) { r.Answer(200, "1.3"); });
  server.On("/banner_status.txt", [](auto& r) { r.Answer(200, "on"); });
}

// A stand-in for MAKEOVER_OPENER that appends each address it gets to `opened`.
inline void WriteLinkRecorder(const std::string& opener, const std::string& opened) {
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened + "'\n";
  chmod(opener.c_str(), 0755);
}

// What the stand-in has written, given a moment: the game starts it without waiting for it.
inline std::string OpenedLinks(const std::string& opened) {
  for (int i = 0; i < 200 && ReadFile(opened).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ReadFile(opened);
}

}  // namespace e2e
