#include "shell/net/SaveStrings.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "model/cards/CardFilter.h"
#include "model/cards/FlavorBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/codec/Helper.h"
#include "model/codec/StringZipExtensions.h"
#include "model/player/PlayerController.h"
#include "model/show/Segment.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"

namespace shell {

using nlohmann::json;

namespace {

// Largest enum values a record may carry.
constexpr int32_t kMaxSegmentType = 8;
constexpr int32_t kMaxTitleType = 5;
constexpr int32_t kMaxTournament = 6;
constexpr int32_t kMaxAlign = 6;
constexpr int32_t kMaxStatus = 6;

json SegmentRecord(const model::Segment& g) {
    json s = json::object();
    s["iTM"] = g.isTitleMatch;
    s["tT"] = static_cast<int32_t>(g.titleMatchType);
    s["c"] = g.cardIDs;
    s["sTp"] = static_cast<int32_t>(g.segmentType);
    s["sFi"] = static_cast<int32_t>(g.segmentFilter);
    s["iT"] = g.isTournamentMatch;
    s["iE"] = g.isEliminationMatch;
    s["sTm"] = static_cast<int32_t>(g.segmentTournament);
    s["sT"] = g.segmentTitle;
    s["t1"] = g.team1IDs;
    s["t2"] = g.team2IDs;
    s["t3"] = g.team3IDs;
    s["w"] = g.winnerIDs;
    s["sR"] = g.segmentRating;
    s["sP"] = g.segmentPassed;
    s["t1s"] = g.team1SkillChange;
    s["t2s"] = g.team2SkillChange;
    s["t3s"] = g.team3SkillChange;
    s["t1i"] = g.team1Injured;
    s["t2i"] = g.team2Injured;
    s["t3i"] = g.team3Injured;
    s["sF"] = g.segmentFinished;
    s["dq"] = g.DisQualify;
    return s;
}

json ShowRecord(const model::Show& show) {
    json r = json::object();
    r["sN"] = "";
    r["dT"] = show.displayTitle;
    r["p4v"] = show.isP4V;
    r["id"] = show.id;
    r["vCard"] = show.venueCard;
    r["sR"] = show.showResults;
    r["sF"] = show.showFinished;
    r["sA"] = json{{"attendanceModifier", show.showAttendance.attendanceModifier},
                   {"attandanceString", show.showAttendance.attandanceString},
                   {"cashEarnedGross", show.showAttendance.cashEarnedGross},
                   {"venueCost", show.showAttendance.venueCost}};
    r["sE"] = show.showEarnings;
    r["tD"] = show.totalDraw;
    r["tC"] = show.ticketCost;
    r["vC"] = show.venueCost;
    r["sC"] = show.sponsorCost;
    r["mC"] = show.matchesCost;
    r["cC"] = show.commishCost;
    r["shR"] = show.showRating;
    r["aS"] = false;
    json segments = json::array();
    for (const auto& g : show.segments)
        segments.push_back(g ? SegmentRecord(*g) : json(nullptr));
    r["s"] = std::move(segments);
    return r;
}

// Strict readers of one member: a missing member keeps the value, a mistyped one fails.
struct Reader {
    const json& o;
    bool ok = true;

    void Flag(const char* k, bool& out) {
        auto it = o.find(k);
        if (it == o.end())
            return;
        if (!it->is_boolean())
            ok = false;
        else
            out = it->get<bool>();
    }
    void Int(const char* k, int32_t& out, int32_t lo = INT32_MIN, int32_t hi = INT32_MAX) {
        auto it = o.find(k);
        if (it == o.end())
            return;
        if (!it->is_number_integer()) {
            ok = false;
            return;
        }
        int64_t v = it->get<int64_t>();
        if (v < lo || v > hi)
            ok = false;
        else
            out = static_cast<int32_t>(v);
    }
    void Float(const char* k, float& out) {
        auto it = o.find(k);
        if (it == o.end())
            return;
        if (!it->is_number())
            ok = false;
        else
            out = it->get<float>();
    }
    void Text(const char* k, std::string& out) {
        auto it = o.find(k);
        if (it == o.end())
            return;
        if (!it->is_string())
            ok = false;
        else
            out = it->get<std::string>();
    }
    void Ints(const char* k, std::vector<int32_t>& out) {
        auto it = o.find(k);
        if (it == o.end() || it->is_null())
            return;
        if (!it->is_array() || it->size() > 1000) {
            ok = false;
            return;
        }
        out.clear();
        for (const auto& e : *it) {
            if (!e.is_number_integer() || e.get<int64_t>() < INT32_MIN || e.get<int64_t>() > INT32_MAX) {
                ok = false;
                return;
            }
            out.push_back(static_cast<int32_t>(e.get<int64_t>()));
        }
    }
    void Flags(const char* k, std::vector<bool>& out) {
        auto it = o.find(k);
        if (it == o.end() || it->is_null())
            return;
        if (!it->is_array() || it->size() > 1000) {
            ok = false;
            return;
        }
        out.clear();
        for (const auto& e : *it) {
            if (!e.is_boolean()) {
                ok = false;
                return;
            }
            out.push_back(e.get<bool>());
        }
    }
};

std::shared_ptr<model::Segment> ReadSegment(const json& o) {
    if (!o.is_object())
        return nullptr;
    auto g = std::make_shared<model::Segment>();
    Reader r{o};
    int32_t tT = 0, sTp = 0, sFi = 0, sTm = 0;
    r.Flag("iTM", g->isTitleMatch);
    r.Int("tT", tT, 0, kMaxTitleType);
    r.Ints("c", g->cardIDs);
    r.Int("sTp", sTp, 0, kMaxSegmentType);
    r.Int("sFi", sFi, 0, model::kCardFilterCount - 1);
    r.Flag("iT", g->isTournamentMatch);
    r.Flag("iE", g->isEliminationMatch);
    r.Int("sTm", sTm, 0, kMaxTournament);
    r.Text("sT", g->segmentTitle);
    r.Ints("t1", g->team1IDs);
    r.Ints("t2", g->team2IDs);
    r.Ints("t3", g->team3IDs);
    r.Ints("w", g->winnerIDs);
    r.Float("sR", g->segmentRating);
    r.Flag("sP", g->segmentPassed);
    r.Ints("t1s", g->team1SkillChange);
    r.Ints("t2s", g->team2SkillChange);
    r.Ints("t3s", g->team3SkillChange);
    r.Flags("t1i", g->team1Injured);
    r.Flags("t2i", g->team2Injured);
    r.Flags("t3i", g->team3Injured);
    r.Flag("sF", g->segmentFinished);
    r.Int("dq", g->DisQualify);
    if (!r.ok)
        return nullptr;
    g->titleMatchType = static_cast<model::Segment::TitleMatchType>(tT);
    g->segmentType = static_cast<model::Segment::SegmentType>(sTp);
    g->segmentFilter = static_cast<model::CardFilter>(sFi);
    g->segmentTournament = static_cast<model::Segment::Tournament>(sTm);
    return g;
}

}  // namespace

std::string SaveStrings::Cards(const model::PlayerController& pc) {
    std::string out;
    for (const auto& card : pc.OwnedCards()) {
        if (!card)
            continue;
        if (!out.empty())
            out += ',';
        out += card->stringID;
    }
    return out;
}

std::string SaveStrings::Stats(const model::PlayerController& pc) {
    std::string out;
    for (const auto& w : pc.GetWrestlers()) {
        if (!out.empty())
            out += ',';
        out += w->stringID;
        for (int32_t v :
             {w->currentStats.SkillBase, w->currentStats.MicBase, w->currentStats.PopBase,
              w->currentStats.Push, w->injureDuration, static_cast<int32_t>(w->currentCharacterAllignment),
              static_cast<int32_t>(w->currentCharacterStatus), static_cast<int32_t>(w->maxCharacterStatus),
              w->injureCount, w->injureType})
            out += ' ' + std::to_string(v);
    }
    return out;
}

std::string SaveStrings::ShowsOf(const std::vector<std::shared_ptr<model::Show>>& shows) {
    json list = json::array();
    for (const auto& show : shows)
        list.push_back(show ? ShowRecord(*show) : json(nullptr));
    json wrapper = {{"Items", std::move(list)}};
    return model::StringZipExtensions::Compress(wrapper.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::string SaveStrings::Shows(const model::PlayerController& pc) {
    return ShowsOf(pc.MyShows);
}

std::string SaveStrings::Calendar(const model::PlayerController& pc) {
    return model::StringZipExtensions::Compress(model::Helper::ToJson(pc.Calendar().years));
}

std::vector<std::string> SaveStrings::FocusKeys(const model::PlayerController& pc,
                                                model::KeyValueStore& store) {
    std::vector<std::string> keys;
    for (const auto& manager : pc.GetManagers()) {
        if (!manager || manager->cardType != model::CardType::EVENT)
            continue;
        for (const auto& piece : Split(manager->managerFocus)) {
            std::string key = "Focus_" + std::to_string(manager->id) + "_" + piece;
            if (store.GetBool(key, false))
                keys.push_back(key);
        }
    }
    return keys;
}

std::vector<std::string> SaveStrings::Split(const std::string& text, char separator) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            items.push_back(text.substr(start));
            return items;
        }
        items.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int32_t> SaveStrings::ParseInt(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<std::vector<int32_t>> SaveStrings::ParseCards(const std::string& text) {
    std::vector<int32_t> ids;
    for (const auto& item : Split(text)) {
        if (item.empty())
            continue;
        auto id = ParseInt(item);
        if (!id)
            return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

std::optional<std::vector<SaveStrings::WrestlerStats>> SaveStrings::ParseStats(const std::string& text) {
    std::vector<WrestlerStats> out;
    for (const auto& item : Split(text)) {
        if (item.empty())
            continue;
        auto words = Split(item, ' ');
        if (words.size() != 11 || words[0].empty())
            return std::nullopt;
        int32_t v[10];
        for (int i = 0; i < 10; ++i) {
            auto n = ParseInt(words[i + 1]);
            if (!n)
                return std::nullopt;
            v[i] = *n;
        }
        if (v[5] < 0 || v[5] > kMaxAlign || v[6] < 0 || v[6] > kMaxStatus || v[7] < 0 || v[7] > kMaxStatus ||
            v[4] < 0)
            return std::nullopt;
        out.push_back({words[0], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
    }
    return out;
}

std::optional<std::vector<std::shared_ptr<model::Show>>> SaveStrings::ParseShows(const std::string& packed) {
    auto text = model::StringZipExtensions::DecompressToString(packed);
    if (!text)
        return std::nullopt;
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    auto items = doc.find("Items");
    if (items == doc.end() || !items->is_array() || items->size() > 20 * 48)
        return std::nullopt;
    std::vector<std::shared_ptr<model::Show>> shows;
    for (const auto& o : *items) {
        if (o.is_null()) {
            shows.push_back(nullptr);
            continue;
        }
        if (!o.is_object())
            return std::nullopt;
        auto show = std::make_shared<model::Show>();
        Reader r{o};
        r.Text("dT", show->displayTitle);
        r.Flag("p4v", show->isP4V);
        r.Int("id", show->id);
        r.Int("vCard", show->venueCard);
        r.Flag("sR", show->showResults);
        r.Flag("sF", show->showFinished);
        if (auto a = o.find("sA"); a != o.end() && !a->is_null()) {
            if (!a->is_object())
                return std::nullopt;
            Reader ar{*a};
            ar.Float("attendanceModifier", show->showAttendance.attendanceModifier);
            ar.Text("attandanceString", show->showAttendance.attandanceString);
            ar.Int("cashEarnedGross", show->showAttendance.cashEarnedGross);
            ar.Int("venueCost", show->showAttendance.venueCost);
            if (!ar.ok)
                return std::nullopt;
        }
        r.Int("sE", show->showEarnings);
        r.Int("tD", show->totalDraw);
        r.Int("tC", show->ticketCost);
        r.Int("vC", show->venueCost);
        r.Int("sC", show->sponsorCost);
        r.Int("mC", show->matchesCost);
        r.Int("cC", show->commishCost);
        r.Float("shR", show->showRating);
        if (!r.ok)
            return std::nullopt;
        if (auto s = o.find("s"); s != o.end() && !s->is_null()) {
            if (!s->is_array() || s->size() > 64)
                return std::nullopt;
            for (const auto& g : *s) {
                auto segment = ReadSegment(g);
                if (!segment)
                    return std::nullopt;
                show->segments.push_back(segment);
            }
        }
        shows.push_back(show);
    }
    return shows;
}

std::optional<std::vector<model::Year>> SaveStrings::ParseCalendar(const std::string& packed) {
    auto text = model::StringZipExtensions::DecompressToString(packed);
    if (!text)
        return std::nullopt;
    auto years = model::Helper::FromJson<model::Year>(*text);
    if (!years || years->size() > 20)
        return std::nullopt;
    for (const auto& y : *years)
        if (y.months.size() != 12)
            return std::nullopt;
    return years;
}

}  // namespace shell
