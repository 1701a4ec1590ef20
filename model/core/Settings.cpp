/*
 * Keeps settings in one JSON object that file text, argument pairs and single sets write key by
 * key, so the source applied last wins and keys it doesn't name stay. Loading checks only the
 * overall shape. Validate then checks the types of known keys, and the getters convert on each
 * read, falling back to the caller's default when a value can't be converted.
 */
#include "model/core/Settings.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace model {

bool Settings::LoadFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    // The error_code overload reports a failed lookup through ec instead of throwing.
    if (!std::filesystem::exists(file, ec))
        return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot read the settings file " + file.string();
        return false;
    }
    std::ostringstream text;
    // An empty file ends up as empty text, which LoadText refuses as not being a JSON object.
    text << in.rdbuf();
    if (!LoadText(text.str(), error)) {
        // LoadText has already filled *error when the pointer is set, so the file name can be put
        // in front of its reason.
        if (error)
            *error = file.string() + ": " + *error;
        return false;
    }
    return true;
}

bool Settings::LoadText(const std::string& text, std::string* error) {
    // No parser message: it may quote the text, and the text holds secrets.
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    // With exceptions off, bad JSON comes back as a discarded value. Valid JSON of another kind,
    // such as [1, 2] or 5, is refused here too.
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error)
            *error = "settings are not a JSON object";
        return false;
    }
    // Nothing is stored before this point, so refused text leaves the old values whole. The merge
    // covers the top level only: a nested object replaces the previous one entirely.
    for (auto& [key, value] : parsed.items())
        values[key] = value;
    return true;
}

bool Settings::ApplyArguments(const std::vector<std::string>& args, std::string* error) {
    if (args.size() % 2 != 0) {
        if (error)
            *error = "settings arguments come in --key value pairs";
        return false;
    }
    // All keys are checked before any is stored, so a bad pair at the end can't leave the earlier
    // ones applied. The length test refuses a bare "--", which would give an empty key.
    for (size_t i = 0; i < args.size(); i += 2) {
        if (args[i].size() < 3 || args[i].rfind("--", 0) != 0) {
            if (error)
                *error = "expected --key, got an argument without it";
            return false;
        }
    }
    // Values stay text: "--serverPort 7000" stores "7000", which GetInt converts later. If a key
    // is repeated, its last value wins.
    for (size_t i = 0; i < args.size(); i += 2)
        values[args[i].substr(2)] = args[i + 1];
    return true;
}

bool Settings::Validate(std::string* error) const {
    static constexpr const char* kTexts[] = {kCipherKey, kCipherIV,  kGameServer, kObjectStore, kAccountId,
                                             kStorePath, "settings", "cache",     "tables",     "sound",
                                             "platform"};
    auto fail = [error](const std::string& message) {
        if (error)
            *error = message;
        return false;
    };
    for (const char* key : kTexts) {
        // A missing key passes, since the getters have defaults, but a key present with a JSON
        // null fails.
        auto it = values.find(key);
        if (it != values.end() && !it->is_string())
            return fail(std::string("the setting \"") + key + "\" must be a text");
    }
    if (Has(kServerPort)) {
        // The fallback lies outside the port range, so a value GetInt can't read, such as "abc" or
        // 80.5, is refused by the same test as a real -1.
        constexpr int64_t kBad = -1;
        int64_t port = GetInt(kServerPort, kBad);
        if (port < 0 || port > 65535)
            return fail(std::string("the setting \"") + kServerPort + "\" must be a port number from 0 to 65535");
    }
    if (Has("headless")) {
        // A readable flag gives the same answer whatever the default, while an unreadable one
        // echoes it. So "yes" answers false, then true, and the mismatch refuses it.
        if (GetBool("headless", false) != GetBool("headless", true))
            return fail("the setting \"headless\" must be true or false");
    }
    return true;
}

bool Settings::Has(const std::string& key) const {
    return values.contains(key);
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end() || it->is_null() || it->is_object() || it->is_array())
        return defaultValue;
    // Text is returned as it is, because dump() would wrap it in quotes. Numbers and flags do go
    // through dump(): 8080 gives "8080".
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

int64_t Settings::GetInt(const std::string& key, int64_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    if (it->is_number_integer()) {
        // An unsigned value above INT64_MAX would turn negative in the conversion below, so it
        // counts as out of range.
        if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            return defaultValue;
        return it->get<int64_t>();
    }
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        int64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The number must use up the whole text: "80x" stops at the x and gives the default, as do
        // an overflowing number and a leading space.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty())
            return v;
    }
    return defaultValue;
}

double Settings::GetDouble(const std::string& key, double defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    if (it->is_number())
        return it->get<double>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        double v = 0;
        // from_chars ignores the locale, so "0.5" reads the same on every system.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty())
            return v;
    }
    return defaultValue;
}

bool Settings::GetBool(const std::string& key, bool defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    if (it->is_boolean())
        return it->get<bool>();
    // Only these four exact spellings count. "True" and the JSON number 1 both give the default.
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        if (s == "true" || s == "1")
            return true;
        if (s == "false" || s == "0")
            return false;
    }
    return defaultValue;
}

void Settings::Set(const std::string& key, const std::string& value) {
    values[key] = value;
}

void Settings::Set(const std::string& key, int64_t value) {
    values[key] = value;
}

void Settings::Set(const std::string& key, bool value) {
    values[key] = value;
}

void Settings::Clear() {
    values = nlohmann::ordered_json::object();
}

}  // namespace model
