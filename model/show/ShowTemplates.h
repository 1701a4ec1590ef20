#pragma once
// The editor-set show templates: for every month and programme (show type), the four template shows
// of the month, week 3 being the pay-per-view. Read from a JSON table of our own format (see
// data/tables/README.md), strictly: any fault is an error naming the table and the entry.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace model {

class Show;

// A show template table that cannot be used; the message names the table and the entry.
class ShowTemplateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The four template shows of one programme in one month, by week number.
struct ProgrammeTemplates {
    // The programme's name, for the editor and error messages.
    std::string name;
    std::vector<std::shared_ptr<Show>> shows;
};

// One month's programmes, indexed by show type.
struct MonthTemplates {
    std::vector<ProgrammeTemplates> weeks;
};

// Every template show of the game.
class ShowTemplates {
  public:
    // Answers whether a card id exists in the catalogue; empty to skip that check.
    using CardCheck = std::function<bool(int32_t)>;

    static constexpr int kFormat = 1;
    static constexpr int kWeeksPerMonth = 4;

    // By month (0 = January), then by show type, then by week number.
    std::vector<MonthTemplates> months;

    // Reads a whole table. tableName is used in error messages.
    static ShowTemplates Parse(std::string_view tableName, std::string_view text,
                               const CardCheck& knownCard = {});
    // Reads the table file at path; errors name the file.
    static ShowTemplates LoadFile(const std::string& path, const CardCheck& knownCard = {});
    // Reads one template show object of the table format; `where` names it in error messages
    // (e.g. "show_templates.json: January, programme 0, week 1"). Also serves other tables that
    // hold shows.
    static std::shared_ptr<Show> ReadShow(const nlohmann::json& value, const std::string& where, bool isP4V,
                                          const CardCheck& knownCard = {});

    // Number of programmes every month offers (0 when nothing is loaded).
    int ProgrammeCount() const;
    // The template of a month, programme and week; null when any index lies outside the table.
    std::shared_ptr<Show> Find(int month, int showType, int week) const;
};

}  // namespace model
