// The saved show list over a simulated career: the fast writer and its remembered pieces store the
// very text the document writer made, every save reads back as the list in memory, and saves made
// the old way still load.

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/codec/Base64.h"
#include "model/codec/Helper.h"
#include "model/codec/JsonReader.h"
#include "model/codec/StringZipExtensions.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/player/Injuries.h"
#include "model/player/PlayerCodec.h"
#include "model/player/PlayerController.h"
#include "model/session/Session.h"
#include "model/sim/ShowResults.h"
#include "model/store/PendingWrites.h"
#include "model/store/SqliteStore.h"
#include "tests/model/sim/BookedShow.h"

namespace model {
namespace {

using Shows = std::vector<std::shared_ptr<Show>>;

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<WrestlerBaseCard>>& side) {
    std::vector<int32_t> ids;
    for (const auto& w : side)
        ids.push_back(w ? w->id : 0);
    return ids;
}

// The text of exactly one gzip member, checked by zlib (CRC and length); nothing for anything else.
std::optional<std::string> GunzipOneMember(const std::string& base64) {
    auto data = base64::Decode(base64);
    if (!data)
        return std::nullopt;
    z_stream z{};
    inflateInit2(&z, 15 + 16);
    z.next_in = data->data();
    z.avail_in = static_cast<uInt>(data->size());
    std::string out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        char chunk[16384];
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return whole ? std::optional<std::string>(out) : std::nullopt;
}

std::string OldJson(const Shows& shows) {
    return json_archive::DumpWrapperDocument(shows, -1);
}

class ShowListSave : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ringside_showlist_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = SqliteStore::Open((dir / "save.db").string());
        ASSERT_NE(store, nullptr);
        store->SetBool("Focus_600_1", true);
        booked::BuildCatalogue(catalogue);
        player = NewPlayer();
        game = std::make_unique<GameContext>(store.get(), nullptr, session, catalogue, *player);
        player->SetMonth(3);
        player->SetCommissioner(0);
        booked::OwnAll(*player, catalogue);
    }
    void TearDown() override {
        game.reset();
        player.reset();
        store.reset();
        player_codec::ForgetShowPieces();
        std::filesystem::remove_all(dir);
    }

    std::unique_ptr<PlayerController> NewPlayer() {
        auto p = std::make_unique<PlayerController>();
        p->SetStore(store.get());
        p->SetCatalogue(&catalogue);
        p->Start();
        return p;
    }

    // Plays weeks of fully booked shows on a fixed seed and keeps each, with the ids the results
    // screen records, in the player's list; every thirteenth week is left without a show.
    void PlayWeeks(int weeks) {
        ScopedRandom scope(std::make_shared<SeededRandom>(1986));
        for (int week = 0; week < weeks; ++week) {
            if (week % 13 == 12) {
                player->MyShows.push_back(nullptr);
                continue;
            }
            auto show = booked::PayPerView(catalogue);
            show->isP4V = week % 4 == 3;
            show->currentWeek = week % 4;
            show->displayTitle = week % 4 == 3 ? "Clash \"" + std::to_string(week) + "\"" : "Weekly Show";
            ShowResults::GenerateShowResults(*show, *game);
            show->showResults = show->showFinished = true;
            for (const auto& s : show->segments) {
                s->cardIDs.clear();
                for (const auto& c : s->cards)
                    s->cardIDs.push_back(c ? c->id : 0);
                s->team1IDs = Ids(s->team1);
                s->team2IDs = Ids(s->team2);
                s->team3IDs = Ids(s->team3);
                s->winnerIDs = Ids(s->winners);
            }
            player->MyShows.push_back(show);
            Injuries(*player).UpdateInjured();
        }
        player->Pending().Discard();
    }

    std::filesystem::path dir;
    std::unique_ptr<SqliteStore> store;
    Session session;
    DataLoader catalogue;
    std::unique_ptr<PlayerController> player;
    std::unique_ptr<GameContext> game;
};

TEST_F(ShowListSave, StoresTheDocumentWritersTextAndReadsItBackEqual) {
    PlayWeeks(150);
    const Shows& shows = player->MyShows;
    const std::string old = OldJson(shows);
    // Played results, not defaults: the world title match of the first week has its winner.
    ASSERT_EQ(shows[0]->segments.back()->segmentTitle, "World Title Match");
    ASSERT_EQ(shows[0]->segments.back()->winnerIDs.size(), 1u);
    EXPECT_EQ(Helper::ToJson(shows), old);

    const std::string stored = player_codec::EncodeShowsJson(shows);
    EXPECT_EQ(GunzipOneMember(stored), old);
    // Read directly, as the document reads it.
    auto direct = json_archive::ReadWrapperFast<std::shared_ptr<Show>>(old, Helper::kMaxJsonDepth);
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(OldJson(*direct), old);
    auto document = json_archive::ReadWrapperDocument<std::shared_ptr<Show>>(old, Helper::kMaxJsonDepth);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(OldJson(*document), old);

    for (const std::string& text : {stored, StringZipExtensions::Compress(old)}) {
        auto back = player_codec::DecodeShowsJson(text);
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(back->size(), shows.size());
        EXPECT_EQ((*back)[12], nullptr);
        EXPECT_EQ(OldJson(*back), old);
    }
}

TEST_F(ShowListSave, EverySaveOfACareerLoadsAsTheListInMemory) {
    PlayWeeks(60);
    ASSERT_TRUE(player->SaveMyShows());
    // The results screen of the next week: one more show, then the playback's own decisions and the
    // rebuilt ids written into it, each followed by a save.
    PlayWeeks(1);
    ASSERT_TRUE(player->SaveMyShows());
    Show& last = *player->MyShows.back();
    last.segments[0]->winnerIDs = {7};
    last.segments[1]->segmentRating += 0.5f;
    last.showEarnings -= 250;
    ASSERT_TRUE(player->SaveMyShows());
    // An older show changed in place as well (a title reign rewritten).
    player->MyShows[20]->segments[0]->isTitleMatch = !player->MyShows[20]->segments[0]->isTitleMatch;
    ASSERT_TRUE(player->SaveMyShows());
    const std::string expected = OldJson(player->MyShows);

    auto again = NewPlayer();
    again->LoadMyShows();
    EXPECT_EQ(OldJson(again->MyShows), expected);
    // A new process remembers nothing; its first save stores the same text.
    player_codec::ForgetShowPieces();
    ASSERT_TRUE(again->SaveMyShows());
    EXPECT_EQ(GunzipOneMember(store->GetString(player_keys::kShows)), expected);
}

TEST_F(ShowListSave, SavesWrittenTheOldWayLoad) {
    PlayWeeks(30);
    const std::string expected = OldJson(player->MyShows);
    // The whole text compressed at once at the default level, and an indented text.
    for (const std::string& json : {expected, json_archive::DumpWrapperDocument(player->MyShows, 4)}) {
        store->SetString(player_keys::kShows, StringZipExtensions::Compress(json));
        auto again = NewPlayer();
        again->LoadMyShows();
        EXPECT_EQ(OldJson(again->MyShows), expected);
    }
}

}  // namespace
}  // namespace model
