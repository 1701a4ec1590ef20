/*
 * Turns each of the player's collections into one text and back. The Encode and Decode functions
 * come in pairs that share a type, so a change to one side needs the same change on the other. All
 * but the JSON form of the show list go straight through Helper's binary form; the JSON form keeps
 * its compressed pieces in one static cache between saves.
 */
#include "model/player/PlayerCodec.h"

#include "model/cards/BaseCard.h"
#include "model/codec/Helper.h"
#include "model/codec/JsonZipCache.h"
#include "model/codec/StringZipExtensions.h"
#include "model/show/Show.h"

namespace model::player_codec {

namespace {

// Answers nothing when Deserialize does; the loaders in PlayerController then keep a copy of the
// old text and start from a default.
template <class T>
std::optional<T> FromBinary(const std::string& text) {
    return Helper::Deserialize<T>(text);
}

// The compressed pieces of the shows of the last save: a played show's text never changes, so an
// after-show save compresses only the shows that did. Fastest level: the reader does not care.
JsonZipCache<Show>& ShowPieces() {
    // Built on the first call and alive until the program ends, so EncodeShowsJson and
    // ForgetShowPieces work on the same cache.
    static JsonZipCache<Show> pieces(1);
    return pieces;
}

}  // namespace

std::string EncodeCalendar(const Calendar& calendar) {
    return Helper::Serialize(calendar);
}
std::optional<Calendar> DecodeCalendar(const std::string& text) {
    return FromBinary<Calendar>(text);
}

std::string EncodeRoster(const std::vector<std::shared_ptr<Roster>>& slots) {
    return Helper::Serialize(slots);
}
std::optional<std::vector<std::shared_ptr<Roster>>> DecodeRoster(const std::string& text) {
    return FromBinary<std::vector<std::shared_ptr<Roster>>>(text);
}

std::string EncodeGimmicks(const std::map<int32_t, int32_t>& gimmicks) {
    return Helper::Serialize(gimmicks);
}
std::optional<std::map<int32_t, int32_t>> DecodeGimmicks(const std::string& text) {
    return FromBinary<std::map<int32_t, int32_t>>(text);
}

std::string EncodeIds(const std::vector<int32_t>& ids) {
    return Helper::Serialize(ids);
}
std::optional<std::vector<int32_t>> DecodeIds(const std::string& text) {
    return FromBinary<std::vector<int32_t>>(text);
}

std::string EncodeCards(const std::vector<std::shared_ptr<BaseCard>>& cards) {
    return Helper::Serialize(cards);
}
std::optional<std::vector<std::shared_ptr<BaseCard>>> DecodeCards(const std::string& text) {
    return FromBinary<std::vector<std::shared_ptr<BaseCard>>>(text);
}

std::string EncodeShowsJson(const std::vector<std::shared_ptr<Show>>& shows) {
    return ShowPieces().Encode(shows);
}

void ForgetShowPieces() {
    ShowPieces().Clear();
}

std::optional<std::vector<std::shared_ptr<Show>>> DecodeShowsJson(const std::string& text) {
    // Text that does not decompress ends here without a value, which lets LoadMyShows go on to the
    // binary form.
    std::optional<std::string> json = StringZipExtensions::DecompressToString(text);
    if (!json)
        return std::nullopt;
    // FromJson is given the element type, while its result is the whole list.
    return Helper::FromJson<std::shared_ptr<Show>>(*json);
}

std::string EncodeShowsBinary(const std::vector<std::shared_ptr<Show>>& shows) {
    return Helper::Serialize(shows);
}
std::optional<std::vector<std::shared_ptr<Show>>> DecodeShowsBinary(const std::string& text) {
    return FromBinary<std::vector<std::shared_ptr<Show>>>(text);
}

std::string EncodeAwards(const std::map<int32_t, std::vector<int32_t>>& awards) {
    return Helper::Serialize(awards);
}
std::optional<std::map<int32_t, std::vector<int32_t>>> DecodeAwards(const std::string& text) {
    return FromBinary<std::map<int32_t, std::vector<int32_t>>>(text);
}

std::string EncodeAchievements(const std::vector<Achievement>& achievements) {
    return Helper::Serialize(achievements);
}
std::optional<std::vector<Achievement>> DecodeAchievements(const std::string& text) {
    return FromBinary<std::vector<Achievement>>(text);
}

}  // namespace model::player_codec
