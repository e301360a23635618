#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Keyboard.h"

namespace eng {

class Runtime;

// Where the platform hands what the player does, in design pixels: straight
// to the world, or through a recorder that writes it down.
class PlayerInput {
 public:
  virtual ~PlayerInput() = default;
  virtual void Press(Vec2 design) = 0;
  virtual void MoveTo(Vec2 design) = 0;
  virtual void Release(Vec2 design) = 0;
  virtual void Wheel(Vec2 design, float notches) = 0;  // to the scroll view under the point
  virtual void Type(const std::string& utf8) = 0;      // to the focused text field
  virtual void PressKey(Key key) = 0;
};

// Input as it happens: to the world's pointer and the focused field.
class DirectInput : public PlayerInput {
 public:
  explicit DirectInput(Runtime& world) : world_(world) {}
  void Press(Vec2 design) override;
  void MoveTo(Vec2 design) override;
  void Release(Vec2 design) override;
  void Wheel(Vec2 design, float notches) override;
  void Type(const std::string& utf8) override;
  void PressKey(Key key) override;

 private:
  Runtime& world_;
};

}  // namespace eng
