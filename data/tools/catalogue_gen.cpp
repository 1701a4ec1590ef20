// Writes the game's catalogue: the fifteen XML files under data/catalogue/.
// Deterministic: the same build writes the same bytes. Run by hand, never by the build:
//     ringside-catalogue-gen data/catalogue
// Every name is made up here from invented syllables and plain words.
//
// Id layout (one id space across all kinds):
//   1-225 wrestlers (121-150 women; 189 is a match)   226-250, 283-288, 189 matches
//   251, 800-838 managers        252-270, 274-282 year-unlock wrestlers (gifts, no price)
//   271-273, 700-721 venues      289-296, 341-380, 859, 861 skits (292-296 attack skits)
//   297-340 mic spots            400-499 men, 500-559 women, 560-599 second gimmicks
//   600-649 tag teams (640-644 trios, 645-649 reunited versions)   650-669 couples
//   670-699 sponsors             750-789 merchandise (750-779 earned by a maxed-out wrestler)
//   870-898, 1174 feuds          9001-9012, 9989-9994 local talent
// Factions are numbered 1-12 in their own file. 1000000-1000019 stay free for the rivals' no-names.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/content/RequiredIds.h"
#include "model/core/Random.h"

namespace {

using model::content::YearUnlockYear;

// ---- deterministic draws -------------------------------------------------------------------------------

model::SeededRandom& Rng() {
    // One generator with a fixed seed serves every draw in the program. Each draw moves it on, so
    // adding, removing or reordering a single draw changes everything generated after it,
    // including names and prices of unrelated cards.
    static model::SeededRandom rng(19800101);
    return rng;
}
// Both ends are meant to come up: Roll(0, 6) picks one of seven alignments, which is why b + 1
// goes in as the upper bound.
int Roll(int a, int b) {
    return Rng().Range(a, b + 1);
}
bool Chance(double p) {
    return Rng().Value() < p;
}
template <class T>
const T& Pick(const std::vector<T>& v) {
    // The list must not be empty. The result refers into the list, and changing the length of any
    // list changes what later draws pick from it.
    return v[size_t(Roll(0, int(v.size()) - 1))];
}

// ---- XML writing ---------------------------------------------------------------------------------------

std::string Escape(const std::string& s) {
    // Escapes the three characters that matter in element text. Quotes stay as they are, because
    // values are never written as attributes; heights such as 6'2" depend on this staying
    // readable.
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// One item under the root: child elements in the order they are added.
class Item {
  public:
    explicit Item(std::string tag) : tag(std::move(tag)) {}
    Item& Text(const std::string& name, const std::string& value) {
        // Only the value is escaped, so the name must already be a valid XML tag. Calls append in
        // order, and that order is the order of the elements in the file.
        body += "    <" + name + ">" + Escape(value) + "</" + name + ">\n";
        return *this;
    }
    Item& Int(const std::string& name, long value) { return Text(name, std::to_string(value)); }
    Item& Flag(const std::string& name, bool value) { return Text(name, value ? "true" : "false"); }
    Item& Float(const std::string& name, double value) {
        char buf[32];
        // Two fixed decimals, so 1.0 is written as 1.00 and the text does not vary with the
        // value's length.
        std::snprintf(buf, sizeof buf, "%.2f", value);
        return Text(name, buf);
    }
    // A structure field: children given as (name, value) pairs.
    Item& Group(const std::string& name, const std::vector<std::pair<std::string, std::string>>& kids) {
        // Nests one level of children under a named element. Like the other adders it returns the
        // item itself, so calls can be chained.
        body += "    <" + name + ">\n";
        for (const auto& [k, v] : kids)
            body += "      <" + k + ">" + Escape(v) + "</" + k + ">\n";
        body += "    </" + name + ">\n";
        return *this;
    }
    std::string Str() const { return "  <" + tag + ">\n" + body + "  </" + tag + ">\n"; }

  private:
    std::string tag;
    std::string body;
};

void WriteFile(const std::string& dir, const std::string& name, const std::vector<Item>& items) {
    // Binary mode keeps the line ends as single newline characters on every platform, which the
    // promise of equal bytes needs.
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data-set>\n";
    for (const auto& i : items)
        out << i.Str();
    out << "</data-set>\n";
    // One check at the end covers opening as well as writing, since a stream that has failed
    // ignores later output. The folder must exist already, as nothing here creates it.
    if (!out) {
        std::cerr << "cannot write " << dir << "/" << name << "\n";
        std::exit(1);
    }
}

std::string S(long v) {
    return std::to_string(v);
}

// ---- vocabulary ----------------------------------------------------------------------------------------

const std::vector<std::string> kStyles = {"Rassler", "Specimen", "Loner", "Hulk",    "Athlete",
                                          "Showman", "Bigmouth", "Flyer", "Patriot", "Ghoulie"};
// Ordered from good to evil. Wrestlers store an index into this list, so 3 is neutral and a change
// of order would change every stored alignment.
const std::vector<std::string> kAligns = {"Pure_Good", "Heroic",     "Honorable", "Tweener",
                                          "Dirty",     "Despicable", "Pure_Evil"};
// Ordered by rank up to 5, the legends. Index 6 stands outside the ladder, and Finish treats it as
// rank 5 with extras.
const std::vector<std::string> kStatuses = {"Jobber",       "Opener",    "Midcard", "Upper_Midcard",
                                            "Main_Eventer", "Legendary", "Foil"};

// The name parts are joined in pairs, such as Bra + den. Repeated draws are sorted out by Unique,
// so the lists only have to offer enough combinations.
const std::vector<std::string> kManHead = {"Bra", "Kor", "Dal", "Vin", "Tor",   "Mar", "Jax", "Rel", "Gus",
                                           "Hol", "Ste", "Lon", "Cal", "Fen",   "Rud", "Bo",  "Tam", "Wes",
                                           "Ov",  "Zek", "Har", "Dun", "Quill", "Ash", "Mo",  "Tib"};
const std::vector<std::string> kManTail = {"den", "ric", "ko",  "ton", "mer",  "vis",  "lan", "by",
                                           "gar", "ro",  "nix", "ley", "dric", "well", "o",   "ert"};
const std::vector<std::string> kWomanHead = {"Ver", "Lia", "Mar", "Dess", "Ro",  "Sav", "Cal", "Tri", "Kay",
                                             "Ivy", "Jo",  "Nel", "Bri",  "Zan", "Ori", "Fay", "Wyn", "El"};
const std::vector<std::string> kWomanTail = {"ina", "ette", "a",    "elle", "issa", "ora",
                                             "ine", "ie",   "anna", "ly",   "ene",  "ia"};
const std::vector<std::string> kLastHead = {"Gra", "Mol",  "Kess", "Vard", "Bran", "Thur", "Hask",
                                            "Del", "Quin", "Stro", "Pel",  "Rak",  "Cor",  "Bel",
                                            "Mun", "Tal",  "Wend", "Orr",  "Sko",  "Lund"};
const std::vector<std::string> kLastTail = {"ven",   "worth", "ski", "ano", "ford", "dell", "mire",
                                            "stone", "ek",    "ova", "ham", "rick", "ardi", "holt"};
const std::vector<std::string> kAdjectives = {
    "Crimson",  "Granite",  "Midnight", "Rusty",  "Thunder", "Silver", "Savage", "Lucky",  "Howling",
    "Velvet",   "Cobalt",   "Wild",     "Copper", "Frozen",  "Gentle", "Mad",    "Golden", "Hollow",
    "Electric", "Lonesome", "Burly",    "Jolly",  "Grim",    "Neon",   "Brass",  "Dusty"};
const std::vector<std::string> kNouns = {
    "Moose",  "Kodiak",   "Baron",   "Comet",  "Viking",   "Gator",   "Hornet",     "Ranger",     "Tempest",
    "Bishop", "Marauder", "Drifter", "Jackal", "Phantom",  "Brawler", "Sheriff",    "Lumberjack", "Typhoon",
    "Mauler", "Gargoyle", "Outlaw",  "Falcon", "Minotaur", "Banshee", "Prospector", "Sentinel"};
const std::vector<std::string> kWomanNouns = {"Valkyrie",    "Siren",    "Duchess", "Firebrand", "Starlet",
                                              "Vixen",       "Huntress", "Tigress", "Countess",  "Rebel",
                                              "Nightingale", "Wildcat",  "Sphinx",  "Songbird"};
const std::vector<std::string> kTownHead = {"Oak",   "Iron", "Red",  "Cold",   "Stone", "Maple",
                                            "Salt",  "Pine", "Ash",  "Bright", "Dun",   "Marsh",
                                            "Elder", "Gull", "Hart", "Copper", "Lark",  "Thorn"};
const std::vector<std::string> kTownTail = {"haven", "ford",  "ridge", "vale", "port", "brook",
                                            "field", "burgh", "crest", "wick", "moor", "gate"};
const std::vector<std::string> kRegions = {
    "the Lake Country", "the Northern Plains", "Coastline County", "the Bayou",      "the High Desert",
    "the River Valley", "the Pine Hills",      "the Iron Range",   "the Gulf Shore", "the Far Islands"};
const std::vector<std::string> kMoveHead = {"Falling", "Spinning", "Twin",    "Northern",
                                            "Iron",    "Thunder",  "Last",    "Low",
                                            "Rolling", "Double",   "Crooked", "Heavy"};
const std::vector<std::string> kMoveTail = {
    "Suplex", "Driver", "Elbow",   "Slam",   "Lariat",  "Piledriver",  "Clutch",    "Splash",
    "Bomb",   "Kick",   "Sleeper", "Cutter", "Stretch", "Backbreaker", "Powerbomb", "Headbutt"};

// Shared by wrestlers, managers and tag teams, so no name is handed out twice across these kinds.
std::set<std::string> usedNames;

// A name not used before, made by the given maker.
template <class F>
std::string Unique(F make) {
    // A name already taken is thrown away and made again, and the failed tries use up draws too.
    // After 1000 failures the program stops rather than write a duplicate.
    for (int tries = 0; tries < 1000; ++tries) {
        std::string n = make();
        if (usedNames.insert(n).second)
            return n;
    }
    std::cerr << "ran out of names\n";
    std::exit(1);
}

std::string ManName() {
    return Unique([] {
        // Ten equally likely forms: 0 to 5 give a first and last name, 6 and 7 a title like The
        // Rusty Moose, 8 and 9 an adjective before a first name.
        int form = Roll(0, 9);
        if (form < 6)
            return Pick(kManHead) + Pick(kManTail) + " " + Pick(kLastHead) + Pick(kLastTail);
        if (form < 8)
            return "The " + Pick(kAdjectives) + " " + Pick(kNouns);
        return Pick(kAdjectives) + " " + Pick(kManHead) + Pick(kManTail);
    });
}

std::string WomanName() {
    return Unique([] {
        // The split differs from the men's: seven in ten get a first and last name, two a title
        // and one an adjective with a first name.
        int form = Roll(0, 9);
        if (form < 7)
            return Pick(kWomanHead) + Pick(kWomanTail) + " " + Pick(kLastHead) + Pick(kLastTail);
        if (form < 9)
            return "The " + Pick(kAdjectives) + " " + Pick(kWomanNouns);
        return Pick(kAdjectives) + " " + Pick(kWomanHead) + Pick(kWomanTail);
    });
}

// Gives text like Oakhaven, the Bayou. Towns do not pass through Unique, so several wrestlers may
// share one.
std::string Town() {
    return Pick(kTownHead) + Pick(kTownTail) + ", " + Pick(kRegions);
}

std::string Finisher() {
    return "The " + Pick(kMoveHead) + " " + Pick(kMoveTail);
}

// ---- wrestlers -----------------------------------------------------------------------------------------

struct Wrestler {
    int id = 0;
    // Identifies the person behind the card. It equals the id for a first gimmick, while a second
    // gimmick carries the number of the original card.
    int character = 0;
    bool male = true;
    std::string name;
    int status = 0;  // index into kStatuses
    int align = 0;   // index into kAligns
    std::string style;
    int weight = 0;
    std::string height;
    bool hardcore = false;
    // Holds 0 for none, one faction number, or two joined by a comma such as 3,7.
    std::string faction = "0";
    // At most one of the two prices is above zero; both are zero for a gift.
    int cashCost = 0;
    int tokenCost = 0;
    std::string rarity;
    // The current values and their ceilings are kept within 1..40 by Clamp40. Push has no such
    // limit.
    int skill = 0, mic = 0, pop = 0, push = 0, skillMax = 0, micMax = 0, popMax = 0;
    std::string home, finisher, victory, bio, flavor;
};

// Filled by BuildWrestlers and then read by the later builders. Adding to it may move the
// elements, so a pointer from FindWrestler holds only until the next push_back.
std::vector<Wrestler> wrestlers;

// Searches from the front and returns null for an unknown id. The callers use the result at once,
// so they must pass ids that are on the roster.
Wrestler* FindWrestler(int id) {
    for (auto& w : wrestlers)
        if (w.id == id)
            return &w;
    return nullptr;
}

int Clamp40(int v) {
    return std::clamp(v, 1, 40);
}

// Stats, price and rarity by status and style.
void Finish(Wrestler& w, bool giftOnly) {
    // Status and style must have their final values before this runs, since stats, price and
    // rarity all follow from them here. Changing either afterwards leaves the numbers as they
    // were.
    int tier = std::min(w.status, 5);
    if (w.status == 6)
        tier = 5;  // foil cards play like legends
    // Each rank adds 5. An upper midcarder, status 3, starts from 23, so skill is drawn from
    // 23..28 and mic and pop from 21..27 before the style shifts them.
    int base = 8 + 5 * tier;
    w.skill = Clamp40(base + Roll(0, 5));
    w.mic = Clamp40(base + Roll(-2, 4));
    w.pop = Clamp40(base + Roll(-2, 4));
    if (w.style == "Bigmouth" || w.style == "Showman")
        w.mic = Clamp40(w.mic + 3), w.skill = Clamp40(w.skill - 2);
    // The style groups do not overlap, so at most one of these adjustments applies to a wrestler.
    if (w.style == "Flyer" || w.style == "Athlete" || w.style == "Rassler")
        w.skill = Clamp40(w.skill + 2);
    if (w.style == "Hulk" || w.style == "Specimen" || w.style == "Patriot")
        w.pop = Clamp40(w.pop + 2);
    if (w.style == "Loner" || w.style == "Ghoulie")
        w.mic = Clamp40(w.mic - 1), w.pop = Clamp40(w.pop + 1);
    // Ceilings lie 3 to 8 above the current value but stop at 40, so a legend with a skill of 40
    // starts at his ceiling.
    w.skillMax = Clamp40(w.skill + Roll(3, 8));
    w.micMax = Clamp40(w.mic + Roll(3, 8));
    w.popMax = Clamp40(w.pop + Roll(3, 8));
    // Gives 0..2 for a jobber and 5..7 for a legend; a foil gets one more, 6..8.
    w.push = tier + Roll(0, 2);
    if (w.status == 6)
        w.push += 1;

    // Indexed by rank 0 to 4 only, as rank 5 is paid for in tokens. A random 0 to 600 in steps of
    // 50 goes on top, so an opener costs 1000 to 1600.
    static const int kCash[] = {400, 1000, 2200, 4200, 7000};
    if (giftOnly) {
        w.cashCost = 0;
        w.tokenCost = 0;
    } else if (tier >= 5) {
        w.cashCost = 0;
        // Legends cost 2 tokens and foils 3, with no cash price.
        w.tokenCost = w.status == 6 ? 3 : 2;
    } else {
        w.cashCost = kCash[tier] + 50 * Roll(0, 12);
        w.tokenCost = 0;
    }
    // Rarity rises with status. Only the midcard is split, with about three in ten staying common.
    if (w.status <= 1) {
        w.rarity = "Common";
    } else if (w.status == 2) {
        w.rarity = Chance(0.3) ? "Common" : "Uncommon";
    } else if (w.status == 3) {
        w.rarity = "Uncommon";
    } else {
        w.rarity = "Rare";
    }
}

int StyleWeight(const std::string& style, bool male) {
    // Women share one range whatever their style. For men the style sets the range, and styles
    // without a line of their own end at 212..290.
    if (!male)
        return Roll(112, 175);
    if (style == "Flyer")
        return Roll(168, 204);
    if (style == "Athlete")
        return Roll(190, 245);
    if (style == "Hulk" || style == "Specimen")
        return Roll(250, 330);
    if (style == "Ghoulie")
        return Roll(230, 360);
    return Roll(212, 290);
}

std::string Height(bool male, int weight) {
    // A man's height follows his weight: at 240 pounds, 80 / 20 adds 4 to 68, so with the random
    // part he stands 72 to 74 inches, 6'0" to 6'2". The bonus stops at 10 inches. A woman's height
    // is drawn without regard to weight.
    int inches = male ? 68 + std::min(10, (weight - 160) / 20) + Roll(0, 2) : 62 + Roll(0, 8);
    return S(inches / 12) + "'" + S(inches % 12) + "\"";
}

// Each line needs the (NAME) mark, because FillText looks it up and replaces it without a test.
const std::vector<std::string> kVictoryLines = {
    "(NAME) stands tall as the referee raises a weary arm!",
    "(NAME) gets the three count and the building shakes!",
    "The crowd roars as (NAME) walks away the winner!",
    "(NAME) plants the opponent and covers for the win!",
    "One, two, three! (NAME) has done it again!",
    "(NAME) leaves nothing to chance and picks up the victory!",
    "A clean finish: (NAME) wins in the centre of the ring!",
    "(NAME) celebrates on the turnbuckle after a hard-fought win!",
};

std::string Bio(const Wrestler& w) {
    static const std::vector<std::string> openers = {"Trained in a converted barn outside",
                                                     "Discovered at a county fair near",
                                                     "Raised on the docks of",
                                                     "A former lumber hauler from",
                                                     "Came up through the armories of",
                                                     "Broke into the business after a chance tryout in",
                                                     "Spent years on the bingo-hall circuit around"};
    // Runs parallel to kStyles, one sentence per style in the same order. A style added to or
    // moved in that list must be added or moved here too.
    static const std::vector<std::string> byStyle = {
        "wrestles the old way: holds, counters and patience.",
        "looks carved out of stone and knows it.",
        "walks to the ring alone and talks to nobody.",
        "overpowers anyone foolish enough to lock up.",
        "moves like a track star and never seems to tire.",
        "turns every entrance into a production.",
        "never stops talking, before, during or after the match.",
        "lives off the top rope and lands most of the time.",
        "carries the flag to the ring and means every word.",
        "unnerves opponents long before the bell rings."};
    // A style that is not in the list keeps 0 and gets the first sentence.
    size_t s = 0;
    for (size_t i = 0; i < kStyles.size(); ++i)
        if (kStyles[i] == w.style)
            s = i;
    std::string who = w.male ? "He" : "She";
    std::string bio = Pick(openers) + " " + w.home + ", " + w.name + " " + byStyle[s];
    // Year-unlock stars arrive later in the career.
    if (YearUnlockYear(w.id) != 0)
        bio += " " + who + " arrives in " + S(YearUnlockYear(w.id)) + ".";
    return bio;
}

void FillText(Wrestler& w) {
    // A home that is already set is kept. This is how a second gimmick keeps the town of the
    // original and local talent the town chosen for it.
    if (w.home.empty())
        w.home = Town();
    w.finisher = Finisher();
    std::string line = Pick(kVictoryLines);
    auto pos = line.find("(NAME)");
    // Replaces the first mark only, which is 6 characters long. Without a mark the position would
    // be out of range and replace would throw.
    line.replace(pos, 6, w.name);
    w.victory = line;
    // Comes after home is settled, since the biography names the town, the wrestler and the style.
    w.bio = Bio(w);
    w.flavor = "Finisher: " + w.finisher + ".";
}

int RandomStatus(bool male) {
    // The limits are running totals of percentages. For men they make 14 jobbers, 18 openers, 24
    // midcarders, 20 upper midcarders, 15 main eventers, 6 legends and 3 foils in a hundred.
    int r = Roll(0, 99);
    if (male) {
        if (r < 14)
            return 0;
        if (r < 32)
            return 1;
        if (r < 56)
            return 2;
        if (r < 76)
            return 3;
        if (r < 91)
            return 4;
        if (r < 97)
            return 5;
        return 6;
    }
    // The women's shares are 14, 20, 26, 20, 13, 5 and 2, in the same order.
    if (r < 14)
        return 0;
    if (r < 34)
        return 1;
    if (r < 60)
        return 2;
    if (r < 80)
        return 3;
    if (r < 93)
        return 4;
    if (r < 98)
        return 5;
    return 6;
}

Wrestler MakeWrestler(int id, bool male) {
    // Draws the identity and build only. Callers may overwrite any of it, then must call Finish
    // for stats and price and FillText for the texts, in that order.
    Wrestler w;
    w.id = id;
    w.character = id;
    w.male = male;
    w.name = male ? ManName() : WomanName();
    w.status = RandomStatus(male);
    w.align = Roll(0, 6);
    w.style = Pick(kStyles);
    w.weight = StyleWeight(w.style, male);
    w.height = Height(male, w.weight);
    w.hardcore = Chance(male ? 0.16 : 0.09);
    return w;
}

// Named ids whose properties the rules rely on.
struct Fixed {
    int id;
    bool male;
    int status;
    int align;
    const char* style;
    int weight;  // 0 = by style
};
// A weight of 0 lets StyleWeight draw one, and a given weight is used as it is. Card 49 at 188
// pounds, for one, is labelled Cruiserweight by Tab because of it.
const std::vector<Fixed> kFixed = {
    {2, true, 4, 1, "Patriot", 285},   {46, true, 3, 2, "Rassler", 240}, {49, true, 3, 1, "Flyer", 188},
    {130, false, 4, 1, "Athlete", 0},  {8, true, 2, 1, "Athlete", 230},  {27, true, 2, 2, "Rassler", 236},
    {34, true, 2, 1, "Showman", 248},  {22, true, 1, 2, "Athlete", 0},   {13, true, 2, 4, "Bigmouth", 0},
    {24, true, 3, 5, "Hulk", 0},       {33, true, 2, 0, "Flyer", 0},     {140, false, 3, 4, "Specimen", 0},
    {6, true, 2, 5, "Loner", 0},       {21, true, 1, 6, "Ghoulie", 0},   {12, true, 1, 4, "Bigmouth", 0},
    {47, true, 2, 2, "Patriot", 0},    {48, true, 1, 5, "Hulk", 0},      {30, true, 2, 3, "Specimen", 0},
    {43, true, 1, 1, "Rassler", 0},    {58, true, 0, 4, "Loner", 0},     {135, false, 2, 2, "Flyer", 0},
    {128, false, 1, 5, "Bigmouth", 0}, {121, false, 2, 4, "Showman", 0}, {11, true, 3, 6, "Specimen", 0},
    {32, true, 2, 3, "Showman", 0},
};

void BuildWrestlers() {
    // Holds pointers into kFixed, which is constant, so they stay good for the whole run.
    std::map<int, const Fixed*> fixed;
    for (const auto& f : kFixed)
        fixed[f.id] = &f;

    auto add = [&](int id, bool male, bool giftOnly) {
        // The random wrestler is drawn in full even for a fixed id, and the fixed values then
        // replace parts of it. The name comes from the gender passed in, so a fixed woman must lie
        // in an id range that is added as female.
        Wrestler w = MakeWrestler(id, male);
        if (auto it = fixed.find(id); it != fixed.end()) {
            w.male = it->second->male;
            w.status = it->second->status;
            w.align = it->second->align;
            w.style = it->second->style;
            w.weight = it->second->weight ? it->second->weight : StyleWeight(w.style, w.male);
            w.height = Height(w.male, w.weight);
        }
        // Runs after the fixed values are in, so that stats and price fit the status and style
        // finally chosen.
        Finish(w, giftOnly);
        if (id == model::content::kFirstShopWrestler) {
            // Set after Finish, which would otherwise overwrite the price and the rarity.
            w.cashCost = 2500;
            w.rarity = "Common";
        }
        FillText(w);
        wrestlers.push_back(w);
    };

    // The original roster of 1980 and the classes that follow it.
    for (int id = 1; id <= 225; ++id) {
        if (id == model::content::kRivalMatch)
            continue;
        // Ids 121 to 150 are the women of the first block.
        bool male = !(id >= 121 && id <= 150);
        add(id, male, false);
    }
    // Year-unlock stars, one or two per year.
    for (int id : model::content::YearUnlockIds()) {
        // Spreads the women among the yearly stars: 253, 256 and every third id up to 268, then
        // 276 and 280.
        bool female = (id <= 270 && (id - 252) % 3 == 1) || (id >= 274 && (id - 274) % 4 == 2);
        Wrestler w = MakeWrestler(id, !female);
        // Drawn again after MakeWrestler so that every yearly star is a main eventer or a legend.
        // Finish then runs as a gift, which leaves both prices at zero.
        w.status = Chance(0.5) ? 4 : 5;
        Finish(w, true);
        w.rarity = "Rare";
        FillText(w);
        wrestlers.push_back(w);
    }
    for (int id = 400; id <= 499; ++id)
        add(id, true, false);
    for (int id = 500; id <= 559; ++id)
        add(id, false, false);

    // Second gimmicks of people already on the roster.
    std::set<int> avoid = {2, 8, 22, 27, 34, 46, 49, 130};
    std::vector<int> men, women;
    for (const auto& w : wrestlers) {
        // Leaves the reserved wrestlers out of the pool and takes only the first block, so later
        // signings and yearly stars get no second gimmick here.
        if (avoid.count(w.id) || w.id >= 252)
            continue;
        (w.male ? men : women).push_back(w.id);
    }
    std::set<int> taken;
    auto gimmick = [&](int id, const std::vector<int>& pool) {
        // Draws until it finds a person without a second gimmick. The pool must hold more people
        // than gimmicks or the loop would not end; here 29 women serve 10 gimmicks.
        int of = 0;
        do
            of = Pick(pool);
        while (taken.count(of));
        taken.insert(of);
        // Refers into the roster, so it must not be used once the new card has been added at the
        // end.
        const Wrestler& orig = *FindWrestler(of);
        Wrestler w = MakeWrestler(id, orig.male);
        // The shared number is what marks both cards as one person. Home, weight and height are
        // copied as well, while name, style and alignment are new.
        w.character = orig.character;
        w.home = orig.home;
        w.weight = orig.weight;
        w.height = orig.height;
        // The new look keeps the old rank or moves up one, never above legend. An original foil
        // therefore returns as a legend.
        w.status = std::min(5, orig.status + Roll(0, 1));
        Finish(w, false);
        FillText(w);
        // Appended after FillText, which sets the biography from scratch.
        w.bio += " A new look for the person once known as " + orig.name + ".";
        wrestlers.push_back(w);
    };
    for (int id = 560; id <= 589; ++id)
        gimmick(id, men);
    for (int id = 590; id <= 599; ++id)
        gimmick(id, women);

    // Local talent: jobbers from the territories.
    auto local = [&](int id, bool male) {
        Wrestler w = MakeWrestler(id, male);
        w.status = 0;
        Finish(w, false);
        // Replaces the price from Finish with 200 to 350 in steps of 25, below the 400 where an
        // ordinary jobber starts.
        w.cashCost = 200 + 25 * Roll(0, 6);
        w.rarity = "Common";
        // Chosen before FillText so that the town in the biography below is the same as the one on
        // the card.
        w.home = Town();
        FillText(w);
        w.bio = "Local talent from " + w.home + ", happy for a payday and a chance.";
        wrestlers.push_back(w);
    };
    for (int id = 9001; id <= 9012; ++id)
        local(id, id <= 9009);
    for (int id = 9989; id <= 9994; ++id)
        local(id, id <= 9992);

    // Make sure every style meets every gender and the hardcore flag shows up for both.
    for (bool male : {true, false}) {
        for (const auto& style : kStyles) {
            // Looks through the whole roster for this pair of gender and style. Only when none is
            // found does the first suitable wrestler from 400 to 559 change style, and a Showman
            // is left alone so that filling one gap does not take from that style.
            bool seen = false;
            for (const auto& w : wrestlers)
                seen |= (w.male == male && w.style == style);
            if (seen)
                continue;
            for (auto& w : wrestlers) {
                if (w.male == male && !fixed.count(w.id) && w.id >= 400 && w.id < 560 &&
                    w.style != "Showman") {
                    w.style = style;
                    break;
                }
            }
        }
    }
}

// ---- factions ------------------------------------------------------------------------------------------

struct Faction {
    int id;
    std::string name;
    int bonus;
    // The id of the rival faction. The pairing works both ways, so the rival names this faction in
    // turn.
    int feud;
    std::string text;
};
std::vector<Faction> factions;

void BuildFactions() {
    const std::vector<std::pair<std::string, std::string>> kFactions = {
        {"The Lantern Society", "Four veterans who swear they invented the sport."},
        {"Sons of the Quarry", "Hard hats, hard heads and a grudge against anyone wearing sequins."},
        {"The Velvet Rope", "An exclusive club of ring-side celebrities. Membership is by invitation."},
        {"Gravel Road Gang", "They drove every mile of the circuit and never paid a toll."},
        {"The Midnight Choir", "Their entrance music is a hymn. Their matches are not."},
        {"Harbor Watch", "Dock workers who protect the little guy, whether he likes it or not."},
        {"The Chrome Division", "Sunglasses indoors and a limousine idling outside."},
        {"Brotherhood of the Ropes", "A proud school of mat technicians who hate shortcuts."},
        {"Static Kings", "They talk over everybody, the announcers included."},
        {"Frontier Patrol", "Cowboy hats, bullwhips and a very simple code of honour."},
        {"The Sapphire Circle", "The first women's alliance in the game, and the most feared."},
        {"Queens of Mayhem", "Rules are suggestions. Referees are obstacles."},
    };
    for (int i = 0; i < 12; ++i) {
        int id = i + 1;
        // Pairs neighbours: faction 1 feuds with 2, 3 with 4 and so on up to 11 with 12.
        int feud = (i % 2 == 0) ? id + 1 : id - 1;
        factions.push_back({id, kFactions[size_t(i)].first, 2 + (i % 4), feud, kFactions[size_t(i)].second});
    }
    // Members: men for the first ten factions, women for the last two; a few belong to two.
    std::vector<int> men, women;
    // These wrestlers are kept out of every faction, so their faction field stays 0.
    std::set<int> champs = {2, 8, 27, 46, 49, 130};
    for (const auto& w : wrestlers) {
        // The yearly stars arrive during the career, so they are not members from the start.
        if (w.id >= 252 && w.id <= 282)
            continue;
        if (w.id >= 9001 || champs.count(w.id))
            continue;
        // A second gimmick is skipped and only the original card of a person can join.
        if (w.character != w.id)
            continue;
        (w.male ? men : women).push_back(w.id);
    }
    // Shared over all twelve factions, so nobody is drawn twice. The pools are far larger than the
    // at most six members each faction takes, which lets the retry loop end.
    std::set<int> used;
    for (int f = 1; f <= 12; ++f) {
        const auto& pool = f <= 10 ? men : women;
        int members = Roll(4, 6);
        for (int m = 0; m < members; ++m) {
            int id = 0;
            do
                id = Pick(pool);
            while (used.count(id));
            used.insert(id);
            FindWrestler(id)->faction = S(f);
        }
    }
    // Two double members: a faction-hopper in each gender.
    for (int f : {3, 12}) {
        // Faction 3 draws a man and faction 12 a woman.
        const auto& pool = f <= 10 ? men : women;
        int id = 0;
        do
            id = Pick(pool);
        while (used.count(id));
        used.insert(id);
        // The second membership goes to 7 or 11, written as 3,7 and 12,11. The draw uses the same
        // set as above, so the list never replaces an earlier membership.
        int other = f == 3 ? 7 : 11;
        FindWrestler(id)->faction = S(f) + "," + S(other);
    }
}

// The division label on the card front.
std::string Tab(const Wrestler& w) {
    if (YearUnlockYear(w.id) != 0)
        return "Class of " + S(YearUnlockYear(w.id));
    // The order of the tests decides: a yearly star shows the class year and local talent its own
    // label, whatever the gender. Only men reach the weight test, where exactly 205 pounds still
    // counts as cruiserweight.
    if (w.id >= 9001)
        return "Local Talent";
    if (!w.male)
        return "Women's Division";
    return w.weight <= 205 ? "Cruiserweight" : "Heavyweight";
}

std::vector<Item> WrestlerItems(bool male) {
    std::vector<Item> items;
    // Keeps roster order, so calling this once for men and once for women splits the roster into
    // two files without losing or repeating a card.
    for (const auto& w : wrestlers) {
        if (w.male != male)
            continue;
        Item it("card");
        it.Int("Card", w.id)
            .Text("Name", w.name)
            .Int("CashCost", w.cashCost)
            .Int("TokenCost", w.tokenCost)
            .Text("FlavorText", w.flavor)
            .Int("CNumber", w.character)
            .Text("Allignment", kAligns[size_t(w.align)])
            .Text("Status", kStatuses[size_t(w.status)])
            .Text("Rarity", w.rarity)
            .Text("Tab", Tab(w))
            .Text("Type", w.style)
            .Group("Stats", {{"SkillBase", S(w.skill)},
                             {"MicBase", S(w.mic)},
                             {"PopBase", S(w.pop)},
                             {"Push", S(w.push)},
                             {"SkillMax", S(w.skillMax)},
                             {"MicMax", S(w.micMax)},
                             {"PopMax", S(w.popMax)}})
            .Text("Height", w.height)
            .Int("Weight", w.weight)
            .Text("Home", w.home)
            .Text("Finisher", w.finisher)
            .Text("VictoryLine", w.victory)
            .Flag("Hardcore", w.hardcore)
            .Text("Faction", w.faction)
            .Text("Bio", w.bio);
        items.push_back(it);
    }
    return items;
}

std::vector<Item> FactionItems() {
    std::vector<Item> items;
    for (const auto& f : factions) {
        Item it("card");
        it.Int("Card", f.id)
            .Text("Name", f.name)
            .Int("Bonus", f.bonus)
            .Int("Feud", f.feud)
            .Text("Text", f.text);
        items.push_back(it);
    }
    return items;
}

// ---- matches -------------------------------------------------------------------------------------------

using Bon = std::vector<std::pair<std::string, std::string>>;
Bon Bonuses(int skill, int mic, int pop, int push, int match, int cash) {
    // Always writes the same six children in the same order, zeros included. Matches, teams and
    // the other bonus cards share it, so a change here reaches all of those files.
    return {{"Skill", S(skill)}, {"Mic", S(mic)},     {"Pop", S(pop)},
            {"Push", S(push)},   {"Match", S(match)}, {"Cash", S(cash)}};
}

std::vector<Item> MatchItems() {
    struct M {
        int id;
        std::string name;
        std::string style;
        // The hc pair is a separate set of bonuses, written under Hardcore while the first pair
        // goes under Bonuses.
        int skill, push, hcSkill, hcPush;
        double injury;
        // The first number is written as the cost of each use, the other two as the price in cash
        // and in tokens.
        int cost, cash, token;
        std::string text;
    };
    // An empty style means that the match favours none. Three cards, 238, 246 and 286, are sold
    // for one token and have a cash price of zero.
    std::vector<M> ms = {
        {189, "Television Bout", "", 0, 0, 0, 0, 1.0, 0, 600, 0,
         "Ten minutes, one fall, back after these messages."},
        {226, "Standard Match", "", 0, 0, 0, 0, 1.0, 0, 0, 0,
         "One fall. Anything can happen, even a disqualification."},
        {227, "Mat Classic", "Rassler", 2, 1, 0, 0, 1.0, 50, 900, 0, "Holds, reversals and respect."},
        {228, "Test of Strength", "Hulk", 2, 1, 0, 0, 2.0, 50, 900, 0, "Fingers locked, knees buckling."},
        {229, "Posedown Challenge", "Specimen", 1, 2, 0, 0, 1.0, 75, 1100, 0,
         "Oiled up and flexing for the judges."},
        {230, "Lumberjack Match", "Loner", 2, 1, 1, 0, 3.0, 100, 1300, 0,
         "Leave the ring and the crowd of lumberjacks sends you back."},
        {231, "Iron Circuit", "Athlete", 3, 1, 0, 0, 2.0, 100, 1500, 0, "Thirty minutes. Most falls wins."},
        {232, "Spotlight Showdown", "Showman", 1, 2, 0, 0, 1.0, 75, 1100, 0,
         "Pyro, confetti and a match somewhere in there."},
        {233, "Talk Is Cheap", "Bigmouth", 1, 2, 0, 0, 1.0, 50, 900, 0,
         "Whoever runs out of breath first loses."},
        {234, "High Wire Match", "Flyer", 3, 1, 0, 0, 4.0, 100, 1500, 0,
         "The scaffold rises, the crowd gasps."},
        {235, "Flag on a Pole", "Patriot", 2, 2, 0, 0, 2.0, 100, 1400, 0,
         "Climb the corner and grab the banner."},
        {236, "Graveyard Rules", "Ghoulie", 2, 2, 2, 1, 5.0, 150, 1800, 0,
         "Fog machines and a wooden box at ringside."},
        {237, "Street Fight", "", 1, 0, 4, 2, 6.0, 150, 2000, 0,
         "No count-outs, no disqualifications, no mercy."},
        {238, "Barbed Boards Match", "", 0, 0, 5, 2, 9.0, 200, 0, 1, "Only the truly unhinged need apply."},
        {239, "Steel Enclosure", "", 2, 1, 3, 1, 6.0, 200, 2600, 0, "Escape the cage or pin your man."},
        {240, "Submission Only", "Rassler", 3, 0, 0, 0, 3.0, 100, 1600, 0,
         "No pinfalls. Make them say uncle."},
        {241, "Strap Match", "Loner", 1, 1, 2, 1, 4.0, 100, 1500, 0,
         "Tied wrist to wrist, touch all four corners."},
        {242, "Arm Wrestling Brawl", "Hulk", 2, 2, 0, 0, 2.0, 75, 1200, 0,
         "It starts at a table. It never ends there."},
        {243, "Two Out of Three Falls", "Athlete", 3, 1, 0, 0, 2.0, 125, 1900, 0,
         "The pure test of stamina."},
        {244, "Mask Versus Hair", "Showman", 2, 2, 0, 0, 2.0, 150, 2200, 0, "Someone leaves humiliated."},
        {245, "Loser Leaves Town", "Bigmouth", 1, 3, 0, 0, 2.0, 150, 2200, 0,
         "Bags packed in the locker room, just in case."},
        {246, "Ladder Climb", "Flyer", 3, 1, 1, 0, 7.0, 200, 0, 1, "The prize hangs high above the ring."},
        {247, "Parade Grounds Match", "Patriot", 1, 2, 0, 0, 1.0, 75, 1000, 0, "Marching band included."},
        {248, "Casket Closing", "Ghoulie", 1, 2, 1, 1, 4.0, 150, 1800, 0,
         "Put your man in the box and shut the lid."},
        {249, "Tornado Rules", "", 1, 1, 3, 1, 5.0, 125, 1700, 0, "Everyone legal, everyone swinging."},
        {250, "Falls Count Anywhere", "", 1, 0, 3, 2, 6.0, 150, 2100, 0,
         "Parking lot, concession stand, anywhere."},
        {283, "Dog Collar Match", "Loner", 1, 1, 3, 1, 6.0, 150, 2000, 0, "Chained together at the neck."},
        {284, "Pure Wrestling Rules", "Rassler", 3, 1, 0, 0, 1.0, 100, 1400, 0,
         "Closed fists draw a warning."},
        {285, "Bodybuilder Gauntlet", "Specimen", 2, 1, 0, 0, 2.0, 100, 1400, 0,
         "Three rounds of raw power."},
        {286, "Last Man Standing", "", 2, 1, 2, 1, 7.0, 200, 0, 1, "Stay down for ten and it is over."},
        {287, "Lights Out Match", "Ghoulie", 1, 1, 2, 1, 5.0, 125, 1600, 0,
         "Unsanctioned, unlit, unforgettable."},
        {288, "Champions Showcase", "Athlete", 2, 2, 0, 0, 2.0, 175, 2400, 0,
         "The whole locker room watches from the ramp."},
    };
    std::vector<Item> items;
    for (const auto& m : ms) {
        Item it("card");
        it.Int("Card", m.id)
            .Text("Name", m.name)
            .Int("CashCost", m.cash)
            .Int("TokenCost", m.token)
            .Text("FlavorText", m.text)
            .Int("CostToPlay", m.cost)
            .Text("WrestlerType", m.style)
            .Group("Bonuses", Bonuses(m.skill, 0, 0, m.push, 0, 0))
            .Group("Hardcore", Bonuses(m.hcSkill, 0, 0, m.hcPush, 0, 0))
            .Float("InjuryChance", m.injury)
            .Text("ResultsLine", "What a contest! The " + m.name + " delivered.")
            .Text("FemaleResultsLine", "The ladies tore the house down in the " + m.name + "!");
        items.push_back(it);
    }
    return items;
}

// ---- mic spots and skits -------------------------------------------------------------------------------

// Active years for the n-th card of its kind: about a third always, the rest spread over the era.
std::pair<int, int> ActiveYears(int n) {
    // The pair 0, 0 stands for no limit on the years.
    if (n % 3 == 0)
        return {0, 0};
    // Start years jump through 1980..1999 in steps of 7. Card 1 runs from 1987 to 1991; card 5
    // starts in 1995 and would end in 2003, so it is cut to 1999.
    int first = 1980 + (n * 7) % 20;
    int last = std::min(1999, first + 3 + n % 6);
    return {first, last};
}

std::vector<Item> MicSpotItems() {
    // One name for each id from 297 to 340, taken by position without a check, so the list and the
    // id range must change together.
    const std::vector<std::string> kNames = {"Open Challenge",
                                             "Contract Signing",
                                             "Championship Address",
                                             "Hometown Welcome",
                                             "Locker Room Rant",
                                             "Apology Tour",
                                             "State of the Federation",
                                             "Promo Duel",
                                             "Retirement Tease",
                                             "Birthday Toast",
                                             "Press Conference",
                                             "Shoot From the Hip",
                                             "Trophy Presentation",
                                             "Talk Show Segment",
                                             "Homecoming Speech",
                                             "Declaration of War",
                                             "Sermon at Ringside",
                                             "Farewell Address",
                                             "Tag Team Summit",
                                             "Cheap Heat Insult",
                                             "Victory Lap",
                                             "The Big Reveal",
                                             "Town Hall Meeting",
                                             "Manager's Offer",
                                             "Call Out",
                                             "Sit-Down Interview",
                                             "Confession",
                                             "Crowd Serenade",
                                             "Prize Fight Hype",
                                             "Recruitment Drive",
                                             "Face to Face",
                                             "Motivational Speech",
                                             "Bounty Announcement",
                                             "Ringside Roundtable",
                                             "Poetry Reading",
                                             "Awards Acceptance",
                                             "Cash Giveaway",
                                             "Storm Warning",
                                             "Open Mic Night",
                                             "Weigh-In",
                                             "Anniversary Toast",
                                             "Vow of Revenge",
                                             "Newcomer Introduction",
                                             "Championship Challenge"};
    std::vector<Item> items;
    int n = 0;
    for (int id = 297; id <= 340; ++id, ++n) {
        const std::string& name = kNames[size_t(n)];
        auto years = ActiveYears(n);
        // The cast size follows n modulo 3: exactly 1, then 2 to 3, then 3 to 5.
        int min = 1 + n % 3, max = min + n % 3;
        // Of every four cards one is easy, two are medium and one is hard.
        std::string check = n % 4 == 0 ? "EASY" : (n % 4 == 3 ? "HARD" : "MEDIUM");
        // These ids are active in every year, whatever ActiveYears gave them.
        bool fixed = id == 297 || id == 298 || id == 332 || (id >= 336 && id <= 340);
        if (fixed)
            years = {0, 0};
        // The first two cards are set to the smallest casts and the easy check, so they can be
        // used with a tiny roster.
        if (id == 297)
            min = 1, max = 1, check = "EASY";
        if (id == 298)
            min = 1, max = 2, check = "EASY";
        max = std::min(max, 5);
        Item it("card");
        // Year falls back to 1980 for a card without limits, while the two active years stay 0.
        // The (WRESTLER) mark is left in the texts for whoever reads the file.
        it.Int("Card", id)
            .Text("Name", name)
            .Int("CashCost", 600 + 100 * (n % 9))
            .Int("TokenCost", 0)
            .Text("FlavorText", "Hand " + std::string(min == 1 ? "someone" : "them") + " the microphone.")
            .Int("Year", years.first ? years.first : 1980)
            .Int("Limit", 1)
            .Int("WrestlerMin", min)
            .Int("WrestlerMax", max)
            .Text("PassCheck", check)
            .Text("SyncEffect", n % 2 ? "Crowd" : "Spotlight")
            .Group("TypesBonus", {{"TypeBonusA", kStyles[size_t(n % 10)]},
                                  {"TypeBonusB", kStyles[size_t((n + 5) % 10)]},
                                  {"MaxOut", "0"}})
            .Group("Results",
                   {{"Pass", "(WRESTLER) had the crowd hanging on every word of the " + name + "."},
                    {"Fail",
                     "(WRESTLER) fumbled the " + name + " and the fans started chanting for someone else."}})
            .Int("FirstActiveYear", years.first)
            .Int("FinalActiveYear", years.second)
            .Int("CostToPlay", 25 * (n % 5))
            .Text("Block", "");
        items.push_back(it);
    }
    return items;
}

std::vector<Item> SkitItems() {
    struct Sk {
        int id;
        std::string name;
        int min, max;
        std::string pass, fail;
    };
    // These skits are active in every year and come first, so they take the positions 0 to 7 in
    // the numbering used below.
    std::vector<Sk> fixed = {
        {289, "Under the Spotlight", 1, 1, "(WRESTLER) owned the spotlight tonight.",
         "The spotlight found (WRESTLER) hiding backstage."},
        {290, "Backstage Roundtable", 2, 4, "(WRESTLER) traded barbs backstage and the crowd ate it up.",
         "The roundtable with (WRESTLER) fell flat."},
        {291, "Catering Chaos", 1, 3, "(WRESTLER) turned the buffet into a war zone.",
         "(WRESTLER) could not get the food fight going."},
        {292, "Parking Lot Ambush", 1, 1, "(WRESTLER) was left lying in the parking lot!",
         "(WRESTLER) was left lying in the parking lot!"},
        {293, "Two-Man Jump", 2, 1, "(WRESTLER) got jumped from behind!",
         "(WRESTLER) got jumped from behind!"},
        {294, "Locker Room Assault", 2, 2, "(WRESTLER) were wiped out in the locker room!",
         "(WRESTLER) were wiped out in the locker room!"},
        {295, "Stairwell Beatdown", 3, 2, "(WRESTLER) were thrown down the stairwell!",
         "(WRESTLER) were thrown down the stairwell!"},
        {296, "Full Crew Raid", 3, 3, "(WRESTLER) were buried under a pile of bodies!",
         "(WRESTLER) were buried under a pile of bodies!"},
    };
    const std::vector<std::string> kNames = {
        "Limousine Arrival", "Gym Session",       "Diner Showdown",       "Interview Gone Wrong",
        "Birthday Party",    "Mirror Monologue",  "Locker Room Pep Talk", "Surprise Return",
        "Fortune Teller",    "Wedding Ceremony",  "Training Montage",     "Car Wash",
        "Hospital Visit",    "Barbershop Talk",   "Bowling Night",        "Sauna Standoff",
        "Photo Shoot",       "Game Show Segment", "Fishing Trip",         "Seance Gone Wrong",
        "Bar Room Brawl",    "Lost Luggage",      "Autograph Signing",    "Haunted Dressing Room",
        "Cooking Segment",   "Ranch Visit",       "Talent Contest",       "Office Meeting",
        "Music Video",       "Karaoke Night",     "Hot Tub Summit",       "Gift Exchange",
        "Detective Story",   "Telethon",          "Mini Golf Challenge",  "Parade Float",
        "Circus Tent",       "Road Trip",         "Arcade Rivalry",       "Talent Agent Pitch",
        "Lie Detector Test", "Election Rally"};
    std::vector<int> ids;
    // The forty ids of the block plus 859 and 861 make 42, one for each name above.
    for (int id = 341; id <= 380; ++id)
        ids.push_back(id);
    ids.push_back(859);
    ids.push_back(861);

    std::vector<Item> items;
    // Shared by the fixed and the generated skits. An attack has its own price, cost, check and
    // effect; otherwise these follow from n, which the caller must keep counting across both
    // lists.
    auto emit = [&](int id, const std::string& name, int min, int max, const std::string& pass,
                    const std::string& fail, std::pair<int, int> years, int n, bool attack) {
        // Two styles three places apart in the list, wrapping at the end: n = 8 gives Patriot and
        // Specimen.
        std::string types = kStyles[size_t(n % 10)] + "," + kStyles[size_t((n + 3) % 10)];
        Item it("card");
        it.Int("Card", id)
            .Text("Name", name)
            .Int("CashCost", attack ? 1500 : 700 + 100 * (n % 8))
            .Int("TokenCost", 0)
            .Text("FlavorText", attack ? "Nobody saw it coming." : "Roll the backstage camera.")
            .Text("Year", S(years.first ? years.first : 1980))
            .Int("Limit", 1)
            .Int("WrestlerMin", min)
            .Int("WrestlerMax", max)
            .Text("WrestlerType", types)
            .Text("PassCheck", attack ? "EASY" : (n % 3 == 0 ? "EASY" : "MEDIUM"))
            .Text("SyncEffect", attack ? "Attack" : "Backstage")
            .Group("Results", {{"Pass", pass}, {"Fail", fail}})
            .Int("FirstActiveYear", years.first)
            .Int("FinalActiveYear", years.second)
            .Int("CostToPlay", attack ? 100 : 25 * (n % 5))
            .Text("Block", "");
        items.push_back(it);
    };
    int n = 0;
    for (const auto& s : fixed) {
        // The attack skits are recognised by their ids alone, 292 to 296.
        bool attack = s.id >= 292 && s.id <= 296;
        emit(s.id, s.name, s.min, s.max, s.pass, s.fail, {0, 0}, n++, attack);
    }
    const std::set<int> rival(model::content::RivalSkits().begin(), model::content::RivalSkits().end());
    for (size_t i = 0; i < ids.size(); ++i, ++n) {
        int id = ids[i];
        const std::string& name = kNames[i];
        // One to three at least and up to three more at most, so position 11 gives 3 to 6.
        int min = 1 + int(i % 3), max = min + int(i % 4);
        // Skits that the rivals use have to be available throughout, so they skip the year limits.
        auto years = rival.count(id) ? std::pair<int, int>{0, 0} : ActiveYears(int(i));
        emit(id, name, min, std::min(max, 6),
             "(WRESTLER) made the " + name + " a segment people will talk about.",
             "(WRESTLER) could not save the " + name + ".", years, n, false);
    }
    return items;
}

// ---- venues --------------------------------------------------------------------------------------------

std::vector<Item> VenueItems() {
    struct V {
        int id;
        std::string name;
        int year, cost, capacity;
        std::string limit;
        int cash;
    };
    // The fixed venues cost nothing to buy. Two of them are free to book as well, so a show can be
    // held without money.
    std::vector<V> vs = {
        {271, "Training Barn", 1980, 0, 1500, "", 0},
        {272, "Community Armory", 1980, 150, 4000, "REG", 0},
        {273, "Home Gymnasium", 1980, 0, 3000, "", 0},
    };
    const std::vector<std::string> kRooms = {
        "Fairgrounds Pavilion", "Civic Auditorium",  "Union Hall",         "Dockside Warehouse",
        "Legion Post",          "Memorial Coliseum", "Riverside Arena",    "Expo Centre",
        "Sportatorium",         "Drive-In Lot",      "Ice Palace",         "Grand Ballroom",
        "Harbor Dome",          "Stockyards Arena",  "College Fieldhouse", "Speedway Infield",
        "Convention Hall",      "Summit Stadium",    "Crown Dome",         "Lakeside Amphitheatre",
        "Capitol Garden",       "Millennium Bowl"};
    for (int i = 0; i < 22; ++i) {
        int id = 700 + i;
        // Drawn while the file is being put together, not in a builder, so the place of this call
        // among the draws also shapes the output.
        std::string town = Pick(kTownHead) + Pick(kTownTail);
        // Capacity climbs from 2500 to 76000, and with it the booking cost, 100 + capacity / 40,
        // from 162 to 2000.
        int cap = 2500 + i * 3500;
        // The first seven rooms are marked REG and the last seven P4V; the eight between them have
        // no limit.
        std::string limit = i < 7 ? "REG" : (i >= 15 ? "P4V" : "");
        int year = 1980 + (i * 9) % 20;
        // The four smallest generated rooms are moved to 1980, so there is some choice from the
        // first year on.
        if (i < 4)
            year = 1980;
        vs.push_back({id, town + " " + kRooms[size_t(i)], year, 100 + cap / 40, cap, limit, 1200 + 150 * i});
    }
    std::vector<Item> items;
    for (const auto& v : vs) {
        Item it("card");
        it.Int("Card", v.id)
            .Text("Name", v.name)
            .Int("CashCost", v.cash)
            .Int("TokenCost", 0)
            .Text("FlavorText",
                  "Seats " + S(v.capacity) + ". Opened its doors to wrestling in " + S(v.year) + ".")
            .Int("Year", v.year)
            .Int("CostToPlay", v.cost)
            .Int("Capacity", v.capacity)
            .Text("VenueLimit", v.limit);
        items.push_back(it);
    }
    return items;
}

// ---- flavour cards -------------------------------------------------------------------------------------

struct FlavorOut {
    int id;
    std::string name;
    int cash = 0, token = 0;
    std::string text;
    std::string cardClass;
    std::string requirements;
    // Six values in the order of Bonuses: skill, mic, pop, push, match, cash. FlavorItem reads all
    // six by index, so the list must never be shorter.
    std::vector<int> bonuses = {0, 0, 0, 0, 0, 0};
    std::vector<int> wrestlerBonuses = {0, 0, 0, 0, 0, 0};
    // Card ids as text, one or several joined by commas, empty where the card does not use the
    // slot.
    std::string a, b, c;
    // The id of the wrestler whose ceilings unlock the card, 0 for none.
    int maxOut = 0;
    std::string align = "All";
    std::string focus;
    // The id of the ordinary card that this one is another version of, 0 for none.
    int regVersion = 0;
    int blockManager = 0;
};

Item FlavorItem(const FlavorOut& f) {
    // Every kind of flavour card is written in this one shape, with empty or zero fields where a
    // kind has no use for them.
    const auto& x = f.bonuses;
    const auto& y = f.wrestlerBonuses;
    Item it("card");
    it.Int("Card", f.id)
        .Text("Name", f.name)
        .Int("CashCost", f.cash)
        .Int("TokenCost", f.token)
        .Text("FlavorText", f.text)
        .Text("CardClass", f.cardClass)
        .Text("Requirements", f.requirements)
        .Group("Bonuses", Bonuses(x[0], x[1], x[2], x[3], x[4], x[5]))
        .Group("WrestlerBonuses", Bonuses(y[0], y[1], y[2], y[3], y[4], y[5]))
        .Group("UnlockRequirements",
               {{"CardA", f.a}, {"CardB", f.b}, {"CardC", f.c}, {"MaxOut", S(f.maxOut)}})
        .Text("Alignment", f.align)
        .Text("ManagerFocus", f.focus)
        .Int("RegVersion", f.regVersion)
        .Int("BlockManager", f.blockManager);
    return it;
}

// Original-character wrestlers of a gender, not local, not gift-only.
std::vector<int> Pool(bool male) {
    // The first block comes before the later signings. Since Pick works by position, this order is
    // part of what makes the output repeatable.
    std::vector<int> out;
    for (const auto& w : wrestlers)
        if (w.male == male && w.id < 252 && w.character == w.id)
            out.push_back(w.id);
    for (const auto& w : wrestlers)
        if (w.male == male && w.id >= 400 && w.id < 560)
            out.push_back(w.id);
    return out;
}

std::string AlignOf(int a, int b) {
    // Two partners of the same alignment pass it on to their card, while any difference opens the
    // card to all.
    int x = FindWrestler(a)->align, y = FindWrestler(b)->align;
    if (x == y)
        return kAligns[size_t(x)];
    return "All";
}

// Filled by the builders below and written out by main, one file each. The builders only append,
// so each should run once.
std::vector<FlavorOut> teams, couples, sponsors, events, feuds, merch;

void BuildTeams() {
    std::vector<int> men = Pool(true), women = Pool(false);
    // Wrestlers 8 and 27 count as taken from the start because they are reserved for team 600.
    std::set<int> used = {8, 27};
    // Hands out each wrestler at most once over all pairs and trios. The pool must outnumber the
    // places, or the search for a free one would never end.
    auto take = [&](const std::vector<int>& pool) {
        int id = 0;
        do
            id = Pick(pool);
        while (used.count(id));
        used.insert(id);
        return id;
    };
    const std::vector<std::string> kFirst = {"Brick",  "Night", "Thunder", "Rust", "Iron", "Wild", "Harbor",
                                             "Copper", "Storm", "Frost",   "Grit", "Neon", "Dust", "Howl"};
    const std::vector<std::string> kSecond = {"Brothers", "Express", "Connection", "Patrol",   "Machine",
                                              "Crew",     "Riders",  "Syndicate",  "Alliance", "Wreckers",
                                              "Bulldogs", "Hounds",  "Union",      "Rockets"};
    auto teamName = [&] { return Unique([&] { return "The " + Pick(kFirst) + " " + Pick(kSecond); }); };
    // 600: the default tag champions. 600..639 pairs, 640..644 trios, 645..649 variants.
    for (int id = 600; id <= 639; ++id) {
        // Ids divisible by 9, from 603 to 639, become women's teams, five of the forty; both
        // partners use the same test, so a pair is never mixed.
        int a = id == 600 ? 8 : take(id % 9 == 0 ? women : men);
        int b = id == 600 ? 27 : take(id % 9 == 0 ? women : men);
        FlavorOut f;
        f.id = id;
        f.name = teamName();
        f.text = FindWrestler(a)->name + " and " + FindWrestler(b)->name + " work as one.";
        f.requirements = "Book " + FindWrestler(a)->name + " and " + FindWrestler(b)->name + " together.";
        f.a = S(a);
        f.b = S(b);
        // Skill is 2 to 4 and push 1 or 2. Team 601 gets 3 and 2, as 601 leaves a remainder of 1
        // in both divisions.
        f.bonuses = {2 + id % 3, 0, 0, 1 + id % 2, 0, 0};
        f.align = AlignOf(a, b);
        f.cash = 800 + 50 * (id % 10);
        teams.push_back(f);
    }
    for (int id = 640; id <= 644; ++id) {
        int a = take(men), b = take(men), c = take(men);
        FlavorOut f;
        f.id = id;
        f.name = teamName();
        f.text = "Three bodies, one plan.";
        f.requirements = "Book all three of them on one side.";
        f.a = S(a);
        f.b = S(b);
        // The third slot lists all three members, while the first two slots name two of them as in
        // a pair.
        f.c = S(a) + "," + S(b) + "," + S(c);
        f.bonuses = {3, 0, 0, 2, 0, 0};
        f.cash = 1500;
        teams.push_back(f);
    }
    for (int id = 645; id <= 649; ++id) {
        // Starts from a copy of an earlier pair: 645 copies team 601, the second in the list, and
        // 649 copies 605. This needs the pairs to be first in the list and in id order.
        FlavorOut f = teams[size_t(id - 645 + 1)];
        // The old id must be saved before the next line replaces it.
        f.regVersion = f.id;
        f.id = id;
        f.name = f.name + " (Reunited)";
        f.text = "Back together after a bitter split.";
        f.bonuses[0] += 1;
        f.cash = 0;
        f.token = 1;
        teams.push_back(f);
    }
    // Set once for all, so pairs, trios and reunited teams cannot differ in class.
    for (auto& f : teams)
        f.cardClass = "TagTeam";

    std::vector<int> cm = Pool(true), cw = Pool(false);
    // Separate from the set used for teams, so a wrestler may belong to a team and a couple but to
    // no more than one couple.
    std::set<int> usedM, usedW;
    for (int id = 650; id <= 669; ++id) {
        int a = 0, b = 0;
        do
            a = Pick(cm);
        while (usedM.count(a) || a == 8 || a == 27);
        usedM.insert(a);
        do
            b = Pick(cw);
        while (usedW.count(b));
        usedW.insert(b);
        FlavorOut f;
        f.id = id;
        f.cardClass = "Couples";
        // Built from the two names without Unique; nobody is in two couples, so the pairings
        // differ anyway.
        f.name = FindWrestler(a)->name + " & " + FindWrestler(b)->name;
        f.text = "Partners in and out of the ring.";
        f.requirements = "Book them side by side.";
        f.a = S(a);
        f.b = S(b);
        f.bonuses = {1 + id % 3, 0, 1, 1, 0, 0};
        f.align = AlignOf(a, b);
        f.cash = 700 + 50 * (id % 8);
        couples.push_back(f);
    }
}

void BuildSponsors() {
    const std::vector<std::string> kBrands = {
        "Gusto Cola",         "Brawnwell Vitamins", "Quillby Motors",      "Highstep Sneakers",
        "Kettle Creek Chili", "Orbitron Arcades",   "Quigley's Muffler",   "Starbright Radio",
        "Tundra Ice Pops",    "Granger Hardware",   "Blue Heron Airlines", "Crunchwell Cereal",
        "Voltex Batteries",   "Palomar Jeans",      "Ranchero Steakhouse", "Zephyr Hair Tonic",
        "Dunmore Insurance",  "Sparkwave Video",    "Harborline Ferries",  "Goldleaf Coffee",
        "Thunderjaw Gum",     "Pinecrest Lodge",    "Rocketship Toys",     "Saltmarsh Seafood",
        "Copperline Phones",  "Velvetine Lotion",   "Oakhurst Bank",       "Maxigrip Gloves",
        "Nitelite Cinemas",   "Trailblazer Trucks"};
    // Takes thirty brands by position for the ids 670 to 699, so the list must hold at least that
    // many.
    for (int i = 0; i < 30; ++i) {
        FlavorOut f;
        f.id = 670 + i;
        f.name = kBrands[size_t(i)];
        f.cardClass = "Sponsor";
        f.text = "Brought to you by " + f.name + ".";
        f.requirements = "";
        // The pay rises from 150 to 600 over ten cards and starts again, and the price from 1000
        // to 1900 follows the same rhythm.
        f.bonuses = {0, 0, 0, 0, 0, 150 + 50 * (i % 10)};
        f.cash = 1000 + 100 * (i % 10);
        // Every seventh sponsor, starting with 676, costs one token instead of cash and pays 900.
        if (i % 7 == 6)
            f.cash = 0, f.token = 1, f.bonuses[5] = 900;
        sponsors.push_back(f);
    }
}

void BuildEvents() {
    std::vector<int> men = Pool(true), women = Pool(false);
    std::vector<int> ids = {251};
    for (int id = 800; id <= 838; ++id)
        ids.push_back(id);
    for (size_t i = 0; i < ids.size(); ++i) {
        FlavorOut f;
        f.id = ids[i];
        // One manager in four is a woman. The names go through Unique, so no manager shares a name
        // with a wrestler.
        bool woman = i % 4 == 3;
        f.name = woman ? WomanName() : ManName();
        f.cardClass = "Event";
        static const std::vector<std::string> roles = {"Manager",    "Advisor", "Agent",
                                                       "Mouthpiece", "Valet",   "Strategist"};
        std::string role = woman && i % 8 == 7 ? "Valet" : roles[i % roles.size()];
        f.text = role + " with a briefcase full of schemes.";
        f.requirements = "Book as the flavour card of a segment.";
        // Each comparison becomes 0 or 1. Over three cards the extra point goes to none, then mic,
        // then pop, while push runs 1, 2, 3.
        f.bonuses = {0, int(i % 3 == 1), int(i % 3 == 2), 1 + int(i % 3), 0, 0};
        f.wrestlerBonuses = {1, 1 + int(i % 2), 1 + int((i + 1) % 2), 1 + int(i % 3), 0, 0};
        f.align = kAligns[size_t(i % 7)];
        // Every fifth manager works with any alignment; the others go through the seven in turn.
        if (i % 5 == 0)
            f.align = "All";
        std::string focus;
        int n = f.id == 251 ? 3 : 3 + int(i % 4);
        // A set drops repeated draws and keeps the ids sorted, so the list has exactly n different
        // clients in rising order.
        std::set<int> chosen;
        // The first manager's three clients are given, which already meets the count of 3, so the
        // loop below draws nothing for this card.
        if (f.id == 251)
            chosen = {2, 22, 46};
        while (int(chosen.size()) < n)
            chosen.insert(Pick(i % 6 == 5 ? women : men));
        for (int c : chosen)
            focus += (focus.empty() ? "" : ",") + S(c);
        f.focus = focus;
        if (i % 4 == 1) {
            // A wrestler the manager refuses to work with, never one of his own clients.
            int blocked = 0;
            do
                blocked = Pick(men);
            while (chosen.count(blocked));
            // Stores the person's number rather than the card id, the number that second gimmicks
            // share.
            f.blockManager = FindWrestler(blocked)->character;
        }
        // Card 251 is free, the rest cost 1200 to 2100, and every ninth is switched to one token
        // by the lines below.
        f.cash = f.id == 251 ? 0 : 1200 + 100 * int(i % 10);
        if (i % 9 == 8)
            f.cash = 0, f.token = 1;
        events.push_back(f);
    }
}

void BuildFeuds() {
    std::vector<int> men = Pool(true), women = Pool(false);
    std::vector<int> ids;
    for (int id = 870; id <= 898; ++id)
        ids.push_back(id);
    // The last id stands apart from the block, which makes thirty feuds in all.
    ids.push_back(1174);
    const std::vector<std::string> kWhy = {
        "a stolen entrance jacket", "a botched tag",   "an insult on live television",
        "a rigged coin toss",       "a broken trophy", "a contract dispute",
        "a ruined wedding",         "a lost bet",      "a hometown grudge"};
    std::set<int> revert(model::content::RevertFeuds().begin(), model::content::RevertFeuds().end());
    for (size_t i = 0; i < ids.size(); ++i) {
        FlavorOut f;
        f.id = ids[i];
        f.cardClass = "Feud";
        // One feud in six is between women. Both sides come from the same pool, so a feud never
        // mixes genders.
        bool ladies = i % 6 == 4;
        const auto& pool = ladies ? women : men;
        // Draws one side as a comma list. The set is passed in and shared by both sides, so nobody
        // can face himself.
        auto pick = [&](int count, std::set<int>& used) {
            std::string out;
            for (int k = 0; k < count; ++k) {
                int id = 0;
                do
                    id = Pick(pool);
                while (used.count(id));
                used.insert(id);
                out += (out.empty() ? "" : ",") + S(id);
            }
            return out;
        };
        // Starts empty for each card, so the same wrestler may have several feuds.
        std::set<int> used;
        int sideA = 1, sideB = 1;
        // The first test that fits decides. Feuds in the revert list are one against two; position
        // 17 fits both later rules, 17 % 5 = 2 and 17 % 7 = 3, and becomes two against two.
        if (revert.count(f.id)) {
            sideA = 1, sideB = 2;
        } else if (i % 5 == 2) {
            sideA = 2, sideB = 2;
        } else if (i % 7 == 3) {
            sideA = 2, sideB = 1;
        }
        f.a = pick(sideA, used);
        f.b = pick(sideB, used);
        // The title names only the leader of each side, the id before the first comma; a single id
        // has no comma and is read whole.
        auto first = [](const std::string& list) { return std::stoi(list.substr(0, list.find(','))); };
        f.name = FindWrestler(first(f.a))->name + " vs. " + FindWrestler(first(f.b))->name;
        f.text = "It all started with " + kWhy[i % kWhy.size()] + ".";
        f.requirements =
            sideA + sideB > 2 ? "Book both camps on opposite sides." : "Book them against each other.";
        f.bonuses = {0, 0, 0, 0, 0, 200 + 50 * int(i % 8)};
        f.cash = 900 + 100 * int(i % 8);
        feuds.push_back(f);
    }
    // A rematch version of the first feud.
    feuds[20].regVersion = feuds[0].id;
    // Position 20 is card 890. Both sides are copied from the first feud so that the rematch has
    // the same people; its own bonus and price stay.
    feuds[20].a = feuds[0].a;
    feuds[20].b = feuds[0].b;
    feuds[20].name = feuds[0].name + " II";
}

void BuildMerch() {
    const std::vector<std::string> kGoods = {"T-Shirt",  "Foam Finger", "Action Figure", "Poster",
                                             "Lunchbox", "Bandana",     "Trading Pin",   "Ball Cap",
                                             "Mug",      "Wristband"};
    // 30 tied to the biggest names, earned when a wrestler reaches every ceiling; 10 generic ones for sale.
    std::vector<int> stars;
    // Takes upper midcarders and above from the first block, leaving out second gimmicks and later
    // signings.
    for (const auto& w : wrestlers)
        if (w.id < 252 && w.character == w.id && w.status >= 3)
            stars.push_back(w.id);
    std::sort(stars.begin(), stars.end());
    for (int i = 0; i < 40; ++i) {
        FlavorOut f;
        f.id = 750 + i;
        f.cardClass = "Merchandise";
        if (i < 30) {
            // Spreads thirty picks evenly over the sorted stars: with 60 of them the index is i *
            // 60 / 30, so every second star is used and the last pick is 58. The list must not be
            // empty, and with fewer than thirty stars some would appear more than once.
            int w = stars[size_t(i) * stars.size() / 30];
            // Ties the card to its wrestler. These cards keep a price of zero because they are
            // earned, while the generic ones below cost 600 to 1000.
            f.maxOut = w;
            f.name = FindWrestler(w)->name + " " + kGoods[size_t(i % 10)];
            f.text = "Earned when " + FindWrestler(w)->name + " reaches the top of every ladder.";
            f.requirements = "Needs " + FindWrestler(w)->name + " on the show.";
            // The cash bonus goes from 150 to 325 for wrestler goods, against 75 to 150 for the
            // generic ones.
            f.bonuses = {0, 0, 0, 0, 0, 150 + 25 * (i % 8)};
        } else {
            f.name = "Federation " + kGoods[size_t(i % 10)];
            f.text = "Sold at every concession stand.";
            f.bonuses = {0, 0, 0, 0, 0, 75 + 25 * (i % 4)};
            f.cash = 600 + 100 * (i % 5);
        }
        merch.push_back(f);
    }
}

std::vector<Item> Items(const std::vector<FlavorOut>& fs) {
    std::vector<Item> out;
    for (const auto& f : fs)
        out.push_back(FlavorItem(f));
    return out;
}

// ---- achievements and tips -----------------------------------------------------------------------------

std::vector<Item> AchievementItems() {
    struct A {
        const char* name;
        const char* description;
        int goal;
        int reward;
    };
    const std::vector<A> as = {
        {"First Signing", "You bought your first wrestler in the shop.", 1, 500},
        {"Raising the Stakes", "You own two match cards.", 1, 500},
        {"Fresh Faces", "You refreshed the shop five times with tokens.", 5, 1500},
        {"Stacked Card", "You bought every bonus segment slot.", 12, 5000},
        {"Best Seller", "You bought every merchandise table expansion.", 4, 4000},
        {"Title Scene", "You pushed a wrestler past the upper midcard.", 1, 1000},
        {"Talent at the Top", "Three wrestlers pushed past the upper midcard.", 3, 2500},
        {"Starstruck", "Six wrestlers pushed past the upper midcard.", 6, 5000},
        {"Making Legends", "You pushed a wrestler to legendary status.", 1, 2500},
        {"All-Time Greats", "Three wrestlers pushed to legendary status.", 3, 7500},
        {"Dojo Graduate", "Five wrestlers promoted above their card.", 5, 1500},
        {"Power Plant", "Fifteen wrestlers promoted above their card.", 15, 4000},
        {"Performance Centre", "Thirty wrestlers promoted above their card.", 30, 8000},
        {"Rags to Riches", "You turned local talent into a legend.", 1, 10000},
        {"Shake-Up", "You bought a new gimmick.", 1, 1000},
        {"Total Makeover", "You bought five new gimmicks.", 5, 4000},
        {"Match Maker", "You own ten match cards.", 10, 2000},
        {"Match Collector", "You own twenty-five match cards.", 25, 6000},
        {"On the Mic", "You own ten mic spot cards.", 10, 2000},
        {"Mic Collector", "You own thirty mic spot cards.", 30, 6000},
        {"Roll the Tape", "You own ten skit cards.", 10, 2000},
        {"Skit Collector", "You own thirty skit cards.", 30, 6000},
        {"Dual Champion", "One wrestler held two titles at once.", 2, 3000},
        {"Triple Crown", "One wrestler held three titles at once.", 3, 6000},
        {"Fighting Champion", "Your world champion retained five times in a row.", 5, 3000},
        {"Iron Grip", "Your world champion retained twelve times in a row.", 12, 8000},
        {"Workhorse", "A wrestler worked every show of a year.", 1, 5000},
        {"Completionist", "You completed twenty years.", 20, 25000},
        {"Medic!", "Twenty-five wrestlers hurt over your career.", 25, 2000},
        {"Body Count", "Three injuries in a single show.", 3, 1500},
        {"Injury Prone", "One wrestler was injured five times.", 5, 1500},
        {"Master on the Mic", "A five-star mic spot.", 5, 3000},
        {"Unforgettable Skit", "A five-star skit.", 5, 3000},
        {"Match of the Century", "A five-star match.", 5, 5000},
        {"Booking 101", "Ten shows where every segment scored 21 or more.", 10, 4000},
        {"Super Card", "Three pay-per-views rated 37 or more.", 3, 6000},
        {"Cruise Control", "Six pay-per-views in a row rated 29 or more.", 6, 5000},
    };
    std::vector<Item> items;
    for (size_t i = 0; i < as.size(); ++i) {
        Item it("achievement");
        // The id is the position in the list, counted from 0. A new achievement belongs at the
        // end, since one put in between would renumber all that follow.
        it.Int("id", long(i))
            .Text("name", as[i].name)
            .Text("description", as[i].description)
            .Int("goal", as[i].goal)
            .Int("reward", as[i].reward);
        items.push_back(it);
    }
    return items;
}

const std::vector<std::string>& TipTexts() {
    // Adjacent pieces of text without a comma between them form one tip, so a comma lost at a line
    // end would join two tips into one.
    static const std::vector<std::string> tips = {
        "Every show needs a venue. Without one the show cannot start.",
        "Booking the same venue two shows running halves the gate. The training barn and the home gymnasium "
        "never count.",
        "The pay-per-view in the last week of each month doubles the gate, the sponsors and the "
        "commissioner's bonus.",
        "A wrestler whose style matches the match card gets its skill and push bonuses.",
        "Hardcore wrestlers get the extra bonuses of hardcore match cards.",
        "Good against bad sells tickets: exact opposites on the alignment scale earn three extra points.",
        "Two partners from a tag team card on the same side add the card's skill to the whole team.",
        "Faction members who share a side get a push bonus. Rival factions across the ring earn a feud "
        "bonus.",
        "The standard match card is the only one that can end in a disqualification.",
        "Tournament and elimination matches never end in a disqualification.",
        "Injured wrestlers sit out for several shows. The clinic can heal them early.",
        "Local talent never gets injured, but they start at the bottom of the card.",
        "Turn a local jobber into a legend and something special awaits.",
        "A wrestler only grows while used at the highest status he or she has reached.",
        "Promoting a wrestler raises every ceiling and the push by five.",
        "A wrestler may have several gimmicks. Only the gimmick in use can be booked.",
        "Wrestlers on loan to a rival federation cannot appear on your shows.",
        "Lending wrestlers to the rivals earns cash and sometimes better stats when they return.",
        "Managers add a push bonus to the wrestlers they focus on.",
        "A manager will refuse to stand next to the one wrestler on his block list.",
        "Sponsors pay out with every show they appear on.",
        "Merchandise tables add income to every show. Buy expansions for more slots.",
        "When a wrestler reaches every ceiling, his or her own merchandise becomes available.",
        "Mic spots test the microphone skills of the wrestlers. Skits test their popularity.",
        "Easy mic spots always pass. Hard ones pass about half the time unless a wrestler fits its styles.",
        "A mic spot or skit that fails loses points before the final rating.",
        "Attack skits always succeed and leave their victims injured.",
        "Some mic spots and skits can only be used in certain years. Check the card back.",
        "Each new year brings new cards: check your gifts after every December pay-per-view.",
        "A storyline can carry the winner of an early match into a title shot later in the month.",
        "Choose the pay-per-view programme at the start of the month: it sets the shows of all four weeks.",
        "Autofill books a whole show for a fee. The fee rises as the years go by.",
        "Bonus segments add one more segment to a weekly show. Buy them once and keep them.",
        "The shop refreshes twice a day. A token refreshes it at once.",
        "Rare cards appear in the shop once your collection has grown.",
        "Tokens buy legends. Spend them wisely.",
        "The rival federations book their own shows every week. Visit the activity screen for the news.",
        "The rivals hold their own championships and change them every month.",
        "A five-star segment needs a rating of 37 or more.",
        "The star rating of a show is the average of its segments.",
        "Year-end awards honour the best of your roster. Choose them in December.",
        "The statistics screens keep every title reign and every tournament winner.",
        "Cruiserweights weigh 205 pounds or less.",
        "Only women can compete for the ladies' title.",
        "Couples cards add a bonus when the pair share a side in a mixed tag match.",
        "The checklist shows every card in the game. Can you collect them all?",
        "Claim your achievements for cash rewards.",
        "Log in every day for the streak rewards.",
        "New game plus keeps your collection, cash and achievements, and starts over in 1980.",
        "Favourite lists make it quick to find your go-to wrestlers when booking.",
    };
    return tips;
}

// The tips file holds bare text items.
void WriteTips(const std::string& dir) {
    std::ofstream out(dir + "/nyk.xml", std::ios::binary);
    // The same frame as WriteFile, but each entry is a single element with text, which Item cannot
    // produce because it always nests its fields.
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data-set>\n";
    for (const auto& t : TipTexts())
        out << "  <SegmentText>" << Escape(t) << "</SegmentText>\n";
    out << "</data-set>\n";
    if (!out) {
        std::cerr << "cannot write " << dir << "/nyk.xml\n";
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The folder is the only argument. Files in it with the same names are overwritten.
    if (argc != 2) {
        std::cerr << "usage: ringside-catalogue-gen <output folder>\n";
        return 2;
    }
    std::string dir = argv[1];
    // The roster has to come first, as all but the sponsors look wrestlers up or draw from them.
    // The rest of the order counts too, because most builders share the one random sequence.
    BuildWrestlers();
    BuildFactions();
    BuildTeams();
    BuildSponsors();
    BuildEvents();
    BuildFeuds();
    BuildMerch();

    // Written only after BuildFactions has run, since that step fills in the faction field of the
    // cards.
    WriteFile(dir, "wrestlers.xml", WrestlerItems(true));
    WriteFile(dir, "females.xml", WrestlerItems(false));
    WriteFile(dir, "matches.xml", MatchItems());
    WriteFile(dir, "micspots.xml", MicSpotItems());
    WriteFile(dir, "skits.xml", SkitItems());
    // This call still draws town names, so moving it ahead of a builder would change that
    // builder's cards.
    WriteFile(dir, "venues.xml", VenueItems());
    WriteFile(dir, "teams.xml", Items(teams));
    WriteFile(dir, "couples.xml", Items(couples));
    WriteFile(dir, "sponsors.xml", Items(sponsors));
    WriteFile(dir, "events.xml", Items(events));
    WriteFile(dir, "feuds.xml", Items(feuds));
    WriteFile(dir, "merch.xml", Items(merch));
    WriteFile(dir, "factions.xml", FactionItems());
    WriteFile(dir, "achievements.xml", AchievementItems());
    WriteTips(dir);
    std::cout << "wrote " << wrestlers.size() << " wrestlers to " << dir << "\n";
    return 0;
}
