#pragma once
// The three save uploads and the fields each one carries, in the order of the stored record.

#include <span>
#include <string_view>

namespace server {

enum class UploadForm { Save, Shop, Manager };

// Every field any upload carries, in record order.
std::span<const std::string_view> AllUploadFields();
// True when `form` carries the field `name`.
bool CarriesField(UploadForm form, std::string_view name);

}  // namespace server
