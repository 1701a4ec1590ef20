#pragma once
// A posted form (application/x-www-form-urlencoded), parsed strictly: any malformed byte rejects the
// whole form, so a handler only ever sees well-formed UTF-8 fields.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

class FormData {
  public:
    // At most this many fields; a form with more is rejected.
    static constexpr std::size_t kMaxFields = 64;

    // Parses a body; nullopt on a bad escape, invalid UTF-8, a NUL byte, an empty or repeated name,
    // a piece without "=", or too many fields. An empty body is a form without fields.
    static std::optional<FormData> Parse(std::string_view body);

    // The value of a field, or nullopt when the form does not carry it.
    std::optional<std::string> Get(std::string_view name) const;
    // Every field in the order received.
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }

  private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace server
