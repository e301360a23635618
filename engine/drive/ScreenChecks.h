#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// What a player sees of one object, checked by play scripts: false with what
// was found in `failure`. An object that is not shown (inactive, or its
// drawing disabled) shows no text and no picture.

// The text its label shows: the object's own Text, else the one Text among its children.
bool ShowsText(const GameObject& o, const std::string& text, std::string& failure);
// The picture its image, sprite or raw image shows, by name (a content file's
// name without folder and ending, "lipstick_2"; a photo's or download's file
// name); a name ending in '*' matches the names that start so.
bool ShowsPicture(const GameObject& o, const std::string& name, std::string& failure);
// Its centre on screen is within `tolerance` design pixels of `at`.
bool IsNear(const GameObject& o, Vec2 at, float tolerance, std::string& failure);

}  // namespace eng
