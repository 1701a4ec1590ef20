// The saved game's file turns read-only under the running game: the player is told through the pop-up,
// nothing saved before is lost, and once the file can be written again the next save writes what was
// kept in memory.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/test/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/collection/Favorites.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerCodec.h"
#include "model/player/PlayerController.h"
#include "model/store/SqliteStore.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIPopUp.h"

namespace fs = std::filesystem;
namespace keys = model::player_keys;

namespace shelltest {
namespace {

// Every descriptor this process holds on the store's files is replaced by a read-only one, as a disk
// gone read-only leaves an open database. Undone on destruction.
class ReadOnlyUnderfoot {
  public:
    explicit ReadOnlyUnderfoot(const fs::path& database) {
        const std::string path = fs::canonical(database).string();
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const fs::path target = fs::read_symlink(entry.path(), error);
            if (error || (target != path && target != path + "-wal"))
                continue;
            const int fd = std::stoi(entry.path().filename().string());
            const int readOnly = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
            if (readOnly < 0)
                continue;
            swapped.emplace_back(fd, ::dup(fd));
            ::dup2(readOnly, fd);
            ::close(readOnly);
        }
    }
    ~ReadOnlyUnderfoot() { Undo(); }
    void Undo() {
        for (auto [fd, original] : swapped) {
            ::dup2(original, fd);
            ::close(original);
        }
        swapped.clear();
    }
    size_t Count() const { return swapped.size(); }

  private:
    std::vector<std::pair<int, int>> swapped;
};

class SaveFailure : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Ok());
        dir = fs::temp_directory_path() / ("ringside_save_failure_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = Open();
        ASSERT_TRUE(store);
        scene = std::make_unique<shell::MainScene>(driver.Root(), store.get());
        player().Start();
        player().Init();
    }
    void TearDown() override {
        scene.reset();
        store.reset();
        fs::remove_all(dir);
    }

    std::unique_ptr<model::SqliteStore> Open() const {
        std::string error;
        auto opened = model::SqliteStore::Open((dir / "save.db").string(), &error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }
    model::PlayerController& player() { return scene->Player(); }
    shell::UIPopUp& popUp() { return scene->PopUp(); }
    static std::vector<int32_t> Favorites(model::KeyValueStore& from) {
        return model::player_codec::DecodeIds(from.GetString(keys::kFavorites, "")).value_or(std::vector<int32_t>{});
    }
    std::string Shown() { return popUp().ActiveSelf() ? driver.TextOf(popUp().message) : std::string(); }

    engine::TestDriver driver;
    fs::path dir;
    std::unique_ptr<model::SqliteStore> store;
    std::unique_ptr<shell::MainScene> scene;
};

TEST_F(SaveFailure, TheStoreGoneReadOnlyTellsThePlayerLosesNothingAndTheNextSaveWritesIt) {
    ASSERT_TRUE(player().SetCash(500));
    ASSERT_TRUE(model::Favorites(player()).AddFavorite(46));
    driver.Step(2);
    EXPECT_EQ(Shown(), "");

    ReadOnlyUnderfoot readOnly(dir / "save.db");
    ASSERT_GT(readOnly.Count(), 0u);
    // A gift through the game's own pop-up: showing it pays the cash, whose save fails.
    popUp().SetMessage("A gift for you");
    popUp().giftCash = 250;
    popUp().Show();
    driver.Step(2);
    EXPECT_EQ(player().Cash(), 750) << "the state in memory is kept";
    EXPECT_EQ(Shown(), "A gift for you") << "the notice waits for the message on screen";
    ASSERT_TRUE(driver.Press(popUp().okay));
    driver.Step(3);
    EXPECT_EQ(Shown(), model::kSaveFailedMessage);

    // More failing saves while the notice is up do not stack notices.
    EXPECT_FALSE(model::Favorites(player()).AddFavorite(2));
    driver.Step(3);
    EXPECT_EQ(Shown(), model::kSaveFailedMessage);
    ASSERT_TRUE(driver.Press(popUp().okay));
    driver.Step(3);
    EXPECT_EQ(Shown(), "");

    // Nothing saved before is lost: a second reader of the file sees the game before the failure.
    {
        auto reader = Open();
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->GetInt(keys::kCash, -1), 500);
        EXPECT_EQ(Favorites(*reader), std::vector<int32_t>{46});
    }

    readOnly.Undo();
    EXPECT_TRUE(player().SetGimmicks(3)) << "the next save writes what was kept";
    driver.Step(3);
    EXPECT_EQ(Shown(), "");
    scene.reset();
    store.reset();
    auto reopened = Open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt(keys::kCash, -1), 750);
    EXPECT_EQ(reopened->GetInt(keys::kGimmicks, -1), 3);
    EXPECT_EQ(Favorites(*reopened), (std::vector<int32_t>{46, 2}));
}

}  // namespace
}  // namespace shelltest
