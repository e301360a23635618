#pragma once
#include <optional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"

namespace game {

// One promoted game: where its picture and its link come from, and what has arrived.
struct Links {
  std::string name;      // a label for the scene's reader
  std::string TextUrl;   // a plain text whose body is the link
  std::string ImageUrl;  // the picture
  // The page a tap opens: the scene's value, replaced by the body from TextUrl.
  // Absent (no value at all) is not the same as an empty text.
  std::optional<std::string> Link;
  eng::ImageRef CpTexture;  // the downloaded picture; empty until one arrives
  // The picture that came with the game (a content file), shown until a download succeeds.
  std::string ShippedPicture;
  eng::ImageRef Shipped;  // read from ShippedPicture by the manager
};

}  // namespace game

namespace eng {

// An entry in a scene file: {"name", "TextUrl", "ImageUrl", "Link", "ShippedPicture"}; a missing "Link" is absent.
template <>
struct FieldCodec<game::Links> : NoRemap<game::Links> {
  static void Read(game::Links& v, const json& j, LoadContext& ctx);
};

}  // namespace eng
