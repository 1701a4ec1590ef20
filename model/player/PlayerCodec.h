#pragma once
// The stored text forms of the player's collections: the binary form for every collection, the
// compressed JSON form for the show list. Decoders answer nothing for a text that does not decode to
// the expected type.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/achievements/Achievement.h"
#include "model/player/Roster.h"
#include "model/show/Calendar.h"

namespace model {

class BaseCard;
class Show;

namespace player_codec {

std::string EncodeCalendar(const Calendar& calendar);
std::optional<Calendar> DecodeCalendar(const std::string& text);

std::string EncodeRoster(const std::vector<std::shared_ptr<Roster>>& slots);
std::optional<std::vector<std::shared_ptr<Roster>>> DecodeRoster(const std::string& text);

std::string EncodeGimmicks(const std::map<int32_t, int32_t>& gimmicks);
std::optional<std::map<int32_t, int32_t>> DecodeGimmicks(const std::string& text);

std::string EncodeIds(const std::vector<int32_t>& ids);
std::optional<std::vector<int32_t>> DecodeIds(const std::string& text);

std::string EncodeCards(const std::vector<std::shared_ptr<BaseCard>>& cards);
std::optional<std::vector<std::shared_ptr<BaseCard>>> DecodeCards(const std::string& text);

// The show list as compressed JSON (what the game writes). The text of every show is kept compressed
// between calls and reused while the show's saved fields are unchanged.
std::string EncodeShowsJson(const std::vector<std::shared_ptr<Show>>& shows);
// Drops what EncodeShowsJson keeps (the next call compresses every show).
void ForgetShowPieces();
std::optional<std::vector<std::shared_ptr<Show>>> DecodeShowsJson(const std::string& text);
// The show list in the binary form (what a cloud restore may write).
std::string EncodeShowsBinary(const std::vector<std::shared_ptr<Show>>& shows);
std::optional<std::vector<std::shared_ptr<Show>>> DecodeShowsBinary(const std::string& text);

std::string EncodeAwards(const std::map<int32_t, std::vector<int32_t>>& awards);
std::optional<std::map<int32_t, std::vector<int32_t>>> DecodeAwards(const std::string& text);

std::string EncodeAchievements(const std::vector<Achievement>& achievements);
std::optional<std::vector<Achievement>> DecodeAchievements(const std::string& text);

}  // namespace player_codec
}  // namespace model
