/*
 * Loads the editor's JSON tables from one folder and checks that they fit together. LoadFolder
 * parses each file into its own member, then runs CrossCheck, which compares programme counts and
 * follows each storyline link to the template segments it names. An unreadable file or a mismatch
 * throws TableError, so a caller never receives a half-loaded set.
 */
#include "model/tables/EditorTables.h"

#include <fstream>
#include <set>
#include <sstream>

#include "model/show/Segment.h"
#include "model/show/Show.h"
#include "model/tables/TableError.h"

namespace model {

namespace {

std::string ReadText(const std::string& path) {
    // Binary mode passes the bytes on as they are, without line-end conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TableError(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};

// The slots of a segment type that hold wrestlers.
std::set<int> WrestlerSlots(Segment::SegmentType t) {
    using T = Segment::SegmentType;
    // The numbers are slot indexes as used in a link's third value. Slot 0 is in none of the sets,
    // so a link naming it is refused wherever the slot is checked.
    switch (t) {
        case T::MATCH:
            return {2, 4};
        case T::MATCH3:
            return {2, 4, 6};
        case T::TAG_MATCH:
            return {2, 3, 6, 7};
        case T::TAG3_MATCH:
            return {2, 3, 4, 6, 7, 8};
        case T::TAG2_MATCH:
            return {2, 3, 6};
        case T::MIC_SPOT:
            return {1, 2, 3, 4, 5};
        case T::SKIT:
            return {1, 2, 3, 4, 5, 6};
        // Types not listed above, battle royals among them, accept slots 1 to 20.
        default: {
            std::set<int> s;
            for (int i = 1; i <= 20; ++i)
                s.insert(i);
            return s;
        }
    }
}

// A null show and an absent id both give null, so the caller reports them with the same error.
std::shared_ptr<Segment> FindSegment(const std::shared_ptr<Show>& show, int id) {
    if (!show)
        return nullptr;
    for (const auto& s : show->segments)
        if (s && s->id == id)
            return s;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& EditorTables::FileNames() {
    // Built once on the first call, so the returned reference stays valid. LoadFolder spells the
    // names out again; a change to one needs the other.
    static const std::vector<std::string> names = {
        "show_templates.json", "storylines.json",      "show_names.json",
        "federations.json",    "nonames.json",         "colour_schemes.json",
        "result_cards.json",   "unlock_messages.json", "tutorial.json"};
    return names;
}

// ShowTemplates opens its file itself and gets the full path, while the other tables get text from
// ReadText and the bare file name for their messages.
EditorTables EditorTables::LoadFolder(const std::string& folder, const TableReader::CardCheck& knownCard) {
    EditorTables t;
    auto path = [&](const char* name) { return folder + "/" + name; };
    t.showTemplates = ShowTemplates::LoadFile(path("show_templates.json"), knownCard);
    t.storylines = StorylineTable::Parse("storylines.json", ReadText(path("storylines.json")));
    t.showNames = ShowNameTable::Parse("show_names.json", ReadText(path("show_names.json")));
    t.federations = FederationTable::Parse("federations.json", ReadText(path("federations.json")));
    t.noNames = NoNameTable::Parse("nonames.json", ReadText(path("nonames.json")));
    t.colourSchemes = ColourSchemeTable::Parse("colour_schemes.json", ReadText(path("colour_schemes.json")));
    t.resultCards = ResultCardTable::Parse("result_cards.json", ReadText(path("result_cards.json")));
    t.unlockMessages =
        YearEndMessageTable::Parse("unlock_messages.json", ReadText(path("unlock_messages.json")));
    t.tutorial = TutorialTable::Parse("tutorial.json", ReadText(path("tutorial.json")), knownCard);
    // Must come last, as it compares tables that all have to be filled by then.
    t.CrossCheck(folder);
    return t;
}

// Runs from coarse to fine: the programme counts must agree before the loops below can index
// storylines.programs by the templates' count. The first mismatch throws, so one problem is
// reported at a time.
void EditorTables::CrossCheck(const std::string& where) const {
    int programmes = showTemplates.ProgrammeCount();
    if (int(storylines.programs.size()) != programmes)
        throw TableError(where + ": storylines.json has " + std::to_string(storylines.programs.size()) +
                         " programmes, the show templates " + std::to_string(programmes));
    if (showNames.ProgrammeCount() != programmes)
        throw TableError(where + ": show_names.json has " + std::to_string(showNames.ProgrammeCount()) +
                         " programmes, the show templates " + std::to_string(programmes));

    // The rivals book weekly shows from the first two programmes and cannot seat battle royals.
    if (programmes < 2)
        throw TableError(where + ": the show templates need at least two programmes");
    // Covers week indexes 0 to 2; index 3 is left out, so a battle royal there passes. The message
    // gives programme and week counted from 0.
    for (int m = 0; m < 12; ++m)
        for (int p = 0; p < 2; ++p)
            for (int w = 0; w < 3; ++w)
                for (const auto& s : showTemplates.Find(m, p, w)->segments)
                    if (s->segmentType == Segment::SegmentType::BATTLE_ROYAL_10 ||
                        s->segmentType == Segment::SegmentType::BATTLE_ROYAL_20)
                        throw TableError(
                            std::string("show_templates.json: ") + kMonths[m] + ", programme " +
                            std::to_string(p) + ", week " + std::to_string(w) +
                            ": a weekly show of the first two programmes cannot hold a battle royal");

    for (int p = 0; p < programmes; ++p) {
        for (int m = 0; m < 12; ++m) {
            const Program& prog = storylines.programs[size_t(p)].program[size_t(m)];
            for (size_t l = 0; l < prog.segments.size(); ++l) {
                const Program::Month& link = prog.segments[l];
                std::string at = "storylines.json: programme " + std::to_string(p) + ", " + kMonths[m] +
                                 ", link " + std::to_string(l) + ": ";
                // Weeks and segments go from 1-based to 0-based, but the slot is already an index:
                // a "where" of 3, 2, 4 means week index 2, segment id 1, slot 4.
                int tw = int(link.where[0]) - 1, ty = int(link.where[1]) - 1, tz = int(link.where[2]);
                auto target = FindSegment(showTemplates.Find(m, p, tw), ty);
                if (!target)
                    throw TableError(at + "\"where\" names no segment of the templates");
                auto slots = WrestlerSlots(target->segmentType);
                // Three zeros mean that no segment feeds the slot; Storylines seats a champion
                // there instead. The test must match NoSource in Storylines.cpp.
                bool noSource = link.from[0] == 0 && link.from[1] == 0 && link.from[2] == 0;
                // Storylines skips a title match without a source, so such a link would have no
                // effect in the game.
                if (target->isTitleMatch && noSource)
                    throw TableError(at + "a title match needs a source");
                // Title matches are exempt because Storylines ignores the link's slot for them and
                // uses fixed ones.
                if (!target->isTitleMatch && !slots.count(tz))
                    throw TableError(at + "\"where\" slot " + std::to_string(tz) + " holds no wrestler");
                if (noSource)
                    continue;
                int fw = int(link.from[0]) - 1, fy = int(link.from[1]) - 1, fz = int(link.from[2]);
                auto source = FindSegment(showTemplates.Find(m, p, fw), fy);
                if (!source)
                    throw TableError(at + "\"from\" names no segment of the templates");
                // Only the very same segment is refused; another segment of the same show may be
                // the source.
                if (fw == tw && fy == ty)
                    throw TableError(at + "a segment cannot feed itself");
                bool mic = source->segmentType == Segment::SegmentType::MIC_SPOT;
                if (target->isTitleMatch) {
                    // The source slot needs no check here, since the challengers come from the
                    // winners or from fixed cards of the mic spot.
                    if (!mic && !source->IsMatchLike())
                        throw TableError(at + "a title contender must come from a match or a mic spot");
                    continue;
                }
                // The same condition under which Storylines seats two winners at once; the two
                // must change together. A mic spot feeding a tag match gives a single card, so it
                // falls to the slot check below.
                bool pair = target->segmentType == Segment::SegmentType::TAG_MATCH && !mic;
                if (pair) {
                    if (!source->IsMatchLike())
                        throw TableError(at + "a tag pair must come from a match");
                    // The second winner goes into the next slot. In a tag match, with slots 2, 3,
                    // 6 and 7, a link to 2 or 6 passes, while 3 fails because 4 holds no wrestler.
                    if (!slots.count(tz + 1))
                        throw TableError(at + "a tag pair needs two wrestler slots");
                } else if (!WrestlerSlots(source->segmentType).count(fz)) {
                    throw TableError(at + "\"from\" index " + std::to_string(fz) + " is no wrestler slot");
                }
            }
        }
    }
}

}  // namespace model
