/*
 * Collects the card ids that fixed rules refer to, each with the kind of card it must be and the
 * reasons it is needed. BuildRequired walks the short id lists below and some single ids, merges
 * repeats into one entry per id, and RequiredIds keeps the result. No catalogue is read here, so
 * comparing real cards with the list is left to callers.
 */
#include "model/content/RequiredIds.h"

#include <algorithm>
#include <map>

namespace model::content {

namespace {

std::vector<RequiredId> BuildRequired() {
    std::map<int32_t, RequiredId> byId;
    // The first mention of an id stores its kind and reason; later ones can narrow the kind and
    // extend the reason, so call order sets the order of the reason text. If two different
    // narrower kinds met on one id the later would stay, but no id below has that.
    auto need = [&](int32_t id, RequiredKind kind, const std::string& why) {
        auto it = byId.find(id);
        if (it == byId.end()) {
            byId.emplace(id, RequiredId{id, kind, why});
            return;
        }
        // A narrower kind wins over the plain wrestler; reasons accumulate.
        if (kind != RequiredKind::Wrestler)
            it->second.kind = kind;
        // Id 130 comes first as a FemaleWrestler champion, then as a plain Wrestler gift: it stays
        // FemaleWrestler with the reason "default LADIES champion; tutorial first-card gift".
        it->second.why += "; " + why;
    };

    need(kPlainMatch, RequiredKind::Match, "plain match card, pre-set in slot 0, the only disqualification");
    need(kRivalMatch, RequiredKind::Match, "the rivals' usual match card");
    need(kFirstShopWrestler, RequiredKind::Wrestler, "first shop and tutorial wrestler");
    for (int32_t id : ReleasedShopWrestlers())
        need(id, RequiredKind::Wrestler, "shop wrestler released by 252");
    for (int32_t id : YearUnlockIds())
        need(id, RequiredKind::Wrestler, "year-unlock card");
    need(271, RequiredKind::Venue, "venue exempt from the repeated-venue rule");
    need(273, RequiredKind::Venue, "venue exempt from the repeated-venue rule");
    need(272, RequiredKind::Venue, "tutorial first-card gift");
    for (const auto& s : AttackSkits())
        need(s.id, RequiredKind::Skit, "attack skit");
    need(289, RequiredKind::Skit, "tutorial skit with the spotlight");
    need(290, RequiredKind::Skit, "skit played back as a mic-spot loop");
    need(297, RequiredKind::MicSpot, "tutorial mic spot");
    need(298, RequiredKind::MicSpot, "tutorial mic spot");
    need(251, RequiredKind::Manager, "tutorial manager gift");
    need(kWorldChampion, RequiredKind::MaleWrestler, "default WORLD champion");
    need(kContinentalChampion, RequiredKind::MaleWrestler, "default CONTINENTAL champion");
    need(kCruiserChampion, RequiredKind::MaleWrestler, "default CRUISERWEIGHT champion");
    need(kLadiesChampion, RequiredKind::FemaleWrestler, "default LADIES champion");
    need(kTagChampion1, RequiredKind::MaleWrestler, "default TAG champion");
    need(kTagChampion2, RequiredKind::MaleWrestler, "default TAG champion");
    need(22, RequiredKind::Wrestler, "shown alone by the tutorial's card select");
    need(32, RequiredKind::Wrestler, "picture mirrored on the wrestler back");
    for (int32_t id : TutorialFirstCards()) {
        // These are a match and three venues already entered above. Any further gift that is not a
        // wrestler needs the same exemption, or it would be listed as one.
        if (id == kPlainMatch || id == 271 || id == 272 || id == 273)
            continue;
        need(id, RequiredKind::Wrestler, "tutorial first-card gift");
    }
    for (int32_t id : RivalMicSpots())
        need(id, RequiredKind::MicSpot, "fixed mic spot of rival shows");
    for (int32_t id : RivalSkits())
        need(id, RequiredKind::Skit, "fixed skit of rival shows");
    for (int32_t id : RevertFeuds())
        need(id, RequiredKind::Feud, "feud matched in reverse in a handicap match");

    std::vector<RequiredId> out;
    for (auto& [id, r] : byId)
        out.push_back(r);
    return out;
}

}  // namespace

const std::vector<RequiredId>& RequiredIds() {
    // Built once, on the first call. The lists it draws on are also made on demand, so static
    // initialisation order does not matter.
    static const std::vector<RequiredId> ids = BuildRequired();
    return ids;
}

const std::vector<AttackSkitShape>& AttackSkits() {
    // The two counts are not a lower and an upper bound: 293 has 2 and then 1.
    static const std::vector<AttackSkitShape> skits = {
        {292, 1, 1}, {293, 2, 1}, {294, 2, 2}, {295, 3, 2}, {296, 3, 3}};
    return skits;
}

std::vector<int32_t> YearUnlockIds() {
    std::vector<int32_t> ids;
    // Both series advance together, so cards of the same year stay adjacent: 252, 274, 253, 275
    // and so on to 260, 282, after which 261 to 270 follow alone.
    for (int32_t k = 0; k <= 18; ++k) {
        ids.push_back(252 + k);
        if (k <= 8)
            ids.push_back(274 + k);
    }
    return ids;
}

// Must stay in step with the two series in YearUnlockIds. Id 261 gives 1981 + 9 = 1990, while 271
// to 273 fall between the ranges and give 0.
int32_t YearUnlockYear(int32_t id) {
    if (id >= 252 && id <= 270)
        return 1981 + (id - 252);
    if (id >= 274 && id <= 282)
        return 1981 + (id - 274);
    return 0;
}

const std::vector<int32_t>& TutorialFirstCards() {
    static const std::vector<int32_t> ids = {2,    22,   8,    27,   46,   49,  6,   21,  12,  226,
                                             47,   48,   30,   43,   58,   135, 128, 130, 121, 9989,
                                             9990, 9991, 9992, 9993, 9994, 271, 272, 273, 11};
    return ids;
}

const std::vector<int32_t>& ReleasedShopWrestlers() {
    static const std::vector<int32_t> ids = {13, 24, 33, 140};
    return ids;
}

const std::vector<int32_t>& RivalMicSpots() {
    static const std::vector<int32_t> ids = {332, 336, 337, 338, 339, 340};
    return ids;
}

const std::vector<int32_t>& RivalSkits() {
    static const std::vector<int32_t> ids = {341, 342, 343, 346, 347, 348, 859, 861};
    return ids;
}

const std::vector<int32_t>& RevertFeuds() {
    static const std::vector<int32_t> ids = {886, 1174};
    return ids;
}

const char* KindName(RequiredKind kind) {
    switch (kind) {
        case RequiredKind::Wrestler:
            return "wrestler";
        case RequiredKind::MaleWrestler:
            return "male wrestler";
        case RequiredKind::FemaleWrestler:
            return "female wrestler";
        case RequiredKind::Match:
            return "match";
        case RequiredKind::MicSpot:
            return "mic spot";
        case RequiredKind::Skit:
            return "skit";
        case RequiredKind::Venue:
            return "venue";
        case RequiredKind::Manager:
            return "manager";
        case RequiredKind::Feud:
            return "feud";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; without a default
    // label, compilers can warn about an unhandled kind.
    return "?";
}

}  // namespace model::content
