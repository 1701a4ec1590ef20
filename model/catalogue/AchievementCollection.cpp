/*
 * Turns the achievements file into a dictionary keyed by type. ForEachItem supplies the items in
 * file order, the loop fills a new Achievement from its elements, and the id is then checked,
 * turned into the type and used as the key.
 */
#include "model/catalogue/AchievementCollection.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

AchievementDictionary AchievementCollection::Load(const std::string& fileName, std::string_view data) {
    AchievementDictionary achievements;
    ForEachItem(fileName, data, "achievement", "id", [&](const XmlItemReader& r, pugi::xml_node item) {
        auto achievement = std::make_shared<Achievement>();
        for (pugi::xml_node e = item.first_child(); e; e = e.next_sibling()) {
            using X = XmlItemReader;
            const std::string_view n = e.name();
            // Comments and loose text between the elements are passed over; elements with other
            // names are ignored as well.
            if (e.type() != pugi::node_element)
                continue;
            if (X::Is(n, "id")) {
                r.Read(e, achievement->id);
            } else if (X::Is(n, "name")) {
                r.Read(e, achievement->name);
            } else if (X::Is(n, "description")) {
                r.Read(e, achievement->description);
            } else if (X::Is(n, "goal")) {
                r.Read(e, achievement->goal);
            } else if (X::Is(n, "reward")) {
                r.Read(e, achievement->reward);
            }
        }
        // Must come before the cast, because static_cast would accept a number that names no
        // achievement.
        if (!IsAchievementType(achievement->id)) {
            r.Fail("id", "no achievement has id " + std::to_string(achievement->id));
        }
        achievement->type = static_cast<AchievementType>(achievement->id);
        if (!achievements.Add(achievement->type, achievement)) {
            r.Fail("id", "duplicate id " + std::to_string(achievement->id));
        }
    });
    return achievements;
}

}  // namespace model
