#pragma once
// Strict reading of one object of an editor table: every member must be known, required members must
// be present and of their type. Every failure is a TableError naming the table and the entry.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace model {

class TableReader {
  public:
    // Answers whether a card id exists in the catalogue; empty to skip that check.
    using CardCheck = std::function<bool(int32_t)>;

    // obj must be a JSON object holding only the listed members; `where` names it in errors
    // ("nonames.json: rival 1").
    TableReader(const nlohmann::json& obj, std::string where, std::initializer_list<const char*> members);

    // Parses a whole table text; errors name the table.
    static nlohmann::json Parse(const std::string& table, const std::string& text);
    // Reads a whole table file; errors name the file.
    static nlohmann::json ReadFile(const std::string& path);
    // Checks the root's "format" member.
    static void CheckFormat(const nlohmann::json& root, const std::string& table, int format);

    bool Has(const char* name) const;
    std::string Text(const char* name) const;
    std::string Text(const char* name, const std::string& fallback) const;
    int32_t Int(const char* name) const;
    bool Flag(const char* name, bool fallback) const;
    const nlohmann::json& Array(const char* name) const;
    const nlohmann::json& Object(const char* name) const;
    std::vector<std::string> TextList(const char* name) const;
    std::vector<int32_t> IntList(const char* name) const;

    // Throws a TableError for this entry.
    [[noreturn]] void Fail(const std::string& what) const;
    const std::string& Where() const { return where; }

  private:
    const nlohmann::json& Member(const char* name) const;

    const nlohmann::json& obj;
    std::string where;
};

}  // namespace model
