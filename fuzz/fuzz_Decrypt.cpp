// The text cipher of the server fields.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/codec/Helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (auto plain = model::Helper::Decrypt(text)) {
        // A deciphered text enciphers and deciphers back to itself.
        if (model::Helper::Decrypt(model::Helper::Encrypt(*plain)) != *plain)
            __builtin_trap();
    }
    (void)model::Helper::Encrypt(text);
    return 0;
}
