// bench-libs: ringside_model
// Reading a catalogue of 5,000 cards from its XML texts, beside pugixml's bare parse of the same
// texts. The readers should cost at most twice the bare parse.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include <pugixml.hpp>

#include "model/catalogue/DataLoader.h"

namespace {

using Files = std::map<std::string, std::string>;

// Every base stays under the fixed maximum beside it: skill runs 20 to 49 under 60, mic 15 to 39
// under 55, pop 10 to 49 under 70. Id 2001 gives skill 41, mic 16, pop 11 and push 1.
std::string Stats(int i) {
    return "<Stats><SkillBase>" + std::to_string(20 + i % 30) + "</SkillBase><MicBase>" +
           std::to_string(15 + i % 25) + "</MicBase><PopBase>" + std::to_string(10 + i % 40) +
           "</PopBase><Push>" + std::to_string(i % 20) +
           "</Push><SkillMax>60</SkillMax><MicMax>55</MicMax><PopMax>70</PopMax></Stats>";
}

// The values depend on the id alone, so every run reads the same text. The moduli 7, 6 and 8 equal
// the lengths of the three tables and keep the indexes in range; change a table and its modulus
// together. Id 2001 gives Pure_Evil, Upper_Midcard and Specimen, and the trio repeats only after
// 168 ids.
std::string Wrestler(int id) {
    static const char* kAligns[] = {"Pure_Good", "Heroic",     "Honorable", "Tweener",
                                    "Dirty",     "Despicable", "Pure_Evil"};
    static const char* kStatuses[] = {"Jobber",        "Opener",       "Midcard",
                                      "Upper_Midcard", "Main_Eventer", "Legendary"};
    static const char* kTypes[] = {"Rassler", "Specimen", "Loner",    "Hulk",
                                   "Athlete", "Showman",  "Bigmouth", "Flyer"};
    return "<card><Card>" + std::to_string(id) + "</Card><Name>Wrestler " + std::to_string(id) +
           "</Name><CashCost>2500</CashCost><TokenCost>3</TokenCost><FlavorText>Tough as nails, card " +
           std::to_string(id) + ".</FlavorText><CNumber>" + std::to_string(1000 + id) +
           "</CNumber><Allignment>" + kAligns[id % 7] + "</Allignment><Status>" + kStatuses[id % 6] +
           "</Status><Rarity>Common</Rarity><Tab>" + "SUPERSTAR</Tab><Type>" + kTypes[id % 8] + "</Type>" +
           Stats(id) + "<Height>6'1\"</Height><Weight>" + std::to_string(180 + id % 120) +
           "</Weight><Home>Somewhere, USA</Home><Finisher>Big Drop</Finisher><VictoryLine>Another "
           "one!</VictoryLine>"
           "<Hardcore>" +
           (id % 5 == 0 ? "true" : "false") + "</Hardcore><Faction>" + std::to_string(1 + id % 4) +
           "</Faction><Bio>A long career in the territories before the big time.</Bio></card>\n";
}

// The element name goes into both the opening and the closing tag, so one helper serves each kind
// of bonus block. Skill, match and cash cycle at 5, 7 and 9: i = 12 gives skill 2, match 5 and
// cash 300.
std::string Bonuses(const char* element, int i) {
    return std::string("<") + element + "><Skill>" + std::to_string(i % 5) +
           "</Skill><Mic>1</Mic><Pop>2</Pop>" + "<Push>0</Push><Match>" + std::to_string(i % 7) +
           "</Match><Cash>" + std::to_string(100 * (i % 9)) + "</Cash></" + element + ">";
}

// Four of the card files share this shape. The second bonus block is built from id + 1, so its
// numbers differ from the first; the unlock and focus lists put several ids in one comma-separated
// text and are the same on every card.
std::string Flavor(int id) {
    return "<card><Card>" + std::to_string(id) + "</Card><Name>Flavor " + std::to_string(id) +
           "</Name><CashCost>900</CashCost><FlavorText>Backstage "
           "business.</FlavorText><CardClass>X</CardClass>"
           "<Requirements>Two wrestlers</Requirements>" +
           Bonuses("Bonuses", id) + Bonuses("WrestlerBonuses", id + 1) +
           "<UnlockRequirements><CardA>10,11</CardA><CardB>12</CardB><MaxOut>2</MaxOut></UnlockRequirements>"
           "<Alignment>All</Alignment><ManagerFocus>10,11,12</ManagerFocus><RegVersion>0</RegVersion>"
           "<BlockManager>0</BlockManager></card>\n";
}

std::string Match(int id) {
    return "<card><Card>" + std::to_string(id) + "</Card><Name>Match " + std::to_string(id) +
           "</Name><CashCost>500</CashCost><CostToPlay>150</CostToPlay><WrestlerType>Hulk</WrestlerType>" +
           Bonuses("Bonuses", id) + Bonuses("Hardcore", id) +
           "<InjuryChance>0.05</InjuryChance><ResultsLine>pins</ResultsLine><FemaleResultsLine>pins</"
           "FemaleResultsLine>"
           "</card>\n";
}

// A skit has a decade for its year and names a WrestlerType, while a mic spot has a single year
// and a TypesBonus block. The rest is the same for both.
std::string Spot(int id, bool skit) {
    return "<card><Card>" + std::to_string(id) + "</Card><Name>Segment " + std::to_string(id) +
           "</Name><Year>" + (skit ? "1980s" : "1985") +
           "</Year><Limit>1</Limit><WrestlerMin>1</WrestlerMin><WrestlerMax>3</WrestlerMax>" +
           (skit ? "<WrestlerType>Loner</WrestlerType>" : "") +
           "<PassCheck>MEDIUM</PassCheck><SyncEffect>x</SyncEffect>" +
           (skit ? ""
                 : "<TypesBonus><TypeBonusA>Bigmouth</TypeBonusA><TypeBonusB>Showman</TypeBonusB><MaxOut>5</"
                   "MaxOut>"
                   "</TypesBonus>") +
           "<Results><Pass>It works.</Pass><Fail>It "
           "flops.</Fail></Results><FirstActiveYear>1980</FirstActiveYear>"
           "<FinalActiveYear>1999</FinalActiveYear><CostToPlay>50</CostToPlay><Block>NONE</Block></card>\n";
}

std::string Venue(int id) {
    return "<card><Card>" + std::to_string(id) + "</Card><Name>Arena " + std::to_string(id) +
           "</Name><Year>1980</Year><CostToPlay>1000</CostToPlay><Capacity>8000</Capacity><VenueLimit>REG</"
           "VenueLimit>"
           "</card>\n";
}

// Ids run on from next; count items of one file.
template <class Item>
std::string DataSet(int& next, int count, Item item) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data-set>\n";
    for (int i = 0; i < count; ++i)
        text += item(next++);
    return text + "</data-set>\n";
}

// 5,000 cards over the card files, plus tips, achievements and factions.
const Files& Catalogue() {
    // Built once, at the first call, and kept until the process ends. Both benchmarks ask for it
    // before their loops, so the building isn't timed.
    static const Files files = [] {
        Files f;
        // One counter for all ten card files keeps their ids apart: teams take 1 to 400, couples
        // 401 to 500, and so on to wrestlers from 2001 and females from 4501 to 5000. Inserting a
        // file or changing a count shifts the later ids and the total that BM_LoadCatalogue
        // checks.
        int next = 1;
        f["teams.xml"] = DataSet(next, 400, Flavor);
        f["couples.xml"] = DataSet(next, 100, Flavor);
        f["sponsors.xml"] = DataSet(next, 200, Flavor);
        f["events.xml"] = DataSet(next, 300, Flavor);
        f["matches.xml"] = DataSet(next, 300, Match);
        f["micspots.xml"] = DataSet(next, 300, [](int id) { return Spot(id, false); });
        f["skits.xml"] = DataSet(next, 300, [](int id) { return Spot(id, true); });
        f["venues.xml"] = DataSet(next, 100, Venue);
        f["wrestlers.xml"] = DataSet(next, 2500, Wrestler);
        f["females.xml"] = DataSet(next, 500, Wrestler);
        std::string tips = "<data-set>";
        for (int i = 0; i < 50; ++i)
            tips += "<SegmentText>Tip number " + std::to_string(i) + ".</SegmentText>";
        f["nyk.xml"] = tips + "</data-set>";
        std::string achievements = "<data-set>";
        for (int i = 0; i < 37; ++i) {
            achievements +=
                "<achievement><id>" + std::to_string(i) + "</id><name>A" + std::to_string(i) +
                "</name><description>Do it.</description><goal>5</goal><reward>1000</reward></achievement>";
        }
        f["achievements.xml"] = achievements + "</data-set>";
        // Faction ids start at 1 on their own and do not draw on next, so 1 to 12 also occur as
        // card ids in teams.xml. Wrestlers refer to 1 to 4.
        std::string factions = "<data-set>";
        for (int i = 1; i <= 12; ++i) {
            factions += "<card><Card>" + std::to_string(i) + "</Card><Name>F" + std::to_string(i) +
                        "</Name><Bonus>5</Bonus><Feud>1</Feud><Text>Crew.</Text></card>";
        }
        f["factions.xml"] = factions + "</data-set>";
        return f;
    }();
    return files;
}

// Counts the texts only, not the file names. Both benchmarks multiply this by their iterations, so
// their throughputs rest on the same bytes and can be compared.
int64_t TotalBytes() {
    int64_t bytes = 0;
    for (const auto& [name, text] : Catalogue())
        bytes += static_cast<int64_t>(text.size());
    return bytes;
}

// pugixml's parse of every file, nothing else.
void BM_BareParse(benchmark::State& state) {
    const Files& files = Catalogue();
    for (auto _ : state) {
        for (const auto& [name, text] : files) {
            pugi::xml_document doc;
            // load_buffer parses its own copy and leaves the cached text as it was, which lets
            // every iteration read the same input; the copying is timed too.
            pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
            benchmark::DoNotOptimize(result.status);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

// The whole catalogue read: parse, strict values, fill-ins, dictionaries and merges.
void BM_LoadCatalogue(benchmark::State& state) {
    const Files& files = Catalogue();
    for (auto _ : state) {
        // A new loader each time, so no iteration meets cards left by the one before; its
        // construction and destruction are timed as well.
        model::DataLoader loader;
        loader.LoadCatalogue(files);
        // Guards the figure, since a load that dropped cards could look fast. The 5,000 is the sum
        // of the ten DataSet counts in Catalogue and must change with them.
        if (loader.CardsCount() != 5000)
            state.SkipWithError("wrong card count");
        benchmark::DoNotOptimize(loader.wrestlers.Size());
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
