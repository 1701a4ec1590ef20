/*
 * Reads a folder of XML data files into one flat catalogue of text fields, then checks its ids,
 * references, ranges and amounts, giving one line of text for each problem found.
 * ReadCatalogueFolder fills the catalogue and notes the files it could not use; AuditCatalogueData
 * starts from those notes and adds its own. Fields stay as text until a check asks for a number,
 * so a missing one shows up as empty or 0 and is judged by the check that reads it. Checks record
 * and carry on, so one run can report many problems.
 */
#include "model/content/CatalogueAudit.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "model/content/RequiredIds.h"

namespace model::content {

namespace {

// A card takes its kind from the file it stands in, not from a field of its own, so moving a card
// between files changes its kind.
struct FileSpec {
    const char* name;
    AuditKind kind;
};

// Load order: the flavour files, matches, mic spots, skits, venues, then the two wrestler files.
const std::vector<FileSpec> kCardFiles = {
    {"teams.xml", AuditKind::TagTeam},
    {"couples.xml", AuditKind::Couple},
    {"sponsors.xml", AuditKind::Sponsor},
    {"events.xml", AuditKind::Manager},
    {"feuds.xml", AuditKind::Feud},
    {"merch.xml", AuditKind::Merch},
    {"matches.xml", AuditKind::Match},
    {"micspots.xml", AuditKind::MicSpot},
    {"skits.xml", AuditKind::Skit},
    {"venues.xml", AuditKind::Venue},
    {"wrestlers.xml", AuditKind::MaleWrestler},
    {"females.xml", AuditKind::FemaleWrestler},
};

// These three lists are compared as whole strings, so case and underscores count. They serve
// twice: to reject unknown values on a card, and to find values that no wrestler uses.
const std::vector<std::string> kStyles = {"Rassler", "Specimen", "Loner", "Hulk",    "Athlete",
                                          "Showman", "Bigmouth", "Flyer", "Patriot", "Ghoulie"};
const std::vector<std::string> kAligns = {"Pure_Good", "Heroic",     "Honorable", "Tweener",
                                          "Dirty",     "Despicable", "Pure_Evil"};
const std::vector<std::string> kStatuses = {"Jobber",       "Opener",    "Midcard", "Upper_Midcard",
                                            "Main_Eventer", "Legendary", "Foil"};

// Either failure adds one note and returns false. The caller then goes on with the next file
// instead of ending the audit.
bool ReadDoc(const std::string& path, pugi::xml_document& doc, std::vector<std::string>& problems) {
    pugi::xml_parse_result r = doc.load_file(path.c_str());
    if (!r) {
        problems.push_back(path + ": " + r.description());
        return false;
    }
    if (std::string(doc.document_element().name()) != "data-set") {
        problems.push_back(path + ": root is not data-set");
        return false;
    }
    return true;
}

// Child elements as texts; a child with element children is flattened as "Parent.Child".
std::map<std::string, std::string> Fields(const pugi::xml_node& item) {
    std::map<std::string, std::string> out;
    for (pugi::xml_node f : item.children()) {
        if (f.type() != pugi::node_element)
            continue;
        // The first child node decides between nested and plain. A Stats element that opens with
        // SkillBase yields "Stats.SkillBase", the form the checks ask for. A field name that
        // occurs twice keeps the last text.
        if (f.first_child().type() == pugi::node_element) {
            for (pugi::xml_node g : f.children())
                if (g.type() == pugi::node_element)
                    out[std::string(f.name()) + "." + g.name()] = g.text().get();
        } else {
            out[f.name()] = f.text().get();
        }
    }
    return out;
}

// Empty pieces are kept, so the size of the result is the number of entries written.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    std::istringstream in(s);
    while (std::getline(in, cur, ','))
        out.push_back(cur);
    // getline gives no piece for an empty text or after a final comma, so it is added here: "3,7,"
    // becomes "3", "7" and "", and "" becomes one empty entry. An empty required field thus still
    // reaches the check of its entries and fails there.
    if (s.empty() || s.back() == ',')
        out.push_back("");
    return out;
}

// Digits only: a sign, a blank or a decimal point makes the text no number, so negative ids are
// refused as well.
bool IsNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Names the group within which ids must be unique. Men and women share one group, and the default
// case puts tag teams, couples, sponsors, managers, feuds and merchandise together in "flavors".
const char* FamilyName(AuditKind k) {
    switch (k) {
        case AuditKind::MaleWrestler:
        case AuditKind::FemaleWrestler:
            return "wrestlers";
        case AuditKind::Match:
            return "matches";
        case AuditKind::MicSpot:
            return "micSpots";
        case AuditKind::Skit:
            return "skits";
        case AuditKind::Venue:
            return "venues";
        default:
            return "flavors";
    }
}

// Wrestler is the loose requirement, answered by IsWrestler; the other cases each ask for one
// exact kind.
bool KindFits(const AuditCard& c, RequiredKind k) {
    switch (k) {
        case RequiredKind::Wrestler:
            return c.IsWrestler();
        case RequiredKind::MaleWrestler:
            return c.kind == AuditKind::MaleWrestler;
        case RequiredKind::FemaleWrestler:
            return c.kind == AuditKind::FemaleWrestler;
        case RequiredKind::Match:
            return c.kind == AuditKind::Match;
        case RequiredKind::MicSpot:
            return c.kind == AuditKind::MicSpot;
        case RequiredKind::Skit:
            return c.kind == AuditKind::Skit;
        case RequiredKind::Venue:
            return c.kind == AuditKind::Venue;
        case RequiredKind::Manager:
            return c.kind == AuditKind::Manager;
        case RequiredKind::Feud:
            return c.kind == AuditKind::Feud;
    }
    return false;
}

std::string CardName(const AuditCard& c) {
    return c.file + " card " + std::to_string(c.id);
}

}  // namespace

// Returns a reference, so an absent field needs a string that outlives the call; the static empty
// one serves for that. Absent and empty fields look the same to the caller.
const std::string& AuditCard::Text(const std::string& name) const {
    static const std::string empty;
    auto it = fields.find(name);
    return it == fields.end() ? empty : it->second;
}

int32_t AuditCard::Int(const std::string& name) const {
    const std::string& t = Text(name);
    try {
        // stol reads leading digits and ignores the rest, so "12abc" gives 12; text with no
        // leading number throws and ends as 0. A result of 0 can therefore mean absent, unreadable
        // or a real 0, which is why the Card id is also tested as text in the audit.
        return t.empty() ? 0 : int32_t(std::stol(t));
    } catch (...) {
        return 0;
    }
}

// Returns the first match in load order. An id used by both a tag team and a wrestler gives the
// tag team, because teams.xml is read earlier. The pointer leads into cards and is invalid once
// that vector reallocates.
const AuditCard* AuditCatalogue::Find(int32_t id) const {
    for (const auto& c : cards)
        if (c.id == id)
            return &c;
    return nullptr;
}

bool ActiveInYear(const AuditCard& card, int32_t year) {
    int32_t first = card.Int("FirstActiveYear"), last = card.Int("FinalActiveYear");
    // A missing year reads as 0, and two zeros mean no limit. Otherwise both ends count: 1985 to
    // 1990 includes 1985 and 1990.
    if (first == 0 && last == 0)
        return true;
    if (year < first)
        return false;
    return last >= year;
}

AuditCatalogue ReadCatalogueFolder(const std::string& folder) {
    AuditCatalogue cat;
    for (const auto& spec : kCardFiles) {
        pugi::xml_document doc;
        std::string path = folder + "/" + spec.name;
        // A file that cannot be used adds no cards, so besides its own note it may also cause
        // missing ids and amounts that are too low.
        if (!ReadDoc(path, doc, cat.problems))
            continue;
        for (pugi::xml_node item : doc.document_element().children("card")) {
            AuditCard c;
            c.kind = spec.kind;
            c.file = spec.name;
            c.fields = Fields(item);
            // The id is taken from the fields just read, so this must come after c.fields is set.
            // A missing Card field gives id 0.
            c.id = c.Int("Card");
            cat.cards.push_back(std::move(c));
        }
    }
    pugi::xml_document doc;
    if (ReadDoc(folder + "/factions.xml", doc, cat.problems))
        for (pugi::xml_node item : doc.document_element().children("card"))
            cat.factions.push_back(Fields(item));
    pugi::xml_document ach;
    if (ReadDoc(folder + "/achievements.xml", ach, cat.problems))
        for (pugi::xml_node item : ach.document_element().children("achievement"))
            cat.achievements.push_back(Fields(item));
    pugi::xml_document tips;
    if (ReadDoc(folder + "/nyk.xml", tips, cat.problems))
        for (pugi::xml_node item : tips.document_element().children("SegmentText"))
            cat.tips.push_back(item.text().get());
    return cat;
}

std::vector<std::string> AuditCatalogueData(const AuditCatalogue& cat, const AuditMinimums& min) {
    // The reading problems come first in the report, ahead of the findings made here.
    std::vector<std::string> out = cat.problems;
    auto fail = [&](const std::string& s) { out.push_back(s); };

    // Ids: unique per dictionary family, none in the no-name range.
    std::map<std::string, std::set<int32_t>> seen;
    std::map<int32_t, const AuditCard*> wrestlers;
    for (const auto& c : cat.cards) {
        if (!IsNumber(c.Text("Card")))
            fail(c.file + ": a card has no numeric Card id");
        // insert reports false for an id already in the set. Id 5 in both wrestler files is a
        // repeat here, while id 5 as a wrestler and as a match passes and is caught by the count
        // of families below.
        if (!seen[FamilyName(c.kind)].insert(c.id).second)
            fail(CardName(c) + ": id repeated in " + FamilyName(c.kind));
        if (c.id >= kNoNameFirst && c.id <= kNoNameLast)
            fail(CardName(c) + ": id reserved for rival no-names");
        if (c.Text("Name").empty() || c.Text("Name") == "?")
            fail(CardName(c) + ": no name");
        // The map points into cat.cards and is the lookup for the wrestler references checked
        // further down. If an id repeats, the later card replaces the earlier one.
        if (c.IsWrestler())
            wrestlers[c.id] = &c;
    }
    // An id in two families is answered from the first one looked up; the named ids must not be shadowed.
    std::map<int32_t, int> families;
    // Each set holds an id once, so the count is the number of families using it: a venue and a
    // skit that are both 40 give 2.
    for (const auto& [family, ids] : seen)
        for (int32_t id : ids)
            families[id]++;
    for (const auto& [id, n] : families)
        if (n > 1)
            fail("card " + std::to_string(id) + ": id used by " + std::to_string(n) + " card kinds");

    // The named ids.
    for (const auto& r : RequiredIds()) {
        // Find answers with the first card loaded, so a required id that is also used in an
        // earlier file can fail on its kind even though the right card exists.
        const AuditCard* c = cat.Find(r.id);
        if (!c) {
            fail("card " + std::to_string(r.id) + " missing: needed as " + KindName(r.kind) + " (" + r.why +
                 ")");
        } else if (!KindFits(*c, r.kind)) {
            fail(CardName(*c) + ": must be a " + KindName(r.kind) + " (" + r.why + ")");
        }
    }
    // Only an existing card is weighed, and a weight equal to the limit passes.
    if (auto c = cat.Find(kCruiserChampion); c && c->Int("Weight") > kCruiserWeightLimit)
        fail(CardName(*c) + ": the cruiserweight champion weighs over " +
             std::to_string(kCruiserWeightLimit));
    std::vector<int32_t> sellable = ReleasedShopWrestlers();
    // The first shop wrestler joins the list so that it goes through the same price and rarity
    // checks as the released ones.
    sellable.push_back(kFirstShopWrestler);
    for (int32_t id : sellable) {
        const AuditCard* c = cat.Find(id);
        if (!c)
            continue;
        // A price in either currency is enough; the check fails only when both are 0 or absent.
        if (c->Int("CashCost") == 0 && c->Int("TokenCost") == 0)
            fail(CardName(*c) + ": shop wrestler without a price");
        const std::string& r = c->Text("Rarity");
        if (r != "Common" && r != "Uncommon" && r != "Rare")
            fail(CardName(*c) + ": shop wrestler without a rarity");
    }
    // A cost of exactly 15000 still passes.
    if (auto c = cat.Find(kFirstShopWrestler); c && c->Int("CashCost") > 15000)
        fail(CardName(*c) + ": the first shop wrestler costs more than the tutorial's cash");
    for (const auto& s : AttackSkits()) {
        const AuditCard* c = cat.Find(s.id);
        // For these skits the two fields are not a range: WrestlerMin holds the number of
        // attackers and WrestlerMax the number of victims, so both must match exactly.
        if (c && (c->Int("WrestlerMin") != s.wrestlerMin || c->Int("WrestlerMax") != s.wrestlerMax))
            fail(CardName(*c) + ": attack skit must take " + std::to_string(s.wrestlerMin) +
                 " attackers and " + std::to_string(s.wrestlerMax) + " victims");
    }
    for (int32_t id : RivalMicSpots())
        if (auto c = cat.Find(id); c && (c->Int("WrestlerMin") < 1 || c->Int("WrestlerMin") > 5))
            fail(CardName(*c) + ": rival mic spot needs 1 to 5 wrestlers");
    for (int32_t id : RivalSkits())
        if (auto c = cat.Find(id); c && (c->Int("WrestlerMin") < 1 || c->Int("WrestlerMin") > 6))
            fail(CardName(*c) + ": rival skit needs 1 to 6 wrestlers");
    // This counts entries only: "12" in CardA and "3,7" in CardB pass. An empty CardA also splits
    // into one entry, and for a feud card it is the member check below that rejects it.
    for (int32_t id : RevertFeuds())
        if (auto c = cat.Find(id); c && (Split(c->Text("UnlockRequirements.CardA")).size() != 1 ||
                                         Split(c->Text("UnlockRequirements.CardB")).size() != 2))
            fail(CardName(*c) + ": reversed handicap feud needs one wrestler in CardA and two in CardB");

    // Per-card field sanity.
    auto inList = [](const std::vector<std::string>& l, const std::string& v) {
        return std::find(l.begin(), l.end(), v) != l.end();
    };
    // IsNumber has to run first, because stoi throws on text that does not start with a number.
    auto wrestlerRef = [&](const AuditCard& c, const std::string& field, const std::string& entry) {
        if (!IsNumber(entry) || !wrestlers.count(std::stoi(entry)))
            fail(CardName(c) + ": " + field + " entry '" + entry + "' is no wrestler card");
    };
    std::set<std::string> factionIds;
    for (const auto& f : cat.factions)
        factionIds.insert(f.count("Card") ? f.at("Card") : "");
    for (const auto& c : cat.cards) {
        if (c.IsWrestler()) {
            if (!inList(kAligns, c.Text("Allignment")))
                fail(CardName(c) + ": bad alignment");
            if (!inList(kStatuses, c.Text("Status")))
                fail(CardName(c) + ": bad status");
            if (!inList(kStyles, c.Text("Type")))
                fail(CardName(c) + ": unknown style");
            for (const char* s : {"SkillBase", "MicBase", "PopBase", "SkillMax", "MicMax", "PopMax"}) {
                // A missing stat reads as 0 and so falls outside 1..40 without a separate test.
                int v = c.Int(std::string("Stats.") + s);
                if (v < 1 || v > 40)
                    fail(CardName(c) + ": stat " + s + " outside 1..40");
            }
            // Base and ceiling may be equal.
            if (c.Int("Stats.SkillBase") > c.Int("Stats.SkillMax") ||
                c.Int("Stats.MicBase") > c.Int("Stats.MicMax") ||
                c.Int("Stats.PopBase") > c.Int("Stats.PopMax"))
                fail(CardName(c) + ": a stat above its ceiling");
            // "0" passes without a lookup; the other entries, compared as text, must be the Card
            // of a faction.
            for (const auto& f : Split(c.Text("Faction")))
                if (f != "0" && !factionIds.count(f))
                    fail(CardName(c) + ": unknown faction " + f);
            // Card id and character number must lie on the same side of 9001: id 9005 with CNumber
            // 12 fails, and so does id 12 with CNumber 9005.
            bool local = c.Int("CNumber") >= 9001;
            if (local != (c.id >= 9001))
                fail(CardName(c) + ": local talent ids and character numbers disagree");
        }
        if (c.kind == AuditKind::MicSpot || c.kind == AuditKind::Skit) {
            int lo = c.Int("WrestlerMin"), hi = c.Int("WrestlerMax");
            if (lo < 1 || hi < 1)
                fail(CardName(c) + ": needs at least one wrestler");
            // Within this id range the two fields are attackers and victims, so the larger may
            // come first and the slots must hold their sum. With 3 and 1 the order test is skipped
            // and 4 is compared with the slots; an ordinary skit with 2 and 5 needs 5.
            bool attack = c.id >= 292 && c.id <= 296;
            if (!attack && hi < lo)
                fail(CardName(c) + ": WrestlerMax below WrestlerMin");
            int slots = c.kind == AuditKind::MicSpot ? 5 : 6;
            if ((attack ? lo + hi : hi) > slots)
                fail(CardName(c) + ": more wrestlers than slots");
            const std::string& p = c.Text("PassCheck");
            if (p != "EASY" && p != "MEDIUM" && p != "HARD")
                fail(CardName(c) + ": bad PassCheck");
        }
        if (c.kind == AuditKind::Venue && c.Int("Capacity") <= 0)
            fail(CardName(c) + ": no capacity");
        bool members =
            c.kind == AuditKind::TagTeam || c.kind == AuditKind::Couple || c.kind == AuditKind::Feud;
        if (members) {
            // CardA and CardB are both required: an empty one splits into one empty entry, which
            // wrestlerRef reports. CardC is optional and may be empty or "0".
            for (const char* f : {"UnlockRequirements.CardA", "UnlockRequirements.CardB"})
                for (const auto& e : Split(c.Text(f)))
                    wrestlerRef(c, f, e);
            const std::string& cc = c.Text("UnlockRequirements.CardC");
            if (!cc.empty() && cc != "0")
                for (const auto& e : Split(cc))
                    wrestlerRef(c, "CardC", e);
        }
        // A partner who is not in the map is passed over, since the member check above has already
        // reported the entry. Kind stands for gender here, as it comes from the wrestler file.
        if (c.kind == AuditKind::Couple) {
            auto a = wrestlers.find(c.Int("UnlockRequirements.CardA"));
            auto b = wrestlers.find(c.Int("UnlockRequirements.CardB"));
            if (a != wrestlers.end() && b != wrestlers.end() && a->second->kind == b->second->kind)
                fail(CardName(c) + ": a couple needs a man and a woman");
        }
        if (c.kind == AuditKind::Manager && !c.Text("ManagerFocus").empty())
            for (const auto& e : Split(c.Text("ManagerFocus")))
                wrestlerRef(c, "ManagerFocus", e);
        // BlockManager is compared with the character number, not the card id, so a focus on any
        // card of the blocked character is caught. Entries that are no wrestler are skipped,
        // having been reported just above.
        if (c.kind == AuditKind::Manager && c.Int("BlockManager") != 0)
            for (const auto& e : Split(c.Text("ManagerFocus")))
                if (IsNumber(e) && wrestlers.count(std::stoi(e)) &&
                    wrestlers.at(std::stoi(e))->Int("CNumber") == c.Int("BlockManager"))
                    fail(CardName(c) + ": blocks a wrestler it focuses on");
        // MaxOut is a wrestler's card id, and 0 or a missing field means there is nothing to
        // check.
        if (c.kind == AuditKind::Merch && c.Int("UnlockRequirements.MaxOut") != 0 &&
            !wrestlers.count(c.Int("UnlockRequirements.MaxOut")))
            fail(CardName(c) + ": MaxOut names no wrestler");
        int32_t reg = c.Int("RegVersion");
        if (reg != 0) {
            const AuditCard* o = cat.Find(reg);
            // The kind must match exactly, not just the family: a tag team whose RegVersion names
            // a feud fails, although both are flavors.
            if (!o || o->kind != c.kind)
                fail(CardName(c) + ": RegVersion names no card of its kind");
        }
    }

    // Factions: ids 1..n in file order, each feud naming another faction.
    for (size_t i = 0; i < cat.factions.size(); ++i) {
        const auto& f = cat.factions[i];
        // Gives an empty text for an absent field, because at() would throw.
        auto get = [&](const char* k) { return f.count(k) ? f.at(k) : std::string(); };
        if (get("Card") != std::to_string(i + 1))
            fail("factions.xml: entry " + std::to_string(i) + " must have id " + std::to_string(i + 1));
        if (!factionIds.count(get("Feud")) || get("Feud") == get("Card"))
            fail("factions.xml faction " + get("Card") + ": Feud names no other faction");
    }

    // Achievements: ids 0..36, each once, goal at least 1.
    std::set<int> achIds;
    for (const auto& a : cat.achievements) {
        // A missing or non-numeric id becomes -1, which the range test rejects; later messages
        // about that entry then show -1.
        int id = a.count("id") && IsNumber(a.at("id")) ? std::stoi(a.at("id")) : -1;
        // The range test comes before the insert, so achIds holds only distinct ids from 0 to 36
        // and its size can be compared with 37 afterwards.
        if (id < 0 || id > 36 || !achIds.insert(id).second)
            fail("achievements.xml: bad or repeated id");
        if (!a.count("goal") || !IsNumber(a.at("goal")) || std::stoi(a.at("goal")) < 1)
            fail("achievements.xml achievement " + std::to_string(id) + ": goal must be at least 1");
        if (!a.count("name") || a.at("name").empty())
            fail("achievements.xml achievement " + std::to_string(id) + ": no name");
    }
    if (achIds.size() != 37)
        fail("achievements.xml: needs the 37 achievements, has " + std::to_string(achIds.size()));

    // Amounts.
    int men = 0, women = 0, matches = 0, mics = 0, skits = 0, venues = 0, teams = 0, couples = 0,
        sponsors = 0, managers = 0, feuds = 0, merch = 0;
    // Several cards can share a CNumber, so three versions of one wrestler add three to the
    // wrestler count but one to the characters.
    std::set<int32_t> characters;
    std::set<std::string> styleMen, styleWomen, statuses, aligns;
    bool hardMen = false, hardWomen = false;
    for (const auto& c : cat.cards) {
        switch (c.kind) {
            case AuditKind::MaleWrestler:
                ++men;
                styleMen.insert(c.Text("Type"));
                // One card with the flag is enough: once true, it stays true for the rest of the
                // loop.
                hardMen |= c.Text("Hardcore") == "true";
                break;
            case AuditKind::FemaleWrestler:
                ++women;
                styleWomen.insert(c.Text("Type"));
                hardWomen |= c.Text("Hardcore") == "true";
                break;
            case AuditKind::Match:
                ++matches;
                break;
            case AuditKind::MicSpot:
                ++mics;
                break;
            case AuditKind::Skit:
                ++skits;
                break;
            case AuditKind::Venue:
                ++venues;
                break;
            case AuditKind::TagTeam:
                ++teams;
                break;
            case AuditKind::Couple:
                ++couples;
                break;
            case AuditKind::Sponsor:
                ++sponsors;
                break;
            case AuditKind::Manager:
                ++managers;
                break;
            case AuditKind::Feud:
                ++feuds;
                break;
            case AuditKind::Merch:
                ++merch;
                break;
        }
        if (c.IsWrestler()) {
            characters.insert(c.Int("CNumber"));
            statuses.insert(c.Text("Status"));
            aligns.insert(c.Text("Allignment"));
        }
    }
    // An amount equal to the minimum passes, so a minimum of 0 turns that check off.
    auto atLeast = [&](const char* what, int have, int need) {
        if (have < need)
            fail(std::string("too few ") + what + ": " + std::to_string(have) + " of " +
                 std::to_string(need));
    };
    atLeast("wrestlers", men + women, min.wrestlers);
    atLeast("characters", int(characters.size()), min.characters);
    atLeast("women", women, min.women);
    atLeast("match cards", matches, min.matches);
    atLeast("mic spots", mics, min.micSpots);
    atLeast("skits", skits, min.skits);
    atLeast("venues", venues, min.venues);
    atLeast("tag teams", teams, min.tagTeams);
    atLeast("couples", couples, min.couples);
    atLeast("sponsors", sponsors, min.sponsors);
    atLeast("managers", managers, min.managers);
    atLeast("feuds", feuds, min.feuds);
    atLeast("merchandise cards", merch, min.merch);
    atLeast("factions", int(cat.factions.size()), min.factions);
    atLeast("tips", int(cat.tips.size()), min.tips);
    // With a wrestler minimum of 0, the coverage checks for style, status, alignment and the
    // hardcore flag are left out too.
    if (min.wrestlers > 0) {
        for (const auto& s : kStyles) {
            if (!styleMen.count(s))
                fail("no male " + s);
            if (!styleWomen.count(s))
                fail("no female " + s);
        }
        for (const auto& s : kStatuses)
            if (!statuses.count(s))
                fail("no wrestler of status " + s);
        for (const auto& a : kAligns)
            if (!aligns.count(a))
                fail("no wrestler of alignment " + a);
        if (!hardMen || !hardWomen)
            fail("the hardcore flag is missing for a gender");
    }

    // Each year of the calendar: mic spots, skits and wrestlers of both genders to book.
    for (int32_t year = 1980; year <= 1999; ++year) {
        int m = 0, s = 0, guys = 0, gals = 0;
        for (const auto& c : cat.cards) {
            if (c.kind == AuditKind::MicSpot && ActiveInYear(c, year))
                ++m;
            if (c.kind == AuditKind::Skit && ActiveInYear(c, year))
                ++s;
            if (c.IsWrestler()) {
                // Wrestlers go by their unlock year rather than ActiveInYear. A result of 0 means
                // no wait; 1985 leaves the card out for 1980 to 1984 and counts it from 1985 on.
                int32_t from = YearUnlockYear(c.id);
                if (from != 0 && from > year)
                    continue;
                (c.kind == AuditKind::MaleWrestler ? guys : gals)++;
            }
        }
        std::string y = std::to_string(year);
        if (m < min.activePerYear)
            fail(y + ": only " + std::to_string(m) + " mic spots usable");
        if (s < min.activePerYear)
            fail(y + ": only " + std::to_string(s) + " skits usable");
        // These floors of 20 men and 8 women are fixed here and do not come from min, so they
        // apply even when the minimums are 0.
        if (guys < 20 || gals < 8)
            fail(y + ": too few wrestlers of one gender");
    }
    return out;
}

}  // namespace model::content
