/*
 * Wraps one JSON object and hands out its members with their types checked, so that the table
 * parsers hold only their own rules. The constructor refuses unknown members at once, while a
 * missing one is noticed when it is first asked for. The getters go through Member, and their
 * failures end in Fail, which puts the place name in front. The reader keeps a reference to the
 * object and does not copy it, so the parsed document must outlive the reader.
 */
#include "model/tables/TableReader.h"

#include <fstream>
#include <sstream>

#include "model/tables/TableError.h"

namespace model {

TableReader::TableReader(const nlohmann::json& obj, std::string where,
                         std::initializer_list<const char*> members)
    : obj(obj), where(std::move(where)) {
    // The parameter `where` has been moved from by now; Fail is usable here because it reads the
    // field, which the initialiser list has already filled.
    if (!obj.is_object())
        Fail("must be an object");
    // Catches misspelt optional members, which would otherwise silently fall back to their
    // default.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const char* m : members)
            known |= it.key() == m;
        if (!known)
            Fail("unknown member \"" + it.key() + "\"");
    }
}

nlohmann::json TableReader::Parse(const std::string& table, const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw TableError(table + ": not valid JSON: " + e.what());
    }
}

// The path doubles as the table name in errors. An empty file opens without error and is then
// refused by Parse, as empty text is not valid JSON.
nlohmann::json TableReader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TableError(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return Parse(path, s.str());
}

void TableReader::CheckFormat(const nlohmann::json& root, const std::string& table, int format) {
    // The order matters: reading a missing key of a const JSON object with [] is undefined, so
    // contains must come first, and get<int> runs only on an integer.
    if (!root.is_object() || !root.contains("format") || !root["format"].is_number_integer() ||
        root["format"].get<int>() != format)
        throw TableError(table + ": \"format\" must be " + std::to_string(format));
}

// A member that is present but null counts as present, so the getters with a fallback then fail on
// its type and do not use the fallback.
bool TableReader::Has(const char* name) const {
    return obj.contains(name);
}

// Returns a reference into the document. Fail does not return, so the end iterator is never
// dereferenced.
const nlohmann::json& TableReader::Member(const char* name) const {
    auto it = obj.find(name);
    if (it == obj.end())
        Fail(std::string("missing field \"") + name + "\"");
    return *it;
}

std::string TableReader::Text(const char* name) const {
    const auto& v = Member(name);
    if (!v.is_string())
        Fail(std::string("\"") + name + "\" must be text");
    return v.get<std::string>();
}

std::string TableReader::Text(const char* name, const std::string& fallback) const {
    return Has(name) ? Text(name) : fallback;
}

int32_t TableReader::Int(const char* name) const {
    const auto& v = Member(name);
    if (!v.is_number_integer())
        Fail(std::string("\"") + name + "\" must be an integer");
    // Taken as 64 bits first so that 3000000000 is still intact when compared with the 32-bit
    // limit and is refused, not wrapped. A value written as 3.0 already failed above, since JSON
    // for Modern C++ stores it as a float.
    int64_t x = v.get<int64_t>();
    if (x < INT32_MIN || x > INT32_MAX)
        Fail(std::string("\"") + name + "\" is out of range");
    return int32_t(x);
}

bool TableReader::Flag(const char* name, bool fallback) const {
    if (!Has(name))
        return fallback;
    const auto& v = Member(name);
    if (!v.is_boolean())
        Fail(std::string("\"") + name + "\" must be true or false");
    return v.get<bool>();
}

const nlohmann::json& TableReader::Array(const char* name) const {
    const auto& v = Member(name);
    if (!v.is_array())
        Fail(std::string("\"") + name + "\" must be an array");
    return v;
}

const nlohmann::json& TableReader::Object(const char* name) const {
    const auto& v = Member(name);
    if (!v.is_object())
        Fail(std::string("\"") + name + "\" must be an object");
    return v;
}

std::vector<std::string> TableReader::TextList(const char* name) const {
    std::vector<std::string> out;
    for (const auto& v : Array(name)) {
        if (!v.is_string())
            Fail(std::string("\"") + name + "\" must hold only text");
        out.push_back(v.get<std::string>());
    }
    return out;
}

std::vector<int32_t> TableReader::IntList(const char* name) const {
    std::vector<int32_t> out;
    for (const auto& v : Array(name)) {
        if (!v.is_number_integer())
            Fail(std::string("\"") + name + "\" must hold only integers");
        out.push_back(v.get<int32_t>());
    }
    return out;
}

// Joins place and fault, for example "nonames.json: rival 1: needs exactly 15 men".
void TableReader::Fail(const std::string& what) const {
    throw TableError(where + ": " + what);
}

}  // namespace model
