#pragma once
// Percent-encoding of form posts (application/x-www-form-urlencoded) and of URL components.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The fields of a form, sent in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Every byte except the unreserved characters A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex).
std::string PercentEncode(std::string_view text);

// name=value pairs joined with "&", names and values percent-encoded.
std::string EncodeForm(const FormFields& fields);

}  // namespace engine
