/*
 * Turns the JSON text of the federation table into two lists of FedComItem and refuses the text at
 * the first broken rule. Parse checks the JSON and its format number, then one lambda fills both
 * lists through ReadItem while sharing a set of names between its two calls. The size rules come
 * last, so a fault inside an entry is reported before a wrong count.
 */
#include "model/tables/FederationTable.h"

#include <set>

#include "model/tables/TableError.h"
#include "model/tables/TableReader.h"

namespace model {

namespace {

FedComItem ReadItem(const nlohmann::json& j, const std::string& where) {
    TableReader r(j, where,
                  {"name", "acronym", "bonusText", "sprite", "spriteA", "spriteB", "spriteC", "bonuses"});
    FedComItem item;
    item.NameString = r.Text("name");
    item.Acronym = r.Text("acronym");
    item.BonusString = r.Text("bonusText");
    item.sprite = r.Text("sprite");
    item.spriteA = r.Text("spriteA");
    item.spriteB = r.Text("spriteB");
    item.spriteC = r.Text("spriteC");
    if (item.NameString.empty())
        r.Fail("\"name\" is empty");
    if (item.Acronym.empty())
        r.Fail("\"acronym\" is empty");
    int n = 0;
    // An empty array is accepted and leaves the item without bonuses, but the member itself must
    // be present.
    for (const auto& b : r.Array("bonuses")) {
        TableReader br(b, where + ", bonus " + std::to_string(n++), {"type", "value"});
        BonusValue v;
        if (!FromName(br.Text("type"), v.bonusType))
            br.Fail("unknown bonus type \"" + br.Text("type") + "\"");
        v.value = br.Int("value");
        item.bonuses.push_back(v);
    }
    return item;
}

}  // namespace

FederationTable FederationTable::Parse(const std::string& table, const std::string& text) {
    nlohmann::json root = TableReader::Parse(table, text);
    TableReader::CheckFormat(root, table, 1);
    TableReader r(root, table, {"format", "federations", "commissioners"});
    FederationTable out;
    // Declared outside readList so that a commissioner cannot reuse the name of a federation
    // either.
    std::set<std::string> names;
    auto readList = [&](const char* member, const char* label, std::vector<FedComItem>& into) {
        int i = 0;
        for (const auto& j : r.Array(member)) {
            std::string where = table + ": " + label + " " + std::to_string(i++);
            // Entries keep their file order because the position is the stored number: moving the
            // third federation to the front changes its number from 2 to 0.
            into.push_back(ReadItem(j, where));
            if (!names.insert(into.back().NameString).second)
                throw TableError(where + ": name used twice");
        }
    };
    readList("federations", "federation", out.federations);
    readList("commissioners", "commissioner", out.commisioners);
    if (out.federations.size() != size_t(kFederationCount))
        r.Fail("needs exactly " + std::to_string(kFederationCount) + " federations");
    if (out.commisioners.empty())
        r.Fail("needs at least one commissioner");
    return out;
}

}  // namespace model
