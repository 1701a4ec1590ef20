/*
 * Keeps one compile-time table that says which upload carries which field, and answers both
 * questions from it. The list of names is derived from the same rows, so its order and content
 * follow the table. A new field therefore needs one new row and a larger row count.
 */
#include "server/UploadForm.h"

#include <array>

namespace server {

namespace {
struct FieldUse {
    std::string_view name;
    bool save, shop, manager;
};

// Row order is the record order, so rows must not be sorted or regrouped. A row too many does not
// compile, but a missing one leaves an empty name at the end.
constexpr std::array<FieldUse, 36> kFields{{
    {"PlayerID", true, true, true},
    {"SupportID", true, true, true},
    {"DeviceName", true, true, true},
    {"DeviceOS", true, true, true},
    {"Cash", true, true, true},
    {"Tokens", true, true, true},
    {"GTokens", true, true, true},
    {"Cards", true, true, true},
    {"Stats", true, true, true},
    {"CardsCount", true, true, true},
    {"Calendar", true, false, false},
    {"Shows", true, false, false},
    {"Awards", true, true, true},
    {"Achievements", true, true, true},
    {"Fed", true, true, true},
    {"Com", true, true, true},
    {"Year", true, true, true},
    {"Month", true, true, true},
    {"Champions", true, true, true},
    {"AddSegments", true, true, true},
    {"AddMerch", true, true, true},
    {"AddRoster", true, true, true},
    {"ManagerFocus", false, false, true},
    {"Gimmicks", false, false, true},
    {"AutofillYears", true, true, true},
    {"Streak", true, true, true},
    {"Streaks", true, true, true},
    {"StreakDays", true, true, true},
    {"CData", true, true, false},
    {"ShopTimer", true, true, false},
    {"StoreIDs", true, true, false},
    {"StoreRarity", true, true, false},
    {"StorePurchases", true, true, false},
    {"Inboxes", true, true, true},
    {"InboxesID", true, true, true},
    {"LastDevice", true, true, true},
}};

constexpr std::array<std::string_view, kFields.size()> Names() {
    std::array<std::string_view, kFields.size()> names{};
    for (std::size_t i = 0; i < kFields.size(); ++i)
        names[i] = kFields[i].name;
    return names;
}

constexpr auto kNames = Names();
}  // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const std::string_view> AllUploadFields() {
    return kNames;
}

bool CarriesField(UploadForm form, std::string_view name) {
    // Names are compared exactly, case included. For Shop, "Cash" gives true and "Calendar" gives
    // false; an unknown name matches no row and also gives false.
    for (const auto& field : kFields) {
        if (field.name != name)
            continue;
        switch (form) {
            case UploadForm::Save:
                return field.save;
            case UploadForm::Shop:
                return field.shop;
            case UploadForm::Manager:
                return field.manager;
        }
    }
    return false;
}

}  // namespace server
