/*
 * Checks which tag-team cards count as a champion team, as a female flavor and as a fit for a
 * wrestler filter. A single test owns two wrestlers, builds small cards from id strings and asks
 * the rules about them. The expectations depend on their order, because the champion fields and
 * statuses are changed between checks and keep their last value.
 */
#include <string>
#include <vector>

#include "model/cards/TagTeamCard.h"
#include "model/flavor/FlavorRequirements.h"
#include "model/records/HistoryFixture.h"

namespace model::recordtest {
namespace {

using Names = std::vector<std::string>;

// The tests' tag-team card.
std::shared_ptr<FlavorBaseCard> Card(const std::string& a, const std::string& b, const std::string& c = "0") {
    return cardtest::TagTeamCard(a, b, c);
}

class FlavorRequirementsTest : public HistoryFixture {};

TEST_F(FlavorRequirementsTest, TitleHoldersWomenAndFilters) {
    auto a = Own(11);
    auto b = Own(12);
    // A world champion outside the pair is not enough. Once member 12 becomes titleChampion the
    // answer turns true, so one member with one title suffices.
    player->worldChampion = Own(2);  // not a member
    const auto team = Card("11", "12");
    EXPECT_FALSE(FlavorRequirements::IsChampTeam(*team, *game));
    player->titleChampion = b;
    EXPECT_TRUE(FlavorRequirements::IsChampTeam(*team, *game));

    EXPECT_FALSE(FlavorRequirements::IsFemaleFlavor(*team, *game));
    // Swapping 12 for 130 turns the answer to true, so a single woman in the pair is enough.
    EXPECT_TRUE(FlavorRequirements::IsFemaleFlavor(*Card("11", "130"), *game));
    EXPECT_TRUE(
        FlavorRequirements::IsFemaleFlavor(*Card("11", "12", "13,16"), *game));  // a woman of the trio
    EXPECT_FALSE(FlavorRequirements::IsFemaleFlavor(*Card("11", "12", "0,999"),
                                                    *game));  // unknown entries are passed over

    a->currentCharacterStatus = Status::Midcard;
    b->currentCharacterStatus = Status::Midcard;
    EXPECT_TRUE(FlavorRequirements::IsWrestlersFitFilter(*team, *game, CardFilter::WRESTLERS_MIDCARDER));
    EXPECT_FALSE(FlavorRequirements::IsWrestlersFitFilter(*team, *game, CardFilter::WRESTLERS_OPENER));
    EXPECT_FALSE(FlavorRequirements::IsWrestlersFitFilter(*Card("11", "13"), *game,
                                                          CardFilter::WRESTLERS_MIDCARDER));  // 13 not owned
    // A Jobber and an Opener together pass the opener filter, so it accepts both statuses.
    a->currentCharacterStatus = Status::Jobber;
    b->currentCharacterStatus = Status::Opener;
    EXPECT_TRUE(FlavorRequirements::IsWrestlersFitFilter(*team, *game, CardFilter::WRESTLERS_OPENER));
    // Ids 998 and 999 pass here, whereas the midcard filter above refused a pair because 13 was
    // not owned.
    for (CardFilter f : {CardFilter::ALL, CardFilter::WRESTLERS_ALL, CardFilter::WRESTLERS_LADIES})
        EXPECT_TRUE(FlavorRequirements::IsWrestlersFitFilter(*Card("998", "999"), *game, f)) << ToName(f);
    EXPECT_FALSE(FlavorRequirements::IsWrestlersFitFilter(*team, *game, CardFilter::WRESTLERS_MEN));
    EXPECT_FALSE(FlavorRequirements::IsWrestlersFitFilter(*team, *game, CardFilter::WRESTLERS_CRUISERWEIGHT));
}

}  // namespace
}  // namespace model::recordtest
