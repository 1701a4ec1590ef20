#pragma once
// Base64 with the standard alphabet and "=" padding.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model::base64 {

// The Base64 text of the bytes.
std::string Encode(std::span<const uint8_t> bytes);
// The bytes of a Base64 text; nothing for a text that is not canonical padded Base64.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace model::base64
