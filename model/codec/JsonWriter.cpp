#include "model/codec/JsonWriter.h"

#include <array>
#include <cmath>

#include "model/cards/CardKinds.h"

namespace model::json_archive {

void AppendString(std::string& out, std::string_view text) {
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') {
            // Escapes and non-ASCII text go through the document writer's own escaping.
            out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    out.append(text);
    out += '"';
}

void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The document writer's own shortest form, so both texts agree to the byte.
    std::array<char, 64> buffer;
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), end);
}

void AppendCard(std::string& out, const BaseCard& card) {
    WithKind(card, [&out](const auto& concrete) {
        using T = std::remove_cvref_t<decltype(concrete)>;
        AppendObject(out, const_cast<T&>(concrete));
    });
}

}  // namespace model::json_archive
