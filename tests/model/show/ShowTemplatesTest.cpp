/*
 * Loads the show template table and checks both what a good table yields and how a faulty one is
 * refused. The fault tests take a parsed copy of the fixture, change one entry, turn it back into
 * text and hand it to the parser; ErrorOf then gives the message, which must name the place and
 * the reason. Message wording is therefore part of the contract. The tests address entries by
 * month, programme, week and segment index, so moving entries in the fixture means changing the
 * indexes here as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "model/show/Show.h"
#include "model/show/ShowTemplates.h"

using namespace model;
using nlohmann::ordered_json;

namespace {

const std::string kFixture = std::string(RINGSIDE_SOURCE_DIR) + "/tests/fixtures/tables/show_templates.json";

// A file that cannot be opened gives an empty string here, and the failure shows up later, when
// the text is parsed.
std::string FixtureText() {
    std::ifstream in(kFixture);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The message of the error a table raises, or "" when it loads.
std::string ErrorOf(const std::string& text, const ShowTemplates::CardCheck& check = {}) {
    // Only the table's own error type is turned into text. Another exception, such as one from the
    // JSON library, passes through and fails the test, so the parser has to wrap what it meets. An
    // empty check means card ids are not compared with a catalogue.
    try {
        ShowTemplates::Parse("show_templates.json", text, check);
    } catch (const ShowTemplateError& e) {
        return e.what();
    }
    return "";
}

// The fixture is parsed once, on the first call, and copied for each change, so one case cannot
// leak into the next. The ordered kind of JSON keeps the members in the order of the file.
std::string Mutated(const std::function<void(ordered_json&)>& change) {
    static const ordered_json fixture = ordered_json::parse(FixtureText());
    ordered_json root = fixture;
    change(root);
    return root.dump();
}

// Returns a reference into root, so the caller edits the table in place. With a wrong index or
// key, the non-const [] of the library adds null entries instead of failing; a slip in the numbers
// would show as an unexpected message.
ordered_json& SegmentAt(ordered_json& root, int month, int programme, int week, int segment) {
    return root["months"][month]["programmes"][programme]["shows"][week]["segments"][segment];
}

}  // namespace

TEST(ShowTemplates, FixtureLoadsEveryMonthProgrammeAndWeek) {
    ShowTemplates templates = ShowTemplates::LoadFile(kFixture);
    // The sizes are asserted before the loops index into them, so a short table stops the test
    // instead of being read past its end.
    ASSERT_EQ(templates.months.size(), 12u);
    EXPECT_EQ(templates.ProgrammeCount(), 2);
    for (int m = 0; m < 12; ++m) {
        // The member called weeks is indexed by programme; the four weeks are the shows inside it.
        // The loops below follow that order: month, programme, week.
        ASSERT_EQ(templates.months[m].weeks.size(), 2u);
        for (int t = 0; t < 2; ++t) {
            ASSERT_EQ(templates.months[m].weeks[t].shows.size(), 4u);
            for (int w = 0; w < 4; ++w) {
                auto show = templates.Find(m, t, w);
                ASSERT_NE(show, nullptr);
                // Week 3, the last of the four, is the pay-per-view in each programme of the
                // fixture.
                EXPECT_EQ(show->isP4V, w == 3);
                EXPECT_EQ(show->bonusesAdded.size(), 4u);
                EXPECT_FALSE(show->segments.empty());
            }
        }
    }
    EXPECT_EQ(templates.months[0].weeks[1].name, "Championship");
}

// Picks two pay-per-views that between them use the tournament, title, elimination, filter and
// card id settings.
TEST(ShowTemplates, SegmentSettingsAreReadAsWritten) {
    ShowTemplates templates = ShowTemplates::LoadFile(kFixture);
    auto grandPrix = templates.Find(0, 0, 3);
    ASSERT_EQ(grandPrix->displayTitle, "January Grand Prix");
    ASSERT_EQ(grandPrix->segments.size(), 9u);
    const Segment& final = *grandPrix->segments[7];
    EXPECT_EQ(final.id, 7);
    EXPECT_EQ(final.segmentType, Segment::SegmentType::MATCH);
    EXPECT_TRUE(final.isTournamentMatch);
    EXPECT_EQ(final.segmentTournament, Segment::Tournament::FINAL);
    EXPECT_TRUE(final.isFixed);
    EXPECT_EQ(final.cardIDs, std::vector<int32_t>({226}));
    const Segment& world = *grandPrix->segments[8];
    EXPECT_TRUE(world.isTitleMatch);
    EXPECT_EQ(world.titleMatchType, Segment::TitleMatchType::WORLD);
    // Tournament and title are separate settings: segment 7 has the first, segment 8 the second.
    EXPECT_FALSE(world.isTournamentMatch);

    auto titleNight = templates.Find(5, 1, 3);
    const Segment& elimination = *titleNight->segments[1];
    EXPECT_EQ(elimination.segmentType, Segment::SegmentType::TAG3_MATCH);
    EXPECT_TRUE(elimination.isEliminationMatch);
    const Segment& tag2 = *titleNight->segments[3];
    EXPECT_EQ(tag2.segmentFilter, CardFilter::WRESTLERS_MEN);
    // The 0 is an empty slot between two ids and is kept, since the position of an id decides its
    // slot.
    EXPECT_EQ(tag2.cardIDs, std::vector<int32_t>({189, 0, 34}));
    EXPECT_EQ(tag2.availableCardIDs, std::vector<int32_t>({34, 2}));
    EXPECT_FALSE(tag2.isFixed);
    // Templates are not pending; Show::Clone sets that flag on the copies it makes.
    EXPECT_FALSE(tag2.isPendingSetup);
}

// Tries the first index past the end of each level, 12 months, 2 programmes and 4 weeks, and -1
// for the first two. Null lets Week::GenerateShow answer "no show" without checking the ranges
// itself.
TEST(ShowTemplates, FindOutsideTheTableAnswersNothing) {
    ShowTemplates templates = ShowTemplates::LoadFile(kFixture);
    EXPECT_EQ(templates.Find(-1, 0, 0), nullptr);
    EXPECT_EQ(templates.Find(12, 0, 0), nullptr);
    EXPECT_EQ(templates.Find(0, -1, 0), nullptr);
    EXPECT_EQ(templates.Find(0, 2, 0), nullptr);
    EXPECT_EQ(templates.Find(0, 0, 4), nullptr);
    // A table built without loading has no months, so even the lowest indexes find nothing.
    EXPECT_EQ(ShowTemplates().Find(0, 0, 0), nullptr);
    EXPECT_EQ(ShowTemplates().ProgrammeCount(), 0);
}

TEST(ShowTemplates, KnownCardCheckRefusesIdsNoCatalogueHolds) {
    // Id 189 is not among these three, so the table is refused at the segment that uses it.
    auto known = [](int32_t id) { return id == 226 || id == 34 || id == 2; };
    // A check that accepts each id must load the same table without an error, which shows the
    // refusal below comes from the check.
    EXPECT_EQ(ErrorOf(FixtureText(), [](int32_t) { return true; }), "");
    const std::string error = ErrorOf(FixtureText(), known);
    EXPECT_NE(error.find("show_templates.json: January, programme 1 \"Championship\", week 3 (pay-per-view), "
                         "segment 3"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("no catalogue card has id 189"), std::string::npos) << error;
}

TEST(ShowTemplates, FaultyTablesAreRefusedNamingTheEntry) {
    // One change to the fixture, with the pieces of text that must all occur in the message:
    // usually the place first, then the reason.
    struct Case {
        const char* name;
        std::function<void(ordered_json&)> change;
        std::vector<std::string> expected;
    };
    // Messages go from the outside in: table, month, programme number and name, then week and
    // segment where they apply. Most January cases share this beginning.
    const std::string jan0 = "show_templates.json: January, programme 0 \"Tournament\"";
    const std::vector<Case> cases = {
        {"missing segment type",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 1, 2).erase("type"); },
         {jan0 + ", week 1, segment 2", "missing \"type\""}},
        {"missing filter",
         [](ordered_json& r) { SegmentAt(r, 3, 1, 0, 0).erase("filter"); },
         {"April, programme 1 \"Championship\", week 0, segment 0", "missing \"filter\""}},
        {"missing id",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 4).erase("id"); },
         {jan0 + ", week 0, segment 4", "missing \"id\""}},
        {"unknown segment type",
         [](ordered_json& r) { SegmentAt(r, 6, 0, 2, 0)["type"] = "MATCH4"; },
         {"July, programme 0 \"Tournament\", week 2, segment 0", "unknown segment type \"MATCH4\""}},
        {"unknown filter",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 0)["filter"] = "wrestlers"; },
         {jan0 + ", week 0, segment 0", "unknown card filter \"wrestlers\""}},
        {"unknown title",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 3, 8)["title"] = "INTERCONTINENTAL"; },
         {jan0 + ", week 3 (pay-per-view), segment 8", "unknown title \"INTERCONTINENTAL\""}},
        {"unknown stage",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 3, 0)["tournament"] = "E"; },
         {jan0 + ", week 3 (pay-per-view), segment 0", "unknown tournament stage \"E\""}},
        {"wrong type of id",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 1)["id"] = "1"; },
         {jan0 + ", week 0, segment 1", "\"id\" must be an integer"}},
        {"fractional id",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 1)["id"] = 1.5; },
         {jan0 + ", week 0, segment 1", "\"id\" must be an integer"}},
        {"flag as number",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 3, 5)["fixed"] = 1; },
         {jan0 + ", week 3 (pay-per-view), segment 5", "\"fixed\" must be true or false"}},
        {"card id as text",
         [](ordered_json& r) {
             // The leading 0 is valid in cardIDs, so the message must point to index 1, where the
             // text is.
             SegmentAt(r, 0, 0, 0, 1)["cardIDs"] = ordered_json::array({0, "7"});
         },
         {jan0 + ", week 0, segment 1", "\"cardIDs\"[1] must be an integer"}},
        {"card id out of range",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 1)["cardIDs"] = ordered_json::array({4294967296LL}); },
         {jan0 + ", week 0, segment 1", "\"cardIDs\"[0] is out of range"}},
        {"negative card id",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 1)["cardIDs"] = ordered_json::array({-3}); },
         {jan0 + ", week 0, segment 1", "\"cardIDs\"[0] is not a card id: -3"}},
        {"empty slot in the allowed list",
         [](ordered_json& r) {
             // Unlike cardIDs, this list has no positions to hold open, so 0 is refused in it.
             SegmentAt(r, 0, 1, 3, 3)["availableCardIDs"] = ordered_json::array({34, 0});
         },
         {"programme 1 \"Championship\", week 3 (pay-per-view), segment 3", "\"availableCardIDs\"[1]"}},
        {"more card ids than slots",
         [](ordered_json& r) {
             // Eight ids for a type with seven slots is one too many. The limit is the slot count
             // that ProcessCardIDs makes, past which ids would be ignored.
             SegmentAt(r, 0, 0, 0, 1)["cardIDs"] = ordered_json::array({1, 2, 3, 4, 5, 6, 7, 8});
         },
         {jan0 + ", week 0, segment 1", "\"cardIDs\" has 8 entries; a MIC_SPOT has 7 slots"}},
        {"misspelt member",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 4)["titel"] = "WORLD"; },
         {jan0 + ", week 0, segment 4", "unknown member \"titel\""}},
        {"title on a skit",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 3)["title"] = "WORLD"; },
         {jan0 + ", week 0, segment 3", "a SKIT cannot be a title match"}},
        {"tournament on a mic spot",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 1)["tournament"] = "A"; },
         {jan0 + ", week 0, segment 1", "a MIC_SPOT cannot be a tournament match"}},
        {"duplicate segment id",
         [](ordered_json& r) { SegmentAt(r, 1, 0, 0, 3)["id"] = 0; },
         {"February, programme 0 \"Tournament\", week 0, segment 3", "segment id 0 is used twice"}},
        {"reserved bought-segment id",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 0, 0)["id"] = 666; },
         {jan0 + ", week 0, segment 0", "\"id\" 666 is not a template segment id"}},
        {"final before its semi-finals",
         [](ordered_json& r) {
             // The reference is needed: a plain auto would swap entries of a copy and leave the
             // table valid. The swap moves the final from index 7 to 6, in front of a round whose
             // winner it needs, so the message names segment 6.
             auto& segs = r["months"][2]["programmes"][0]["shows"][3]["segments"];
             std::swap(segs[6], segs[7]);
         },
         {"March, programme 0 \"Tournament\", week 3 (pay-per-view), segment 6",
          "tournament round FINAL needs rounds AB and CD earlier in the show"}},
        {"semi-final without its first round",
         [](ordered_json& r) { SegmentAt(r, 0, 0, 3, 1).erase("tournament"); },
         {jan0 + ", week 3 (pay-per-view), segment 5", "round AB needs rounds A and B"}},
        {"three shows",
         [](ordered_json& r) { r["months"][4]["programmes"][1]["shows"].erase(3); },
         {"May, programme 1 \"Championship\"", "\"shows\" must hold 4 shows (weeks 0 to 3), not 3"}},
        {"show without segments",
         [](ordered_json& r) {
             // The member stays and its list is emptied, which is a different fault from a missing
             // member.
             r["months"][0]["programmes"][0]["shows"][2]["segments"] = ordered_json::array();
         },
         {jan0 + ", week 2", "a show needs at least one segment"}},
        {"show without title",
         [](ordered_json& r) { r["months"][0]["programmes"][0]["shows"][2].erase("title"); },
         {jan0 + ", week 2", "missing \"title\""}},
        {"empty title",
         [](ordered_json& r) { r["months"][0]["programmes"][0]["shows"][2]["title"] = ""; },
         {jan0 + ", week 2", "\"title\" is empty"}},
        {"month with fewer programmes",
         [](ordered_json& r) { r["months"][7]["programmes"].erase(1); },
         {"show_templates.json: August", "has 1 programmes; January has 2"}},
        {"month out of order",
         [](ordered_json& r) { r["months"][9]["month"] = "Octobre"; },
         {"show_templates.json: October", "entry 9 is named \"Octobre\""}},
        {"eleven months",
         [](ordered_json& r) { r["months"].erase(11); },
         {"show_templates.json", "\"months\" must list 12 months, not 11"}},
        {"programme without name",
         [](ordered_json& r) { r["months"][0]["programmes"][1].erase("name"); },
         {"January, programme 1", "missing \"name\""}},
        {"unsupported format",
         [](ordered_json& r) { r["format"] = 2; },
         {"show_templates.json", "format 2 is not supported"}},
        {"not an object",
         [](ordered_json& r) { r = ordered_json::array(); },
         {"show_templates.json", "expected an object"}},
    };
    for (const auto& c : cases) {
        // Each case runs the whole path from changed JSON to text to parser, so the messages are
        // those a damaged file would give.
        const std::string error = ErrorOf(Mutated(c.change));
        // An accepted fault ends the test here, as there is no message to search. A wrong message
        // is only recorded, and the remaining cases still run.
        ASSERT_FALSE(error.empty()) << c.name << " was accepted";
        for (const auto& part : c.expected) {
            EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
        }
    }
}

// These faults lie in the text itself, so they are given as strings and do not go through Mutated.
TEST(ShowTemplates, BrokenTextIsRefusedNamingTheTable) {
    EXPECT_NE(ErrorOf("").find("show_templates.json: not valid JSON"), std::string::npos);
    // Text cut off in the middle, as after an incomplete write, must be refused as a whole and not
    // loaded up to the break.
    EXPECT_NE(ErrorOf("{\"format\": 1, \"months\": [").find("show_templates.json: not valid JSON"),
              std::string::npos);
    std::string twice = FixtureText();
    // A parsed JSON object cannot hold a name twice, so the repeat is put into the text by hand.
    // The 11 is the length of "format": 1 with its quotes, colon and space. If the fixture were
    // spaced differently, find would give npos and replace would throw.
    twice.replace(twice.find("\"format\": 1"), 11, "\"format\": 1, \"format\": 1");
    EXPECT_NE(ErrorOf(twice).find("member \"format\" appears twice"), std::string::npos) << ErrorOf(twice);
    try {
        ShowTemplates::LoadFile("/nonexistent/show_templates.json");
        // Reached when LoadFile returns normally. FAIL records the failure and leaves the test; it
        // does not go through the catch below.
        FAIL() << "a missing file loaded";
    } catch (const ShowTemplateError& e) {
        // An unreadable file raises the same error type as a faulty table, with the path as it was
        // passed, so callers need one handler for both.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/show_templates.json"), std::string::npos);
    }
}
