#pragma once
// The settings the game and the server read at start: a JSON object in a file, then "--key value"
// pairs from the command line over it. Typed getters answer a default for a missing or mistyped
// value. The cipher key and IV are secrets: nothing here prints, logs or dumps values.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace model {

class Settings {
  public:
    // Keys.
    static constexpr const char* kCipherKey = "cipherKey";
    static constexpr const char* kCipherIV = "cipherIV";
    static constexpr const char* kGameServer = "gameServer";
    static constexpr const char* kObjectStore = "objectStore";
    static constexpr const char* kServerPort = "serverPort";
    static constexpr const char* kAccountId = "accountId";
    static constexpr const char* kStorePath = "storePath";

    // The cipher's default key and IV (Base64 of 32 bytes each), made once with Helper::GenerateKeyIV.
    static constexpr const char* kDefaultCipherKey = "Pc2jqCCcaQXz9EQFO5rnOvZZEyR6lQ7cArQNvlE/IL8=";
    static constexpr const char* kDefaultCipherIV = "04wdJKcSUj7hTQw9dTUIgljK5skrMwbEW8tCM7Q1iVM=";

    // Reads a settings file over the current values. A missing file is no error (defaults stay);
    // false with a reason for an unreadable file or text that is not a JSON object.
    bool LoadFile(const std::filesystem::path& file, std::string* error = nullptr);
    // The same from JSON text.
    bool LoadText(const std::string& text, std::string* error = nullptr);
    // Applies "--key value" pairs (args without the program name); false for a malformed list, with
    // nothing applied. Values are kept as text; the typed getters convert them.
    bool ApplyArguments(const std::vector<std::string>& args, std::string* error = nullptr);

    // Checks the type of every setting the game knows: texts must be texts, "serverPort" a port number
    // (0 to 65535, as a number or decimal text), "headless" a flag. False with the first wrong
    // setting named in `error` (never its value: it may be a secret).
    bool Validate(std::string* error = nullptr) const;

    bool Has(const std::string& key) const;
    // Text values; a number or flag is answered in its JSON form.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Integers from a JSON integer or a decimal text; the default when out of range or not a number.
    int64_t GetInt(const std::string& key, int64_t defaultValue = 0) const;
    double GetDouble(const std::string& key, double defaultValue = 0.0) const;
    // Flags from true/false or the texts "true", "false", "1", "0".
    bool GetBool(const std::string& key, bool defaultValue = false) const;

    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
    void Set(const std::string& key, int64_t value);
    void Set(const std::string& key, bool value);
    // Forgets every value (tests).
    void Clear();

    // The cipher key and IV texts (settings or the defaults).
    std::string CipherKey() const { return GetString(kCipherKey, kDefaultCipherKey); }
    std::string CipherIV() const { return GetString(kCipherIV, kDefaultCipherIV); }

  private:
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

}  // namespace model
