#pragma once
// The text codecs of the save and of the server fields:
//   ENC   Rijndael (256-bit block and key), CBC, PKCS7, Base64 — the cipher of the server fields;
//   BF64  our binary object form (BinaryArchive.h) in Base64 — the local collections;
//   JSON  an array wrapped as {"Items":[...]} (JsonArchive.h), compressed by StringZipExtensions.
// The cipher key and IV are the settings "cipherKey" and "cipherIV" (Settings.h); never log them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/codec/Base64.h"
#include "model/codec/BinaryArchive.h"
#include "model/codec/JsonArchive.h"
#include "model/codec/JsonReader.h"
#include "model/codec/JsonWriter.h"

namespace model {

class Helper {
  public:
    // A cipher key and IV, each the Base64 text of 32 bytes.
    struct KeyIV {
        std::string key;
        std::string iv;
    };

    // Texts bigger than this are not read by Deserialize or FromJson.
    static constexpr size_t kMaxInputChars = 96u << 20;
    // Arrays and objects nested deeper than this are not read by FromJson.
    static constexpr size_t kMaxJsonDepth = 256;

    // ENC of the text: characters outside 7-bit ASCII become "?"; never fails.
    static std::string Encrypt(const std::string& text);
    // ENC of the number in decimal.
    static std::string Encrypt(int32_t number);
    // The inverse of ENC (bytes above 127 read as "?", trailing NULs removed); nothing for a text that
    // is not Base64, not whole blocks, or whose padding is wrong (most wrong keys).
    static std::optional<std::string> Decrypt(const std::string& text);

    // BF64 of an object graph; the Base64 text covers the bytes and the zero bytes of the buffer's
    // spare room after them.
    template <class T>
    static std::string Serialize(const T& value) {
        std::vector<uint8_t> bytes = binary::Encode(value);
        size_t capacity = 256;
        while (capacity <= bytes.size())
            capacity *= 2;
        bytes.resize(capacity, 0);
        return base64::Encode(bytes);
    }

    // The inverse of Serialize; nothing for any failure, or for a graph of another shape than T.
    template <class T>
    static std::optional<T> Deserialize(const std::string& text) {
        try {
            if (text.empty() || text.size() > kMaxInputChars)
                return std::nullopt;
            auto bytes = base64::Decode(text);
            if (!bytes)
                return std::nullopt;
            return binary::Decode<T>(*bytes);
        } catch (...) {
            return std::nullopt;
        }
    }

    // {"Items":[...]} of the array, compact unless prettyPrint.
    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        if (prettyPrint)
            return json_archive::DumpWrapperDocument(items, 4);
        return json_archive::WriteWrapper(items);
    }

    // The Items of a wrapper; an object without Items answers an empty array; nothing for a text that
    // is not a JSON object or whose Items is not an array.
    template <class T>
    static std::optional<std::vector<T>> FromJson(const std::string& text) {
        try {
            if (text.size() > kMaxInputChars)
                return std::nullopt;
            // The text our writer made is read directly; any other goes through the document.
            if (auto items = json_archive::ReadWrapperFast<T>(text, kMaxJsonDepth))
                return items;
            return json_archive::ReadWrapperDocument<T>(text, kMaxJsonDepth);
        } catch (...) {
            return std::nullopt;
        }
    }

    // A fresh random key and IV (OpenSSL's generator); the game itself never calls it.
    static KeyIV GenerateKeyIV();

    // Uses this key and IV from now on; false (nothing changed) unless each is Base64 of 32 bytes.
    static bool SetKeyIV(const std::string& key, const std::string& iv);
    // Back to the default key and IV (those of Settings).
    static void ResetKeyIV();
};

}  // namespace model
