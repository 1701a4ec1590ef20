// The shipped catalogue through the game's own reader, and the editor tables against it: every
// template segment of every year can be booked from the cards of that year.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/content/RequiredIds.h"
#include "model/show/Segment.h"
#include "model/show/Show.h"
#include "model/tables/EditorTables.h"
#include "model/tables/TableError.h"

namespace fs = std::filesystem;
using namespace model;
using content::YearUnlockYear;

namespace {

const std::string kData = std::string(RINGSIDE_SOURCE_DIR) + "/data";

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string rather than an error.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const DataLoader& Catalogue() {
    // Loaded once, on the first call, and not deleted, so the object stays valid until the process
    // ends, whatever order other statics are destroyed in.
    static DataLoader* loader = [] {
        auto* l = new DataLoader();
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(kData + "/catalogue"))
            files[e.path().filename().string()] = ReadText(e.path());
        l->LoadCatalogue(files);
        return l;
    }();
    return *loader;
}

TableReader::CardCheck Known() {
    // The lookup runs when the table reader calls the check, not when Known is called, so this is
    // also what can trigger the first load of the catalogue.
    return [](int32_t id) { return Catalogue().GetCard(id) != nullptr; };
}

const EditorTables& Tables() {
    // If loading throws, the static stays unset: the calling test fails and the next call tries
    // again.
    static const EditorTables t = EditorTables::LoadFolder(kData + "/tables", Known());
    return t;
}

// Wrestlers the segment's filter offers in a year (the eligibility rules of booking, printed status).
int Offered(Segment::SegmentType type, CardFilter filter, bool ladiesTitle, bool cruiserTitle, int32_t year) {
    bool talk = type == Segment::SegmentType::MIC_SPOT || type == Segment::SegmentType::SKIT;
    int n = 0;
    for (const auto& [id, w] : Catalogue().wrestlers) {
        // 0 means available from the start. A wrestler with an unlock year of 1989 is skipped in
        // 1988 and counted from 1989 on.
        int32_t from = YearUnlockYear(id);
        if (from != 0 && from > year)
            continue;
        bool man = w->gender;
        // A character number of 9001 or more makes a man eligible for both the midcard and the
        // opener filter, whatever his printed status.
        bool local = w->characterNumber >= 9001;
        auto st = w->characterStatus;
        using S = WrestlerBaseCard::Status;
        if (ladiesTitle && man)
            continue;
        // Title conditions come on top of the segment's own filter, so a cruiserweight title match
        // with an opener filter counts just the wrestlers who pass both.
        if (cruiserTitle && w->characterWeight > content::kCruiserWeightLimit)
            continue;
        bool ok = true;
        switch (filter) {
            case CardFilter::WRESTLERS_LADIES:
                ok = !man;
                break;
            case CardFilter::WRESTLERS_CRUISERWEIGHT:
                ok = man && w->characterWeight <= 205;
                break;
            case CardFilter::WRESTLERS_MIDCARDER:
                ok = man && (local || st == S::Midcard);
                break;
            case CardFilter::WRESTLERS_OPENER:
                ok = man && (local || st == S::Jobber || st == S::Opener);
                break;
            case CardFilter::WRESTLERS_HARDCORE:
                ok = w->hardcore;
                break;
            case CardFilter::WRESTLERS_SOFTCORE:
                ok = !w->hardcore;
                break;
            case CardFilter::WRESTLERS_MEN:
                ok = man;
                break;
            // Filters without a case here, such as ALL, keep the wrestler in for now.
            default:
                break;
        }
        // In matches a woman counts under WRESTLERS_ALL or WRESTLERS_LADIES alone. A hardcore
        // woman passes the WRESTLERS_HARDCORE case, but is dropped here for a MATCH and kept for a
        // SKIT. CardFilter::ALL is not one of the exceptions, so for a match it yields men.
        if (!talk && !man && filter != CardFilter::WRESTLERS_ALL && filter != CardFilter::WRESTLERS_LADIES)
            ok = false;
        if (ok)
            ++n;
    }
    return n;
}

// Wrestlers a segment needs at the least.
int Needed(const Segment& s, int32_t year) {
    using T = Segment::SegmentType;
    // The count is fixed by the segment type, except for mic spots and skits, whose need is the
    // smallest wrestlerMin among the cards active that year.
    switch (s.segmentType) {
        case T::MATCH:
            return 2;
        case T::MATCH3:
            return 3;
        case T::TAG_MATCH:
            return 4;
        case T::TAG3_MATCH:
            return 6;
        case T::TAG2_MATCH:
            return 3;
        case T::BATTLE_ROYAL_10:
            return 10;
        case T::BATTLE_ROYAL_20:
            return 20;
        case T::MIC_SPOT: {
            // 99 stands for no active card; the booking test checks that the need stays below it
            // before using the number.
            int best = 99;
            for (const auto& [id, m] : Catalogue().micSpots) {
                // Two zeros mean no limit; otherwise the first and last years both count as
                // active. A last year of 0 with a first year set is not open-ended, as no year of
                // the era satisfies lastActiveYear >= year.
                bool active = (m->firstActiveYear == 0 && m->lastActiveYear == 0) ||
                              (year >= m->firstActiveYear && m->lastActiveYear >= year);
                if (active)
                    best = std::min(best, m->wrestlerMin);
            }
            return best;
        }
        case T::SKIT: {
            int best = 99;
            for (const auto& [id, k] : Catalogue().skits) {
                if (DataLoader::CheckFlavorIDs(id))
                    continue;
                bool active = (k->firstActiveYear == 0 && k->lastActiveYear == 0) ||
                              (year >= k->firstActiveYear && k->lastActiveYear >= year);
                if (active)
                    best = std::min(best, k->wrestlerMin);
            }
            return best;
        }
    }
    return 0;
}

}  // namespace

TEST(ShippedData, CatalogueLoadsThroughTheGameReader) {
    const DataLoader& d = Catalogue();
    EXPECT_GE(d.wrestlers.Size(), 400u);
    EXPECT_EQ(d.achievements.Size(), 37u);
    EXPECT_GE(d.nyks.size(), 50u);
    EXPECT_EQ(d.factions.size(), 12u);
    // The named ids answer with the kind the rules read them as.
    auto kind = [&](int32_t id) { return d.GetCard(id) ? d.GetCard(id)->cardType : CardType::ALL; };
    // A missing card comes back as CardType::ALL, which none of these lines expects, so absence
    // and a wrong kind both fail.
    EXPECT_EQ(kind(226), CardType::MATCH);
    EXPECT_EQ(kind(189), CardType::MATCH);
    EXPECT_EQ(kind(271), CardType::VENUE);
    // Card 251, which the audit lists as a manager, is read by the game as an EVENT card.
    EXPECT_EQ(kind(251), CardType::EVENT);
    EXPECT_EQ(kind(886), CardType::FEUD);
    EXPECT_EQ(kind(1174), CardType::FEUD);
    EXPECT_EQ(kind(750), CardType::MERCH);
    EXPECT_EQ(kind(600), CardType::TAG_TEAM);
    for (int32_t id : content::RivalMicSpots())
        EXPECT_EQ(kind(id), CardType::MIC_SPOT) << id;
    for (int32_t id : content::RivalSkits())
        EXPECT_EQ(kind(id), CardType::SKIT) << id;
    for (int32_t id : content::TutorialFirstCards())
        EXPECT_NE(d.GetCard(id), nullptr) << id;
    EXPECT_FALSE(d.wrestlers.Get(130)->gender);
    EXPECT_TRUE(d.wrestlers.Get(2)->gender);
    EXPECT_LE(d.wrestlers.Get(49)->characterWeight, 205);
    // Team requirements are ids kept as text, so they are compared as strings; 8 and 27 are the
    // two wrestlers of team 600.
    EXPECT_EQ(d.flavors.Get(600)->unlockRequirements.CardA, "8");
    EXPECT_EQ(d.flavors.Get(600)->unlockRequirements.CardB, "27");
}

TEST(ShippedData, EveryYearHasWrestlersOfBothGenders) {
    for (int32_t year = 1980; year <= 1999; ++year) {
        int men = 0, women = 0;
        for (const auto& [id, w] : Catalogue().wrestlers) {
            int32_t from = YearUnlockYear(id);
            if (from != 0 && from > year)
                continue;
            (w->gender ? men : women)++;
        }
        // Forty men are twice the 20 that a BATTLE_ROYAL_20 takes, the same margin the booking
        // test asks for.
        EXPECT_GE(men, 40) << year;
        EXPECT_GE(women, 20) << year;
    }
}

TEST(ShippedData, TablesLoadAndAgree) {
    const EditorTables& t = Tables();
    EXPECT_EQ(t.federations.federations.size(), 4u);
    EXPECT_GE(t.federations.commisioners.size(), 3u);
    EXPECT_EQ(t.showTemplates.ProgrammeCount(), 3);
    EXPECT_GE(t.colourSchemes.schemes.size(), 4u);
    // No-name names clash with no catalogue name.
    std::set<std::string> names;
    for (const auto& [id, w] : Catalogue().wrestlers)
        names.insert(w->name);
    for (const auto& row : t.noNames.names)
        for (const auto& n : row)
            EXPECT_FALSE(names.count(n)) << n;
    for (const auto& row : t.noNames.fenames)
        for (const auto& n : row)
            EXPECT_FALSE(names.count(n)) << n;
}

TEST(ShippedData, EveryTemplateCanBeBookedInEveryYear) {
    const EditorTables& t = Tables();
    // With three programmes this walks 20 years x 12 months x 3 programmes x 4 weeks, or 2880
    // shows.
    for (int32_t year = 1980; year <= 1999; ++year) {
        for (int m = 0; m < 12; ++m) {
            for (int p = 0; p < t.showTemplates.ProgrammeCount(); ++p) {
                for (int w = 0; w < 4; ++w) {
                    auto show = t.showTemplates.Find(m, p, w);
                    ASSERT_NE(show, nullptr);
                    // The fourth week, index 3, has to be the P4V show, and the three weeks before
                    // it may not be one.
                    EXPECT_EQ(show->isP4V, w == 3);
                    int total = 0;
                    for (const auto& s : show->segments) {
                        bool ladies = s->isTitleMatch && s->titleMatchType == Segment::TitleMatchType::LADIES;
                        bool cruiser =
                            s->isTitleMatch && s->titleMatchType == Segment::TitleMatchType::CRUISERWEIGHT;
                        int need = Needed(*s, year);
                        ASSERT_LT(need, 99) << year << " month " << m << ": no card for segment " << s->id;
                        int offered = Offered(s->segmentType, s->segmentFilter, ladies, cruiser, year);
                        // Two times the need: the player rarely owns every card.
                        EXPECT_GE(offered, 2 * need) << year << " month " << m << " programme " << p
                                                     << " week " << w << " segment " << s->id;
                        total += need;
                    }
                    // The sum assumes that no wrestler works twice in a show. MIC_SPOT with
                    // CardFilter::ALL and no title lets both genders through, so Offered then
                    // counts everybody unlocked by that year. A show needing 2 + 4 + 1 wrestlers
                    // asks for 14.
                    EXPECT_LE(total * 2,
                              Offered(Segment::SegmentType::MIC_SPOT, CardFilter::ALL, false, false, year));
                }
            }
        }
    }
}

TEST(ShippedData, TutorialShowsUseOnlyTheStartingCards) {
    std::set<int32_t> owned(content::TutorialFirstCards().begin(), content::TutorialFirstCards().end());
    // These ids are treated as owned on top of the first-cards list; among them are mic spot 297,
    // skit 289 and manager 251.
    for (int32_t id : {297, 298, 289, 292, 251})
        owned.insert(id);
    const auto& tut = Tables().tutorial;
    ASSERT_EQ(tut.shows.size(), 3u);
    for (size_t n = 0; n < tut.shows.size(); ++n) {
        // Starts empty for each show, so a wrestler may return in the next show but not appear
        // twice in one.
        std::set<int32_t> wrestlersInShow;
        for (const auto& s : tut.shows[n]->segments) {
            for (size_t i = 0; i < s->cardIDs.size(); ++i) {
                // 0 is an empty slot and needs no card.
                int32_t id = s->cardIDs[i];
                if (id == 0)
                    continue;
                EXPECT_TRUE(owned.count(id)) << "show " << n << " card " << id;
                if (Catalogue().wrestlers.Contains(id)) {
                    EXPECT_TRUE(wrestlersInShow.insert(id).second) << id;
                }
            }
        }
        // The tiles the tutorial points at exist.
        EXPECT_GE(tut.shows[n]->segments.size(), 5u);
    }
    // Steps count from 0: index 1 is the GiveCards step that the damaged tutorial table below is
    // reported under as "step 1".
    EXPECT_EQ(tut.steps[34].cevent, TutorialTable::CustomEvent::CheckShop);
    EXPECT_EQ(tut.steps[35].cevent, TutorialTable::CustomEvent::Token);
    EXPECT_EQ(tut.steps[1].cevent, TutorialTable::CustomEvent::GiveCards);
}

// Damaged copies of single tables.
TEST(TableReaders, FaultsNameTheTableAndTheEntry) {
    struct Case {
        std::string file, from, to, expect;
    };
    // Each row replaces the first occurrence of its second text with the third, and expects the
    // loader's message to contain the fourth. Some edits leave valid JSON and break a rule between
    // entries: "Dutch Orvall" has to be on the list already for the swap to make a duplicate.
    const std::vector<Case> cases = {
        {"nonames.json", "\"Benny Kraske\"", "\"Dutch Orvall\"",
         "nonames.json: rival 1: the name \"Dutch Orvall\" is used twice"},
        {"federations.json", "\"acronym\": \"TVW\",", "",
         "federations.json: federation 1: missing field \"acronym\""},
        {"federations.json", "\"type\": \"MIC\"", "\"type\": \"CHARISMA\"",
         "commissioner 1, bonus 0: unknown bonus type"},
        {"colour_schemes.json", "\"#1F4FD8\"", "\"blue\"",
         "colour_schemes.json: scheme 1: \"A\" is not a colour"},
        {"result_cards.json", "{\"type\": \"SKIT\", \"display\": \"Skit\"},", "",
         "no card for segment type SKIT"},
        {"tutorial.json", "\"event\": \"GiveCards\"", "\"event\": \"GiftCards\"",
         "tutorial.json: step 1: unknown event"},
        {"tutorial.json", "[226, 0, 6, 0, 21]", "[226, 0, 6, 0, 4242]", "4242"},
        {"unlock_messages.json", "\"when\": \"third\"", "\"when\": \"second\"",
         "yearEnd 3: \"when\" listed twice"},
        {"show_templates.json", "\"type\": \"MIC_SPOT\"", "\"type\": \"BATTLE_ROYAL_10\"",
         "cannot hold a battle royal"},
        {"storylines.json", "\"where\": [\n                1,\n                6,\n                2",
         "\"where\": [\n                1,\n                16,\n                2",
         "\"where\" names no segment"},
    };
    for (const auto& c : cases) {
        // The row index is part of the name, as federations.json and tutorial.json occur in two
        // rows.
        fs::path dir =
            fs::temp_directory_path() / ("ringside_tables_" + c.file + std::to_string(&c - cases.data()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(kData + "/tables"))
            if (e.path().extension() == ".json")
                fs::copy_file(e.path(), dir / e.path().filename());
        std::string text = ReadText(dir / c.file);
        auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.file << ": " << c.from;
        text.replace(at, c.from.size(), c.to);
        // The temporary stream closes at the end of the statement, so the file is written out
        // before LoadFolder reads it.
        std::ofstream(dir / c.file, std::ios::binary) << text;
        // Stays empty when loading succeeds, and the search below then fails the case.
        std::string message;
        try {
            EditorTables::LoadFolder(dir.string(), Known());
        } catch (const std::exception& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(c.expect), std::string::npos) << c.file << " -> " << message;
        fs::remove_all(dir);
    }
}
