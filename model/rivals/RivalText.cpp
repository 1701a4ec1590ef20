/*
 * Holds the fixed headlines and bodies of the rivals' mic-spot and skit news, the injury names,
 * and two helpers that put names into a sentence. A body keeps its {0} and {1} placeholders until
 * FormatNews fills them, while ManagerSentence joins its parts directly.
 */
#include "model/rivals/RivalText.h"

namespace model::rivals {

const std::array<const char*, 6> kMicHeaders = {"UNBELIEVABLE!", "OUTRAGEOUS!", "WILD STUFF!",
                                                "TOUGH TALK!",   "AMAZING!",    "IMPRESSIVE!"};
const std::array<const char*, 6> kMicBodies = {
    "{0} was quite the spectacle in front of the {1} crowd!",
    "{0} trashed talked the entire {1} roster!",
    "{0} put the rest of the {1} on notice! ",
    "{0} cut an incredible promo on everyone in {1}!",
    "{0} put out an open challenge to the {1} roster!",
    "{0} had an awesome appearance on the {1} flagship interview show!",
};
const std::array<const char*, 6> kSkitHeaders = {"SURGING POPULARITY!", "HOLY MOLY!",    "HOT MERCH!",
                                                 "REDEMPTION!",         "#1 CONTENDER!", "SHOCKING TURN!"};
// Each body belongs to the header at the same position, as the wording shows: position 2 pairs
// "HOT MERCH!" with the merchandise sentence. Reordering one array means reordering the other.
const std::array<const char*, 6> kSkitBodies = {
    "{1} fans are really loving {0}! ",
    "{0} is making headlines in {1}! ",
    "{0} merchandise is selling like crazy in {1}! ",
    "{0} has turned from Bad to Good! {1} fans are ecstatic!",
    "{0} has been named the #1 contender in {1}!",
    "{0} has gone from Good to Bad! {1} fans are livid!",
};
const std::array<const char*, 17> kInjuries = {
    "",           "busted jaw",  "busted leg",  "busted ankle",     "busted neck",  "busted knee",
    "busted head", "busted shoulder", "busted arm", "busted rib", "busted back", "busted foot",
    "busted hand", "busted nose", "busted cheekbone", "busted elbow", "busted wrist",
};

std::string ManagerSentence(const std::string& manager, const std::string& wrestler, bool hired) {
    return hired ? manager + " has been hired to manage " + wrestler + "!"
                 : wrestler + " is now being managed by " + manager + "!";
}

// Builds the text in one pass over the body and does not rescan what it inserts, so a name that
// itself contains {1} comes out as written.
std::string FormatNews(const std::string& body, const std::string& wrestler, const std::string& acronym) {
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body.compare(i, 3, "{0}") == 0) {
            out += wrestler;
            // The loop's own step covers the third character of the placeholder.
            i += 2;
        } else if (body.compare(i, 3, "{1}") == 0) {
            out += acronym;
            i += 2;
        } else {
            out += body[i];
        }
    }
    return out;
}

}  // namespace model::rivals
