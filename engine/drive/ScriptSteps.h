#pragma once
#include <string>

#include "engine/drive/ScriptCommands.h"
#include "engine/platform/IHttp.h"

// What each play-script command does when it runs (the table in
// ScriptCommands.cpp names them), and the readings the parser shares with them.
namespace eng::steps {

bool Number(const std::string& s, float& v);  // a finite number, the whole word
bool Whole(const std::string& s, long& v);    // a whole number, the whole word
bool Seconds(const std::string& s, float& v);  // 0 to kScriptMaxSeconds
// A `download` line as the answer it gives; its body file found from the script's folder.
bool ReadDownload(const ScriptWords& a, const std::string& label, ScriptedAnswer& answer, std::string& why);

bool Wait(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Frames(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Tap(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Press(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool MoveTo(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Release(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Drag(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Type(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool PressKey(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Wheel(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool ExpectScene(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool ExpectActive(ScriptRun& r, const ScriptWords& a, std::string& failure);  // also expect-inactive
bool ExpectLog(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool ExpectSetting(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool ExpectPlaying(ScriptRun& r, const ScriptWords& a, std::string& failure);  // also expect-silent
bool ExpectText(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool ExpectPicture(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool ExpectNear(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool WaitInRealTime(ScriptRun& r, const ScriptWords& a, std::string& failure);  // wait-downloads, wait-active
bool StartRealTime(ScriptRun& r, const ScriptWords& a, std::string& failure);  // real-time
bool Screenshot(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Pick(ScriptRun& r, const ScriptWords& a, std::string& failure);  // pick-file, pick-cancel
bool AdFill(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool AdClose(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Network(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Download(ScriptRun& r, const ScriptWords& a, std::string& failure);
bool Quit(ScriptRun& r, const ScriptWords& a, std::string& failure);

}  // namespace eng::steps
