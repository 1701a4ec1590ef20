// The shipped catalogue against the rules that rely on it, and the audit against broken data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "model/content/CatalogueAudit.h"
#include "model/content/RequiredIds.h"

namespace fs = std::filesystem;
using namespace model::content;

namespace {

const std::string kCatalogue = std::string(RINGSIDE_SOURCE_DIR) + "/data/catalogue";

// One problem per line, so that a failure prints readably and the damage tests can search the
// whole report with a single find.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l + "\n";
    return s;
}

// The folder is read on the first call and shared by the tests after that; it is const, so no test
// can alter what another one sees.
const AuditCatalogue& Shipped() {
    static const AuditCatalogue cat = ReadCatalogueFolder(kCatalogue);
    return cat;
}

}  // namespace

TEST(ShippedCatalogue, PassesEveryCheck) {
    auto problems = AuditCatalogueData(Shipped());
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(ShippedCatalogue, NamedIdsHaveTheirKinds) {
    const auto& cat = Shipped();
    struct Case {
        int32_t id;
        AuditKind kind;
    };
    for (Case c : std::vector<Case>{{226, AuditKind::Match},
                                    {189, AuditKind::Match},
                                    {2, AuditKind::MaleWrestler},
                                    {46, AuditKind::MaleWrestler},
                                    {49, AuditKind::MaleWrestler},
                                    {130, AuditKind::FemaleWrestler},
                                    {8, AuditKind::MaleWrestler},
                                    {27, AuditKind::MaleWrestler},
                                    {271, AuditKind::Venue},
                                    {273, AuditKind::Venue},
                                    {251, AuditKind::Manager},
                                    {886, AuditKind::Feud},
                                    {1174, AuditKind::Feud},
                                    {297, AuditKind::MicSpot},
                                    {289, AuditKind::Skit},
                                    {294, AuditKind::Skit}}) {
        const AuditCard* card = cat.Find(c.id);
        // Stops the test on a missing id before the pointer is used. The lookups of 49 and 294
        // below rely on this, as both are in the list.
        ASSERT_NE(card, nullptr) << c.id;
        EXPECT_EQ(card->kind, c.kind) << c.id;
    }
    EXPECT_LE(cat.Find(49)->Int("Weight"), kCruiserWeightLimit);
    // The attack skit of the example: four slots in all.
    EXPECT_EQ(cat.Find(294)->Int("WrestlerMin") + cat.Find(294)->Int("WrestlerMax"), 4);
}

TEST(ShippedCatalogue, EveryYearUnlockArrivesInItsYearAndNoIdIsReserved) {
    const auto& cat = Shipped();
    std::set<int32_t> years;
    for (int32_t id : YearUnlockIds()) {
        ASSERT_NE(cat.Find(id), nullptr) << id;
        years.insert(YearUnlockYear(id));
    }
    EXPECT_EQ(YearUnlockIds().size(), 28u);
    EXPECT_EQ(*years.begin(), 1981);
    EXPECT_EQ(*years.rbegin(), 1999);
    // Both ends of the range belong to the rivals' no-names, so a shipped card may not use them.
    for (int32_t id = kNoNameFirst; id <= kNoNameLast; ++id)
        EXPECT_EQ(cat.Find(id), nullptr) << id;
}

TEST(ShippedCatalogue, MicSpotsAndSkitsComeAndGoOverTheYears) {
    const auto& cat = Shipped();
    // Cards whose FirstActiveYear is 0 name no starting year and are left out. The set counts
    // distinct years, so ten cards starting in the same year add one.
    std::set<int32_t> firstYears;
    for (const auto& c : cat.cards)
        if ((c.kind == AuditKind::MicSpot || c.kind == AuditKind::Skit) && c.Int("FirstActiveYear") != 0)
            firstYears.insert(c.Int("FirstActiveYear"));
    // Some new card becomes usable in most years of the era.
    EXPECT_GE(firstYears.size(), 15u);
}

TEST(RequiredIdList, HoldsEachIdOnceWithTheNarrowestKind) {
    std::set<int32_t> ids;
    for (const auto& r : RequiredIds())
        EXPECT_TRUE(ids.insert(r.id).second) << r.id;
    // An id that is not listed comes back as plain Wrestler. None of the expectations below asks
    // for that kind, so a missing id fails them too.
    auto kindOf = [](int32_t id) {
        for (const auto& r : RequiredIds())
            if (r.id == id)
                return r.kind;
        return RequiredKind::Wrestler;
    };
    EXPECT_EQ(kindOf(130), RequiredKind::FemaleWrestler);
    EXPECT_EQ(kindOf(2), RequiredKind::MaleWrestler);
    EXPECT_EQ(kindOf(226), RequiredKind::Match);
    EXPECT_EQ(TutorialFirstCards().size(), 29u);
    EXPECT_EQ(YearUnlockYear(270), 1999);
    EXPECT_EQ(YearUnlockYear(282), 1989);
    // Year 0 means that the card has no unlock year, so code comparing years has to test for 0
    // first.
    EXPECT_EQ(YearUnlockYear(271), 0);
}

// A catalogue folder written by the test, copied from the shipped one and then damaged.
class BrokenCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test name keeps the folders of different tests apart; remove_all clears what an
        // interrupted run may have left under the same name.
        dir = fs::temp_directory_path() /
              ("ringside_audit_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(kCatalogue))
            fs::copy_file(e.path(), dir / e.path().filename());
    }
    void TearDown() override { fs::remove_all(dir); }

    // Replaces the first occurrence of a text in one file.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        // The whole text is read before the file is opened again for writing, which empties it.
        // ASSERT_NE marks the test as failed when the text to replace is absent, though it leaves
        // just this helper and not the calling test.
        std::ifstream in(dir / file);
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto pos = s.find(from);
        ASSERT_NE(pos, std::string::npos) << from;
        s.replace(pos, from.size(), to);
        std::ofstream(dir / file) << s;
    }

    std::string Problems() { return Join(AuditCatalogueData(ReadCatalogueFolder(dir.string()))); }

    fs::path dir;
};

TEST_F(BrokenCatalogue, MissingOrMistypedNamedIdsAreReported) {
    Edit("matches.xml", "<Card>226</Card>", "<Card>225</Card>");  // also collides with wrestler 225
    // 1000003 lies in the range kept for no-names, so this one edit gives two problems: the
    // reserved id and the missing card 130.
    Edit("females.xml", "<Card>130</Card>", "<Card>1000003</Card>");
    std::string p = Problems();
    EXPECT_NE(p.find("card 226 missing"), std::string::npos) << p;
    EXPECT_NE(p.find("card 130 missing"), std::string::npos) << p;
    EXPECT_NE(p.find("reserved for rival no-names"), std::string::npos) << p;
    EXPECT_NE(p.find("id used by 2 card kinds"), std::string::npos) << p;
}

TEST_F(BrokenCatalogue, WrongShapesAndDanglingReferencesAreReported) {
    // Swapping the tag for itself leaves the text alone, but fails the test if card 294 is no
    // longer in skits.xml.
    Edit("skits.xml", "<Card>294</Card>", "<Card>294</Card>");  // unchanged id, shape edited below
    {
        std::ifstream in(dir / "skits.xml");
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto at = s.find("<Card>294</Card>");
        // The search starts at card 294 because Edit would take the first such tag in the file,
        // which may belong to another skit. 28 is the length of the tag with its value: 13 + 1 +
        // 14. Raising the minimum from 2 to 3 turns the four slots into five.
        auto min = s.find("<WrestlerMin>2</WrestlerMin>", at);
        s.replace(min, 28, "<WrestlerMin>3</WrestlerMin>");
        std::ofstream(dir / "skits.xml") << s;
    }
    Edit("teams.xml", "<CardA>8</CardA>", "<CardA>7777</CardA>");
    Edit("factions.xml", "<Feud>2</Feud>", "<Feud>1</Feud>");
    std::string p = Problems();
    EXPECT_NE(p.find("skits.xml card 294: attack skit"), std::string::npos) << p;
    EXPECT_NE(p.find("'7777' is no wrestler card"), std::string::npos) << p;
    EXPECT_NE(p.find("Feud names no other faction"), std::string::npos) << p;
}

TEST_F(BrokenCatalogue, UnreadableFileIsReported) {
    // Opening for writing discards the copied text and leaves one unclosed card. The audit reports
    // the file and carries on, so venue 271 is reported missing as well.
    std::ofstream(dir / "venues.xml") << "<data-set><card><Card>1</Card>";
    std::string p = Problems();
    EXPECT_NE(p.find("venues.xml"), std::string::npos) << p;
    EXPECT_NE(p.find("card 271 missing"), std::string::npos) << p;
}
