/*
 * Turns the settings JSON into a ServerSettings value, or throws at the first fault. Load reads
 * the file and passes its text and folder to Parse, which goes through the top-level keys, then
 * the inbox, then the codes. The small readers above them share one rule: a missing key yields a
 * default, while a key of the wrong type ends in Fail. The "where" string they carry, such as
 * "inbox[2]", puts the faulty entry's place in the message.
 */
#include "server/ServerSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

namespace server {

namespace {
using nlohmann::json;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("settings: " + what);
}

std::string Text(const json& object, const char* key, const std::string& where, std::string fallback = "") {
    auto found = object.find(key);
    if (found == object.end())
        return fallback;
    // A key that is present but null counts as a wrong type, not as missing.
    if (!found->is_string())
        Fail(where + "." + key + " must be a string");
    return found->get<std::string>();
}

std::int32_t Int(const json& object, const char* key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end())
        return 0;
    // A number written as 1000.0 is a JSON float and is refused.
    if (!found->is_number_integer())
        Fail(where + "." + key + " must be an integer");
    auto value = found->get<std::int64_t>();
    // The value is read as 64 bits first, so that 3000000000 is reported and not cut down to a
    // wrong 32-bit number.
    if (value < INT32_MIN || value > INT32_MAX)
        Fail(where + "." + key + " is out of range");
    return static_cast<std::int32_t>(value);
}

bool Flag(const json& object, const char* key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end())
        return false;
    if (!found->is_boolean())
        Fail(where + "." + key + " must be true or false");
    return found->get<bool>();
}

// "" or decimal card ids separated by ",".
std::string Cards(const json& object, const std::string& where) {
    std::string cards = Text(object, "cards", where);
    if (cards.empty())
        return cards;
    std::stringstream pieces(cards);
    std::string piece;
    std::size_t count = 0;
    while (std::getline(pieces, piece, ',')) {
        ++count;
        // Nine digits at most keep an id at or below 999999999, which fits in 32 bits. Spaces are
        // refused too, so "34, 35" fails.
        if (piece.empty() || piece.size() > 9 || piece.find_first_not_of("0123456789") != std::string::npos)
            Fail(where + ".cards must be card ids separated by \",\"");
    }
    // std::getline gives no empty last piece after a closing comma: "34,35," yields just two good
    // pieces, so the end is tested separately.
    if (cards.back() == ',' || count == 0)
        Fail(where + ".cards must be card ids separated by \",\"");
    return cards;
}

const json& Array(const json& root, const char* key) {
    // Static because a reference to it is returned. In the other case the reference points into
    // root, which must outlive its use.
    static const json empty = json::array();
    auto found = root.find(key);
    if (found == root.end())
        return empty;
    if (!found->is_array())
        Fail(std::string(key) + " must be an array");
    return *found;
}
}  // namespace

ServerSettings ServerSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        Fail("cannot read " + file.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.parent_path());
}

ServerSettings ServerSettings::Parse(const std::string& text, const std::filesystem::path& base) {
    // The false argument makes bad JSON come back as a discarded value instead of an exception, so
    // the error goes through Fail like the others.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded())
        Fail("not valid JSON");
    if (!root.is_object())
        Fail("the top level must be an object");

    ServerSettings settings;
    settings.closed = Text(root, "closed", "settings");
    // The member's own default serves as the fallback: a missing key keeps "1.0.0", while an
    // explicit "" is refused below.
    settings.version = Text(root, "version", "settings", settings.version);
    if (settings.version.empty())
        Fail("version must not be empty");
    std::string store = Text(root, "objectStore", "settings");
    if (!store.empty()) {
        std::filesystem::path path(store);
        // With the base "/srv/game", "store" becomes "/srv/game/store". A missing or empty entry
        // leaves the path empty and is not joined to the base.
        settings.objectStore = path.is_absolute() ? path : base / path;
    }

    std::unordered_set<std::int32_t> ids;
    const json& inbox = Array(root, "inbox");
    for (std::size_t i = 0; i < inbox.size(); ++i) {
        std::string where = "inbox[" + std::to_string(i) + "]";
        const json& entry = inbox[i];
        if (!entry.is_object())
            Fail(where + " must be an object");
        InboxMessage message;
        // Tested separately because Int returns 0 for a missing key, which could not be told from
        // a real id of 0.
        if (!entry.contains("id"))
            Fail(where + ".id is missing");
        message.id = Int(entry, "id", where);
        if (!ids.insert(message.id).second)
            Fail(where + ".id repeats an earlier id");
        message.header = Text(entry, "header", where);
        message.date = Text(entry, "date", where);
        message.message = Text(entry, "message", where);
        message.cash = Int(entry, "cash", where);
        message.token = Int(entry, "token", where);
        message.gimmick = Int(entry, "gimmick", where);
        message.cards = Cards(entry, where);
        settings.inbox.push_back(std::move(message));
    }

    std::unordered_set<std::string> codes;
    const json& list = Array(root, "codes");
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string where = "codes[" + std::to_string(i) + "]";
        const json& entry = list[i];
        if (!entry.is_object())
            Fail(where + " must be an object");
        RedeemCode code;
        code.code = Text(entry, "code", where);
        // Catches a missing "code" as well, since Text returns "" for it.
        if (code.code.empty())
            Fail(where + ".code must not be empty");
        // FindCode stops at the first match, so the gifts of a second entry with the same code
        // could never be reached.
        if (!codes.insert(code.code).second)
            Fail(where + ".code repeats an earlier code");
        code.cash = Int(entry, "cash", where);
        code.token = Int(entry, "token", where);
        code.cards = Cards(entry, where);
        code.redeemed = Flag(entry, "redeemed", where);
        settings.codes.push_back(std::move(code));
    }
    return settings;
}

const RedeemCode* ServerSettings::FindCode(const std::string& code) const {
    // Compares exactly, including upper and lower case. The pointer returned points into codes and
    // holds only while that vector is neither changed nor destroyed.
    for (const auto& entry : codes) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

}  // namespace server
