// Writes the month tables that hang together: the show templates of every month and programme, the
// storyline programmes that link their segments, and the programme names and icons.
// Run by hand, never by the build:  ringside-tables-gen data/tables

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

// Months are indexed from 0 throughout, so the numbers tested further down run one behind the
// calendar: month 9 is October.
const std::vector<std::string> kMonths = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};

// Pay-per-view names per month and programme.
const std::vector<std::vector<std::string>> kP4VNames = {
    {"New Year Knockout", "Cold Front Rumble", "Winter Crown Cup"},
    {"Heartbreak Hotel", "Sweetheart Slam", "Valentine Invitational"},
    {"March Mayhem", "Spring Thaw", "Lion's Bracket"},
    {"April Showdown", "Rainmaker", "Easter Open"},
    {"Maypole Massacre", "Double Trouble", "Memorial Cup"},
    {"Summer Sizzler", "Queens of the Ring", "Midsummer Classic"},
    {"Fireworks Fury", "Lightweight Lightning", "Independence Cup"},
    {"Scorcher", "Dog Days Brawl", "August Open"},
    {"Back to School Bash", "Harvest Moon", "Autumn Invitational"},
    {"Fright Night", "Bloodbath Boulevard", "Hallowed Ground Cup"},
    {"Thanksgiving Thunder", "Turkey Shoot", "November Grand Prix"},
    {"Yuletide Uproar", "Silver Bells Brawl", "Year End Cup"},
};

// Builds the fields shared by all segments. ordered_json keeps keys in insertion order, so the
// written files list id, type and filter in this order.
ordered_json Seg(int id, const std::string& type, const std::string& filter) {
    return ordered_json{{"id", id}, {"type", type}, {"filter", filter}};
}

// The title key of a segment holds a code such as WORLD or LADIES, unlike the title key of a show,
// which holds its display name.
ordered_json Title(int id, const std::string& type, const std::string& filter, const std::string& title) {
    ordered_json s = Seg(id, type, filter);
    s["title"] = title;
    return s;
}

ordered_json Tournament(int id, const std::string& stage) {
    ordered_json s = Seg(id, "MATCH", "WRESTLERS_MEN");
    s["tournament"] = stage;
    return s;
}

// The three weekly shows share one layout; week 1 and 2 swap in a ladies and a cruiserweight bout.
ordered_json Weekly(int month, int week) {
    ordered_json segs = ordered_json::array();
    std::string opener =
        week == 0 ? "WRESTLERS_OPENER" : (week == 1 ? "WRESTLERS_MIDCARDER" : "WRESTLERS_MEN");
    // Ids follow the position in the array from 0, while Storylines points at segments from 1.
    // Inserting or moving a segment here therefore changes which bout the links reach: the last
    // one, id 5, is segment 6 there.
    segs.push_back(Seg(0, "MATCH", opener));
    segs.push_back(Seg(1, "MIC_SPOT", "WRESTLERS_MEN"));
    segs.push_back(Seg(2, "TAG_MATCH", "WRESTLERS_MEN"));
    segs.push_back(Seg(3, "SKIT", "WRESTLERS_ALL"));
    // The feature bout is segment 5 for the links. Week 2 of the month (week == 1) is the ladies'
    // bout and week 3 the cruiserweight bout in all months, which the ladies' and cruiserweight
    // links rely on.
    std::string feature =
        week == 0 ? "WRESTLERS_MEN" : (week == 1 ? "WRESTLERS_LADIES" : "WRESTLERS_CRUISERWEIGHT");
    // Both month overrides touch only the first show, so they leave the linked feature bouts of
    // the later weeks alone. They use the same filters that Themed picks for October and
    // September.
    if (month == 9 && week == 0)
        feature = "WRESTLERS_HARDCORE";
    if (month == 8 && week == 0)
        feature = "WRESTLERS_SOFTCORE";
    segs.push_back(Seg(4, "MATCH", feature));
    segs.push_back(Seg(5, week == 2 ? "MATCH3" : "MATCH", "WRESTLERS_MEN"));
    return ordered_json{{"title", kMonths[size_t(month)] + " Weekly " + std::to_string(week + 1)},
                        {"segments", segs}};
}

// The themed segment of programme 1's pay-per-view, following the month's roster requirement.
ordered_json Themed(int month, int id) {
    // Months 3 and 10, April and November, have no case of their own and end in the default, a
    // men's tag match with the elimination flag set.
    switch (month) {
        case 0:
            return Seg(id, "BATTLE_ROYAL_20", "WRESTLERS_MEN");
        case 1:
            return Seg(id, "TAG_MATCH", "WRESTLERS_ALL");  // mixed tag for the couples
        case 4:
            return Seg(id, "TAG3_MATCH", "WRESTLERS_MEN");
        case 5:
            return Seg(id, "BATTLE_ROYAL_10", "WRESTLERS_LADIES");
        case 6:
            return Seg(id, "MATCH3", "WRESTLERS_CRUISERWEIGHT");
        case 8:
            return Seg(id, "MATCH", "WRESTLERS_SOFTCORE");
        case 9:
            return Seg(id, "MATCH", "WRESTLERS_HARDCORE");
        case 11:
            return Seg(id, "TAG_MATCH", "WRESTLERS_LADIES");
        case 2:
        case 7:
            return Seg(id, "TAG2_MATCH", "WRESTLERS_MEN");
        default: {
            ordered_json s = Seg(id, "TAG_MATCH", "WRESTLERS_MEN");
            s["elimination"] = true;
            return s;
        }
    }
}

// Programme 2 gets an eleven-segment tournament card; the other two share a seven-segment card
// that differs only in id 4. Storylines has these positions written into it: the world title bout
// is segment 10 on the first card and segment 7 on the second.
ordered_json PayPerView(int month, int programme) {
    ordered_json segs = ordered_json::array();
    if (programme == 2) {
        // The stages run A to D, then AB and CD, then FINAL, so a stage named after two others
        // comes after both of them.
        segs.push_back(Tournament(0, "A"));
        segs.push_back(Tournament(1, "B"));
        segs.push_back(Seg(2, "MIC_SPOT", "WRESTLERS_MEN"));
        segs.push_back(Tournament(3, "C"));
        segs.push_back(Tournament(4, "D"));
        segs.push_back(Title(5, "MATCH", "WRESTLERS_LADIES", "LADIES"));
        segs.push_back(Tournament(6, "AB"));
        segs.push_back(Tournament(7, "CD"));
        segs.push_back(Seg(8, "SKIT", "WRESTLERS_ALL"));
        segs.push_back(Title(9, "MATCH", "WRESTLERS_MEN", "WORLD"));
        segs.push_back(Tournament(10, "FINAL"));
    } else {
        segs.push_back(Title(0, "MATCH", "WRESTLERS_CRUISERWEIGHT", "CRUISERWEIGHT"));
        segs.push_back(Seg(1, "MIC_SPOT", "WRESTLERS_MEN"));
        segs.push_back(Title(2, "TAG_MATCH", "WRESTLERS_MEN", "TAG"));
        segs.push_back(Title(3, "MATCH", "WRESTLERS_LADIES", "LADIES"));
        segs.push_back(programme == 1 ? Themed(month, 4) : Seg(4, "SKIT", "WRESTLERS_ALL"));
        segs.push_back(Title(5, "MATCH", "WRESTLERS_MEN", "CONTINENTAL"));
        segs.push_back(Title(6, "MATCH", "WRESTLERS_MEN", "WORLD"));
    }
    // Neither index is checked: month must be 0 to 11 and programme 0 to 2, the ranges the loops
    // in Templates use.
    return ordered_json{{"title", kP4VNames[size_t(month)][size_t(programme)]}, {"segments", segs}};
}

ordered_json Templates() {
    ordered_json months = ordered_json::array();
    for (int m = 0; m < 12; ++m) {
        ordered_json programmes = ordered_json::array();
        for (int p = 0; p < 3; ++p) {
            ordered_json shows = ordered_json::array();
            // Weekly knows nothing of the programme, so the three programmes of a month hold the
            // same three weekly shows. Only the fourth show, the pay-per-view, sets them apart; it
            // is week 4 in the links.
            for (int w = 0; w < 3; ++w)
                shows.push_back(Weekly(m, w));
            shows.push_back(PayPerView(m, p));
            programmes.push_back({{"name", kP4VNames[size_t(m)][size_t(p)]}, {"shows", shows}});
        }
        months.push_back({{"month", kMonths[size_t(m)]}, {"programmes", programmes}});
    }
    return ordered_json{{"format", 1}, {"months", months}};
}

// One storyline link: source week/segment/index, target week/segment/slot (weeks and segments 1-based).
ordered_json Link(const std::string& text, const std::string& title, std::vector<int> from,
                  std::vector<int> where) {
    ordered_json l{{"description", text}, {"from", from}, {"where", where}};
    // Without a title the key is left out altogether, rather than written as empty text.
    if (!title.empty())
        l["title"] = title;
    return l;
}

// Weeks 1 to 3 in the links are the weekly shows and week 4 is the pay-per-view. Nothing here
// compares the numbers with Weekly or PayPerView, so a change to either layout has to be carried
// over by hand.
ordered_json Storylines() {
    ordered_json programmes = ordered_json::array();
    const std::vector<std::string> names = {"Road to the Gold", "Grudge Season", "Tournament Trail"};
    for (int p = 0; p < 3; ++p) {
        ordered_json months = ordered_json::array();
        for (int m = 0; m < 12; ++m) {
            // The first link starts from {0, 0, 0}. As weeks and segments count from 1, this names
            // no earlier bout, and only the WORLD title says who is meant.
            ordered_json links = ordered_json::array();
            // The champion shows up on the first weekly show in a non-title main event.
            links.push_back(Link("", "WORLD", {0, 0, 0}, {1, 6, 2}));
            // The mic spot of week 1 names the next challenger of week 2's main event.
            links.push_back(Link("Whoever grabs the microphone tonight gets a main event next week.", "",
                                 {1, 2, 1}, {2, 6, 4}));
            // The week 2 tag winners meet again in week 3.
            links.push_back(Link("The winners earn a rematch next week.", "", {2, 3, 0}, {3, 3, 6}));
            // The tournament card has no continental, cruiserweight or tag title bout, so
            // programme 2 gets two links here against five for the others, aimed at other segment
            // numbers.
            if (p == 2) {
                // Week 2, segment 6 is id 5 of that weekly show; week 4, segment 10 is id 9 of the
                // tournament card, its WORLD title bout.
                links.push_back(Link("The winner of tonight's main event challenges for the world title.",
                                     "WORLD", {2, 6, 0}, {4, 10, 4}));
                links.push_back(Link("Win tonight and earn a shot at the ladies' title.", "LADIES", {2, 5, 0},
                                     {4, 6, 4}));
            } else {
                // The same source bout as in programme 2 leads elsewhere here: week 4, segment 6
                // is id 5 of the seven-segment card, the CONTINENTAL bout.
                links.push_back(
                    Link("The winner of tonight's main event challenges for the continental title.",
                         "CONTINENTAL", {2, 6, 0}, {4, 6, 4}));
                links.push_back(Link("Win tonight and earn a shot at the ladies' title.", "LADIES", {2, 5, 0},
                                     {4, 4, 4}));
                // Week 3, segment 5 is the cruiserweight feature, and week 4, segment 1 is the
                // CRUISERWEIGHT title bout that opens the card.
                links.push_back(Link("Win tonight and face the cruiserweight champion.", "CRUISERWEIGHT",
                                     {3, 5, 0}, {4, 1, 4}));
                // This continues the rematch link above: week 2's tag winners enter week 3,
                // segment 3, and the winners of that bout go on to the TAG title bout, id 2 of the
                // card.
                links.push_back(Link("The team that wins tonight gets the tag team champions.", "TAG",
                                     {3, 3, 0}, {4, 3, 6}));
                links.push_back(Link("Speak up tonight and face the world champion at the pay-per-view.",
                                     "WORLD", {1, 2, 1}, {4, 7, 4}));
            }
            months.push_back({{"month", kMonths[size_t(m)]},
                              {"name", names[size_t(p)] + ": " + kMonths[size_t(m)]},
                              {"links", links}});
        }
        programmes.push_back({{"name", names[size_t(p)]}, {"months", months}});
    }
    return ordered_json{{"format", 1}, {"programmes", programmes}};
}

ordered_json ShowNames() {
    ordered_json months = ordered_json::array();
    for (int m = 0; m < 12; ++m) {
        ordered_json programmes = ordered_json::array();
        for (int p = 0; p < 3; ++p) {
            // The stem uses indexes from 0: January's third programme gives the icon p4v_0_2 and
            // the sound p4v_0_2_name. Reordering the name table therefore also changes which icon
            // and sound a name goes with.
            std::string stem = "p4v_" + std::to_string(m) + "_" + std::to_string(p);
            programmes.push_back(
                {{"name", kP4VNames[size_t(m)][size_t(p)]}, {"icon", stem}, {"sound", stem + "_name"}});
        }
        months.push_back({{"month", kMonths[size_t(m)]}, {"programmes", programmes}});
    }
    return ordered_json{{"format", 1}, {"months", months}};
}

// Binary mode keeps line ends as a single newline on Windows too. A file that can't be opened
// leaves the stream failed, the output then does nothing, and the test afterwards catches it and
// ends the program.
void Write(const std::string& path, const ordered_json& j) {
    std::ofstream out(path, std::ios::binary);
    out << j.dump(2) << "\n";
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ringside-tables-gen <tables folder>\n";
        return 2;
    }
    std::string dir = argv[1];
    // The files are written one after another, and Write exits on failure, so a failure in the
    // second leaves the first already replaced and the third untouched.
    Write(dir + "/show_templates.json", Templates());
    Write(dir + "/storylines.json", Storylines());
    Write(dir + "/show_names.json", ShowNames());
    return 0;
}
