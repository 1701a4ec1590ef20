/*
 * Checks that a player's cards, wrestler stats and show history survive being written as three
 * text strings and read back, and that damaged text is refused. PlayerCloud writes the strings,
 * and the CloudRecords readers answer an optional: no value means the text was refused, while an
 * empty list is a valid result. Cards have to be restored before stats, because ApplyStats only
 * changes wrestlers the player already owns; the show history is read independently of both. The
 * fixture's Career builds the finished shows that fill the history.
 */
#include <string>
#include <vector>

#include "model/cloud/CloudRecords.h"
#include "model/cloud/PlayerCloud.h"
#include "model/codec/StringZipExtensions.h"
#include "model/records/HistoryFixture.h"
#include "model/records/PlayerRecords.h"
#include "model/records/WrestlerRecords.h"

namespace model::recordtest {
namespace {

// Extends the base catalogue with wrestler 34, match 226 and venue 271. The tests name these ids,
// and ReadCards drops an id the catalogue doesn't hold, so removing one here would shorten the
// restored lists rather than cause a parse failure.
class CloudRecordsTest : public HistoryFixture {
  protected:
    void SetUp() override {
        HistoryFixture::SetUp();
        catalogue.wrestlers.Add(34, MakeWrestler(34));
        // These cards are built bare rather than loaded, so the id, its text form and the card
        // type are set by hand and have to agree with the key used in Add.
        auto match = std::make_shared<MatchBaseCard>();
        match->id = 226;
        match->stringID = "226";
        match->cardType = CardType::MATCH;
        catalogue.matches.Add(226, match);
        auto venue = std::make_shared<VenueBaseCard>();
        venue->id = 271;
        venue->stringID = "271";
        venue->cardType = CardType::VENUE;
        catalogue.venues.Add(271, venue);
    }

    // A finished show at global week index with results in every carried field.
    std::shared_ptr<Show> Career(size_t index) {
        // Wrestler 34 wins when index is a multiple of 3 and 11 wins otherwise, so the title has
        // more than one winner across the history and the championship records have something to
        // tell apart. In the round trip, where week 6 is empty, 34 wins in weeks 0, 3 and 9.
        auto title =
            TitleMatch(Title::WORLD, {34}, {11}, {index % 3 == 0 ? 34 : 11}, index % 5 == 0 ? 2 : 0, 33.5f);
        title->team1SkillChange = {1};
        title->team2SkillChange = {-1};
        title->team1Injured = {false};
        title->team2Injured = {true};
        // Non-ASCII characters of two and three UTF-8 bytes show whether the text passes through
        // JSON and packing byte for byte.
        title->segmentTitle = "Für den Titel — ★";
        title->segmentFilter = CardFilter::WRESTLERS_MEN;
        // The last argument gives this match a third team, so the team3 lists below have one entry
        // for each of wrestlers 15 and 16.
        auto tag = Played(Type::TAG3_MATCH, {11, 12}, {13, 14}, {13, 14}, 12.25f, {15, 16});
        tag->isEliminationMatch = true;
        tag->team3SkillChange = {0, 2};
        tag->team3Injured = {true, false};
        auto final = Played(Type::MATCH, {12}, {13}, {12}, 20.0f);
        final->isTournamentMatch = true;
        final->segmentTournament = Segment::Tournament::FINAL;
        auto talk = Talk(Type::MIC_SPOT, {12, 34}, 27.0f);
        talk->segmentPassed = true;
        auto show = MakeShow({title, tag, final, talk});
        show->displayTitle = "Saturday Night ¡Lucha!";
        // True for every fourth show: index 3 and 7 among the ten weeks of the round trip.
        show->isP4V = index % 4 == 3;
        show->id = static_cast<int32_t>(index);
        show->venueCard = 271;
        show->showAttendance = Attendance{0.75f, "Packed", 12000, 800};
        // Stays negative for each index below 150, so the sign has to survive as well as the size.
        show->showEarnings = -150 + static_cast<int32_t>(index);
        show->totalDraw = 77;
        show->ticketCost = 12000;
        show->venueCost = 800;
        show->sponsorCost = 300;
        show->matchesCost = 450;
        show->commishCost = 500;
        // The fractions used in this show, such as 23.375 = 23 + 3/8, are exact in binary, so
        // comparing floats for equality after a trip through text isn't upset by rounding.
        show->showRating = 23.375f;
        show->currentWeek = static_cast<int32_t>(index % 4);
        // Not carried.
        show->merchEarnings = 99;
        show->autofill = true;
        show->segments[0]->isFixed = true;
        return show;
    }
};

// Pins the exact text of both strings. A stats entry has eleven items separated by spaces: id,
// SkillBase, MicBase, PopBase, Push, injury duration, alignment, status, highest status, injury
// count and injury type. Restored text depends on this order, so moving an item breaks data
// already written.
TEST_F(CloudRecordsTest, CardsAndStatsStrings) {
    for (int32_t id : {34, 226, 271})
        player->AddCard(catalogue.GetCard(id));
    EXPECT_EQ(PlayerCloud(*player).GetCardsString(), "34,226,271");
    auto w = player->GetWrestlerCard(34);
    w->currentStats.SkillBase = 31;
    w->currentStats.MicBase = 20;
    w->currentStats.PopBase = 25;
    w->currentStats.Push = 12;
    w->injureDuration = 0;
    w->currentCharacterAllignment = Align::Heroic;
    w->currentCharacterStatus = Status::Midcard;
    w->maxCharacterStatus = Status::Midcard;
    w->injureCount = 1;
    w->injureType = 7;
    EXPECT_EQ(PlayerCloud(*player).GetStatsString(), "34 31 20 25 12 0 1 2 2 1 7");
    Own(11);
    // The first entry takes 26 characters: five two-digit numbers with a space after each make 15,
    // and six single digits with five spaces between make 11. Position 26 is therefore the comma
    // that opens the entry of wrestler 11.
    EXPECT_EQ(PlayerCloud(*player).GetStatsString().substr(26, 4), ",11 ");

    PlayerController empty;
    EXPECT_EQ(PlayerCloud(empty).GetCardsString(), "");
    EXPECT_EQ(PlayerCloud(empty).GetStatsString(), "");
    // A player without shows still writes a string that the reader accepts, so an empty history is
    // told apart from damaged text.
    const auto none = CloudRecords::ReadShows(PlayerCloud(empty).GetShowsString());
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

// Restores a second player from the strings alone and compares it with the first. Writing the
// strings again covers the carried fields; the later checks cover what the strings leave out,
// which has to be derived again or fall back to its default.
TEST_F(CloudRecordsTest, WholePlayerStateRoundTrip) {
    for (int32_t id : {34, 226, 271, 11, 12})
        player->AddCard(catalogue.GetCard(id));
    auto w = player->GetWrestlerCard(11);
    w->currentStats = Stats{33, 21, 19, 9, 60, 61, 62};
    w->injureDuration = 3;
    w->injured = true;
    w->injureCount = 4;
    w->injureType = 16;
    w->currentCharacterAllignment = Align::Pure_Evil;
    w->currentCharacterStatus = Status::Upper_Midcard;
    w->maxCharacterStatus = Status::Legendary;
    // Week 6 has no show. The empty slot has to keep its place, because the position in the list
    // decides which week a show belongs to.
    for (size_t i = 0; i < 10; ++i)
        Add(i == 6 ? nullptr : Career(i));
    Add(MakeShow({}, false));  // the week being set up

    const std::string cards = PlayerCloud(*player).GetCardsString();
    const std::string stats = PlayerCloud(*player).GetStatsString();
    const std::string shows = PlayerCloud(*player).GetShowsString();
    // These answers are taken from the original history now, to be compared with the answers after
    // the restore.
    const auto titlesBefore = PlayerRecords(player->MyShows).GetChampionships(2, Title::WORLD);
    const auto winsBefore = WrestlerRecords::GetWinLossString(*player->GetWrestlerCard(34), *player);
    const auto latestBefore = PlayerRecords(player->MyShows).GetLatestShowID();

    // A fresh catalogue and player, as after a restore and reboot.
    DataLoader fresh;
    // The wrestlers are made anew, so stats that match after the restore come from the text and
    // not from card objects the first player changed.
    for (int32_t id : {34, 11, 12})
        fresh.wrestlers.Add(id, MakeWrestler(id));
    fresh.matches.Add(226, catalogue.matches.Get(226));
    fresh.venues.Add(271, catalogue.venues.Get(271));
    PlayerController restored;
    const auto restoredCards = CloudRecords::ReadCards(cards, fresh);
    ASSERT_TRUE(restoredCards.has_value());
    for (const auto& card : *restoredCards)
        restored.AddCard(card);
    const auto entries = CloudRecords::ReadStats(stats);
    ASSERT_TRUE(entries.has_value());
    // Five cards are owned but only 34, 11 and 12 are wrestlers, so three entries are applied; the
    // match and the venue have no stats entry.
    EXPECT_EQ(CloudRecords::ApplyStats(*entries, restored.GetWrestlers()), 3);
    auto restoredShows = CloudRecords::ReadShows(shows);
    ASSERT_TRUE(restoredShows.has_value());
    restored.MyShows = *restoredShows;

    EXPECT_EQ(PlayerCloud(restored).GetCardsString(), cards);
    EXPECT_EQ(PlayerCloud(restored).GetStatsString(), stats);
    EXPECT_EQ(PlayerCloud(restored).GetShowsString(), shows);
    const auto r = restored.GetWrestlerCard(11);
    // The injured flag has no item of its own in the stats string, so ApplyStats has to set it
    // from the numbers that are carried. Wrestler 12, checked below, was never injured and must
    // stay so.
    EXPECT_TRUE(r->injured);
    EXPECT_EQ(r->currentStats.SkillMax, fresh.wrestlers.Get(11)->stats.SkillMax);  // ceilings are not carried
    EXPECT_EQ(r->maxCharacterStatus, Status::Legendary);
    EXPECT_FALSE(restored.GetWrestlerCard(12)->injured);

    ASSERT_EQ(restored.MyShows.size(), player->MyShows.size());
    for (size_t i = 0; i < restored.MyShows.size(); ++i) {
        const auto& before = player->MyShows[i];
        const auto& after = restored.MyShows[i];
        // Both lists must be empty at the same positions before either pointer is followed.
        ASSERT_EQ(before == nullptr, after == nullptr) << i;
        if (!before)
            continue;
        EXPECT_EQ(CloudRecords::ToCloud(*after), CloudRecords::ToCloud(*before)) << i;
        // The week within the month follows from the list position: the show at index 9 gets 9 % 4
        // = 1, and the unfinished one at index 10 gets 2.
        EXPECT_EQ(after->currentWeek, static_cast<int32_t>(i % 4)) << i;
        EXPECT_EQ(after->merchEarnings, 0);
        EXPECT_FALSE(after->autofill);
        // One flag per segment of a four-segment show would look the same, but the unfinished show
        // has no segments and still expects four.
        EXPECT_EQ(after->bonusesAdded, std::vector<bool>(4, false));
        for (size_t k = 0; k < after->segments.size(); ++k) {
            // A restored segment is numbered by its position in the show.
            EXPECT_EQ(after->segments[k]->id, static_cast<int32_t>(k));
            EXPECT_FALSE(after->segments[k]->isFixed);
        }
    }
    EXPECT_EQ(restored.MyShows[0]->segments[0]->segmentTitle, "Für den Titel — ★");
    EXPECT_EQ(restored.MyShows[1]->displayTitle, "Saturday Night ¡Lucha!");
    // The records read the same history.
    EXPECT_EQ(PlayerRecords(restored.MyShows).GetChampionships(2, Title::WORLD), titlesBefore);
    EXPECT_EQ(WrestlerRecords::GetWinLossString(*restored.GetWrestlerCard(34), *player), winsBefore);
    EXPECT_EQ(PlayerRecords(restored.MyShows).GetLatestShowID(), latestBefore);
}

// Separates two kinds of bad input. An id the catalogue doesn't know is skipped and the rest is
// kept, whereas a piece that isn't a plain decimal number refuses the whole list, even when good
// ids stand before it. Empty pieces between commas are ignored.
TEST_F(CloudRecordsTest, CardsReaderSkipsUnknownIdsAndRefusesMalformedText) {
    struct Case {
        std::string text;
        bool accepted;
        std::vector<int32_t> ids;
    };
    // Several refused forms would pass a lenient number parser: a leading space or plus sign, and
    // 0x22, which is 34 in hexadecimal. The value 99999999999 doesn't fit 32 bits and must not
    // wrap round to some other id.
    const std::vector<Case> cases = {
        {"", true, {}},
        {"34,,226,", true, {34, 226}},
        {"34,777,226", true, {34, 226}},     // not in the catalogue
        {"34,1000003,1000016", true, {34}},  // a rival's generated wrestlers
        {"34,abc", false, {}},
        {"34, 226", false, {}},
        {"34;226", false, {}},
        {"99999999999", false, {}},
        {"-", false, {}},
        {"+34", false, {}},
        {"0x22", false, {}},
    };
    session.currentFed = 1;  // even while a rival is viewed
    for (const auto& c : cases) {
        const auto cards = CloudRecords::ReadCards(c.text, catalogue);
        ASSERT_EQ(cards.has_value(), c.accepted) << c.text;
        if (!cards)
            continue;
        std::vector<int32_t> ids;
        for (const auto& card : *cards)
            ids.push_back(card->id);
        EXPECT_EQ(ids, c.ids) << c.text;
    }
    EXPECT_FALSE(CloudRecords::ReadCardIds(std::string(CloudRecords::kMaxTextChars + 1, '1')).has_value());
}

TEST_F(CloudRecordsTest, StatsReaderRefusesDamagedEntriesWhole) {
    const std::string good = "34 31 20 25 12 0 1 2 2 1 7";
    for (const std::string& bad : {
             std::string("34 31 20 25 12 0 1 2 2 1"),      // ten items
             std::string("34 31 20 25 12 0 1 2 2 1 7 9"),  // twelve
             std::string("34  31 20 25 12 0 1 2 2 1 7"),   // an empty item
             std::string("34 31 20 25 12 0 8 2 2 1 7"),    // alignment past All
             std::string("34 31 20 25 12 0 1 7 2 1 7"),    // status past Foil
             std::string("34 31 20 25 12 0 1 2 -1 1 7"),   // negative status
             std::string("34 31 20 25 12 0 1 2 2 1 99999999999"), std::string("34 3x 20 25 12 0 1 2 2 1 7"),
             std::string(" 31 20 25 12 0 1 2 2 1 7 8"),  // no text id
         }) {
        // Each bad entry follows a good one, so getting no value shows that the good entry is
        // given up too and a player is never half restored.
        EXPECT_FALSE(CloudRecords::ReadStats(good + "," + bad).has_value()) << bad;
    }
    // The empty piece between the two commas is skipped, leaving two entries. Reading doesn't ask
    // who owns the wrestler, so 999 is still parsed here.
    const auto entries = CloudRecords::ReadStats(good + ",,999 1 1 1 1 0 0 0 0 0 0");
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    player->AddCard(catalogue.GetCard(34));
    // 999 names no owned wrestler: skipped.
    EXPECT_EQ(CloudRecords::ApplyStats(*entries, player->GetWrestlers()), 1);
    EXPECT_EQ(PlayerCloud(*player).GetStatsString(), good);
    EXPECT_TRUE(CloudRecords::ReadStats("")->empty());
}

// Starts from text that is accepted, then damages one thing at a time at the packing, JSON, type,
// range and size levels. One bad member anywhere makes the reader refuse the whole history.
TEST_F(CloudRecordsTest, ShowsReaderRefusesDamagedRecordsWhole) {
    const std::string valid = CloudRecords::ShowsString({Career(0)});
    ASSERT_TRUE(CloudRecords::ReadShows(valid).has_value());
    const auto packed = [](const std::string& json) { return StringZipExtensions::Compress(json); };
    const std::string seg = R"({"iTM":true,"tT":2,"c":[226,34],"sTp":0,"sFi":0,"w":[34]})";
    auto withSegment = [&](const std::string& segment) {
        return packed(R"({"Items":[{"sF":true,"s":[)" + segment + "]}]}");
    };
    // Proves that the wrapper and a sound segment are accepted, so the refusals below come from
    // the fragment put in and not from the text around it.
    ASSERT_TRUE(CloudRecords::ReadShows(withSegment(seg)).has_value());
    ASSERT_EQ(CloudRecords::ReadShows(withSegment(seg))->at(0)->segments[0]->winnerIDs,
              std::vector<int32_t>{34});

    std::string manyShows = R"({"Items":[)";
    // The loop runs through the limit itself, which gives kMaxShows + 1 entries, the smallest
    // count that is too many. The segments below are built the same way.
    for (size_t i = 0; i <= CloudRecords::kMaxShows; ++i)
        manyShows += std::string(i ? "," : "") + "null";
    manyShows += "]}";
    std::string manySegments = R"({"Items":[{"s":[)";
    for (size_t i = 0; i <= CloudRecords::kMaxSegments; ++i)
        manySegments += std::string(i ? "," : "") + "{}";
    manySegments += "]}]}";
    // Starts with one id and adds kMaxListItems more, again one past the limit.
    std::string manyIds = "1";
    for (size_t i = 0; i < CloudRecords::kMaxListItems; ++i)
        manyIds += ",1";

    // The numeric cases would otherwise be changed silently: 4294967296 is 2^32 and becomes 0 when
    // cut to 32 bits, and 1e300 is far above the largest float, about 3.4e38.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"not packed", "{\"Items\":[]}"},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"not JSON", packed("Items: nothing")},
        {"truncated JSON", packed(R"({"Items":[{"sF":true,)")},
        {"array at the top", packed("[]")},
        {"items not a list", packed(R"({"Items":{}})")},
        {"a number for a show", packed(R"({"Items":[5]})")},
        {"a flag as a number", packed(R"({"Items":[{"p4v":1}]})")},
        {"a text as a number", packed(R"({"Items":[{"dT":7}]})")},
        {"earnings past 32 bits", packed(R"({"Items":[{"sE":4294967296}]})")},
        {"huge negative", packed(R"({"Items":[{"id":-99999999999}]})")},
        {"a fraction for an id", packed(R"({"Items":[{"vCard":2.5}]})")},
        {"a rating too big for a float", packed(R"({"Items":[{"shR":1e300}]})")},
        {"attendance not an object", packed(R"({"Items":[{"sA":3}]})")},
        {"segment type out of range", withSegment(R"({"sTp":9})")},
        {"negative title type", withSegment(R"({"tT":-1})")},
        {"filter out of range", withSegment(R"({"sFi":38})")},
        {"tournament out of range", withSegment(R"({"sTm":7})")},
        {"a text in the card ids", withSegment(R"({"c":[226,"34"]})")},
        {"a number in the injuries", withSegment(R"({"t1i":[0]})")},
        {"too many card ids", withSegment(R"({"c":[)" + manyIds + "]}")},
        {"too many shows", packed(manyShows)},
        {"too many segments", packed(manySegments)},
        {"deep nesting", packed(R"({"Items":[{"s":[[[[[[[[[[[[]]]]]]]]]]]]}]})")},
    };
    for (const auto& [what, text] : damaged)
        EXPECT_FALSE(CloudRecords::ReadShows(text).has_value()) << what;
    // Missing members keep their zero values; unknown members are ignored.
    const auto sparse = CloudRecords::ReadShows(packed(R"({"Items":[null,{"zz":1,"s":[{}]}]})"));
    ASSERT_TRUE(sparse.has_value());
    ASSERT_EQ(sparse->size(), 2u);
    EXPECT_EQ(sparse->at(0), nullptr);
    // The text gives no week, so the 1 comes from the show's index. The null before it counts as a
    // week.
    EXPECT_EQ(sparse->at(1)->currentWeek, 1);
    EXPECT_EQ(sparse->at(1)->segments.size(), 1u);
    EXPECT_TRUE(CloudRecords::ReadShows(packed("{}"))->empty());
}

}  // namespace
}  // namespace model::recordtest
