// The server's form parser: any body is a form of well-formed fields or refused, and a parsed form
// encoded again parses to the same fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/FormData.h"

namespace {

// Escapes each byte outside ASCII letters, digits, '-', '_' and '.', so an '&', '=' or '%' inside
// a field cannot pass for form syntax. A space (0x20) becomes "%20". Reading bytes as unsigned
// keeps c >> 4 within 0 to 15 for bytes above 127.
std::string Encode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    auto form = server::FormData::Parse(body);
    if (!form)
        return 0;
    if (form->Fields().size() > server::FormData::kMaxFields)
        __builtin_trap();
    std::string again;
    for (const auto& [name, value] : form->Fields()) {
        if (name.empty() || !server::IsValidUtf8(name) || !server::IsValidUtf8(value) ||
            name.find('\0') != std::string::npos || value.find('\0') != std::string::npos)
            __builtin_trap();
        // Get takes only the name, so two fields sharing a name but not a value would trap here.
        if (form->Get(name) != value)
            __builtin_trap();
        if (!again.empty())
            again.push_back('&');
        again += Encode(name) + "=" + Encode(value);
    }
    auto reparsed = server::FormData::Parse(again);
    // A form without fields leaves again empty, and that empty body must parse as well.
    if (!reparsed || reparsed->Fields() != form->Fields())
        __builtin_trap();
    return 0;
}
