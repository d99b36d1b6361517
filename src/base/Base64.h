#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// Bytes as base64 text: the standard alphabet of RFC 4648, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// The bytes of such a text. Nothing when it holds another character, a padding out of place or a length that no
/// encoding has.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace vx
