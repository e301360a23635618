/*
 * Reads one promotion entry from a scene's JSON object key by key, refusing unknown keys so that a
 * misspelt field is reported.
 */
#include "game/crosspromo/Links.h"

#include <nlohmann/json.hpp>

namespace eng {

void FieldCodec<game::Links>::Read(game::Links& v, const json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"name\", \"TextUrl\", \"ImageUrl\", \"Link\", \"ShippedPicture\"}");
  for (auto& [key, value] : j.items()) {
    try {
      // "Link" is emplaced only when its key occurs; otherwise it stays absent, which makes LoadCp
      // fetch the text.
      if (key == "name") FieldCodec<std::string>::Read(v.name, value, ctx);
      else if (key == "TextUrl") FieldCodec<std::string>::Read(v.TextUrl, value, ctx);
      else if (key == "ImageUrl") FieldCodec<std::string>::Read(v.ImageUrl, value, ctx);
      else if (key == "Link") FieldCodec<std::string>::Read(v.Link.emplace(), value, ctx);
      else if (key == "ShippedPicture") FieldCodec<std::string>::Read(v.ShippedPicture, value, ctx);
      else throw FieldError("no such entry field");
    } catch (const FieldError& e) {
      // Puts the key in front, as in "Foo: no such entry field".
      throw FieldError(key + ": " + e.what());
    }
  }
}

}  // namespace eng
