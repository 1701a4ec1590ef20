#pragma once
// The rivals' fixed texts and the small text helpers the rival code shares.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model::rivals {

// The items of a comma list, blanks trimmed, empty items left out.
std::vector<std::string> SplitList(const std::string& text);
// A card id written in decimal; 0 for anything else.
int32_t ParseId(const std::string& text);

// The manager news: "<manager> has been hired to manage <wrestler>!" when hired, else
// "<wrestler> is now being managed by <manager>!".
std::string ManagerSentence(const std::string& manager, const std::string& wrestler, bool hired);

// The six mic-spot and skit news headers and bodies ({0} the wrestler, {1} the rival's acronym).
extern const std::array<const char*, 6> kMicHeaders;
extern const std::array<const char*, 6> kMicBodies;
extern const std::array<const char*, 6> kSkitHeaders;
extern const std::array<const char*, 6> kSkitBodies;
// Injury names by injury type 0 to 16.
extern const std::array<const char*, 17> kInjuries;

// Replaces every "{0}" and "{1}" of a news body.
std::string FormatNews(const std::string& body, const std::string& wrestler, const std::string& acronym);

}  // namespace model::rivals
