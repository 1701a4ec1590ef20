#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/GameData.h"
#include "model/catalogue/DataLoader.h"

namespace model {
namespace {

// The game's own catalogue reads through the strict readers.
TEST(GameCatalogue, ShippedFilesLoad) {
    const auto files = gamedata::CatalogueFiles();
    DataLoader loader;
    ASSERT_NO_THROW(loader.LoadCatalogue(files));
    EXPECT_GT(loader.wrestlers.Size(), 0u);
    EXPECT_EQ(loader.achievements.Size(), static_cast<size_t>(kAchievementTypeCount));
    // Every card answers from its own dictionary with its text id set.
    for (const auto& [id, card] : loader.wrestlers) {
        EXPECT_EQ(card->stringID, std::to_string(id));
        EXPECT_NE(card->name, "?");
    }
    for (int32_t id : {226, 189})
        EXPECT_NE(loader.matches.Get(id), nullptr) << id;
    for (int32_t id : {271, 273})
        EXPECT_NE(loader.venues.Get(id), nullptr) << id;
    for (int32_t id = 292; id <= 296; ++id)
        EXPECT_NE(loader.skits.Get(id), nullptr) << id;
    EXPECT_NE(loader.wrestlers.Get(34), nullptr);
}

}  // namespace
}  // namespace model
