#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "model/catalogue/DataLoader.h"

namespace model {
namespace {

// The game's own catalogue reads through the strict readers.
TEST(GameCatalogue, ShippedFilesLoad) {
    const std::filesystem::path dir = std::filesystem::path(RINGSIDE_SOURCE_DIR) / "data" / "catalogue";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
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
