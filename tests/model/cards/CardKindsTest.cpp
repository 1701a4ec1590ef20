/*
 * Checks what the card kinds share and where they differ: play cost, cloning, activity, saved
 * fields, and the names used for card types, filters and bonuses. Activity tests pass IsActiveNow
 * either the state from a YearPlayer's UseNow or an empty one, and change the player between
 * checks so that one condition at a time decides. Saved fields are gathered by visiting a card
 * through its concrete kind. The name tests also hold FromName to its contract: on an unknown name
 * it returns false and leaves the output as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/cards/FedComItem.h"
#include "model/core/CardFilter.h"
#include "model/player/PlayerController.h"

namespace model {
namespace {

// A player state whose calendar year is fixed.
class YearPlayer : public PlayerController {
  public:
    explicit YearPlayer(int32_t year) : year(year) {}
    // UseNow picks up this year, so a test can ask about a chosen year without moving the
    // calendar.
    int32_t YearCurrent() const override { return year; }

  private:
    int32_t year;
};

// The names of the saved fields of a card, walked through its concrete kind.
std::vector<std::string> SavedFields(BaseCard& card) {
    std::vector<std::string> names;
    // WithKind passes the card on as its concrete type, so Describe also reports the fields that
    // only this kind has, after the ones common to all cards.
    WithKind(card, [&](auto& kind) {
        // The field's value is taken as an unnamed auto& because fields have different types and
        // only name and persistence matter here.
        auto visit = [&](const char* name, auto&, Persist persist) {
            if (persist == Persist::Saved)
                names.push_back(name);
        };
        kind.Describe(visit);
    });
    return names;
}

// Matches, mic spots, skits and venues cost their costToPlay, while wrestlers and flavours cost 0.
TEST(CardKinds, PlayCostsAndDefaults) {
    WrestlerBaseCard wrestler;
    FlavorBaseCard flavor;
    MatchBaseCard match;
    match.costToPlay = 100;
    MicSpotBaseCard micSpot;
    micSpot.costToPlay = 50;
    SkitBaseCard skit;
    skit.costToPlay = 75;
    VenueBaseCard venue;
    venue.costToPlay = 1000;
    wrestler.cashCost = flavor.cashCost = 999;  // the shop price is no play cost

    // The cards are held as base pointers, so each cost is reached the way calling code with a
    // plain BaseCard reaches it.
    const std::pair<BaseCard*, int32_t> cases[] = {
        {&wrestler, 0}, {&flavor, 0}, {&match, 100}, {&micSpot, 50}, {&skit, 75}, {&venue, 1000},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [card, cost] = cases[i];
        EXPECT_EQ(card->CostToPlay(), cost) << "case " << i;
        EXPECT_TRUE(card->IsShopActive());
        EXPECT_EQ(card->LogoImageName(), "");
    }
    EXPECT_TRUE(flavor.IsActiveNow({}));
    EXPECT_TRUE(match.IsActiveNow({}));
    EXPECT_TRUE(venue.IsActiveNow({}));
}

// Clone has to copy the concrete kind even when called through BaseCard, and the copy must share
// no state with its source.
TEST(CardKinds, CloneIsDeepAndKeepsTheKind) {
    std::vector<std::shared_ptr<BaseCard>> cards;
    auto wrestler = std::make_shared<WrestlerBaseCard>();
    wrestler->currentStats.SkillBase = 30;
    cards.push_back(wrestler);
    auto flavor = std::make_shared<FlavorBaseCard>();
    flavor->unlockRequirements.CardA = "10";
    cards.push_back(flavor);
    cards.push_back(std::make_shared<MatchBaseCard>());
    cards.push_back(std::make_shared<MicSpotBaseCard>());
    cards.push_back(std::make_shared<SkitBaseCard>());
    cards.push_back(std::make_shared<VenueBaseCard>());
    for (const auto& card : cards) {
        card->id = 42;
        card->name = "Original";
        std::shared_ptr<BaseCard> copy = card->Clone();
        ASSERT_NE(copy, card);
        // Dereferencing first gives typeid a plain reference. For a polymorphic object it then
        // yields the dynamic kind, not BaseCard.
        const BaseCard& copyRef = *copy;
        const BaseCard& cardRef = *card;
        EXPECT_EQ(typeid(copyRef), typeid(cardRef));
        EXPECT_EQ(copy->id, 42);
        copy->name = "Changed";
        EXPECT_EQ(card->name, "Original");
    }
    auto grownCopy = std::static_pointer_cast<WrestlerBaseCard>(wrestler->Clone());
    // Stats sit in a nested object, so this shows that the nested values were copied too: the copy
    // goes to 31 while the original stays at 30.
    grownCopy->currentStats.SkillBase = 31;
    EXPECT_EQ(wrestler->currentStats.SkillBase, 30);
    auto flavorCopy = std::static_pointer_cast<FlavorBaseCard>(flavor->Clone());
    EXPECT_EQ(flavorCopy->unlockRequirements.CardA, "10");
}

// Zero in both years means no limit. Otherwise both bounds are inclusive and compared as they
// stand, so 1985 to 0 excludes 1986, which is above 0, while 0 to 1983 has in effect no lower
// limit.
TEST(CardKinds, ActiveYearsOfMicSpotsAndSkits) {
    struct Case {
        int first;
        int last;
        int year;
        bool active;
    };
    const Case cases[] = {
        {0, 0, 1980, true},       {0, 0, 1999, true},       {1985, 1990, 1984, false},
        {1985, 1990, 1985, true}, {1985, 1990, 1990, true}, {1985, 1990, 1991, false},
        {1985, 0, 1986, false},   {0, 1983, 1983, true},    {0, 1983, 1984, false},
    };
    for (const Case& c : cases) {
        YearPlayer player(c.year);
        MicSpotBaseCard micSpot;
        micSpot.firstActiveYear = c.first;
        micSpot.lastActiveYear = c.last;
        SkitBaseCard skit;
        skit.firstActiveYear = c.first;
        skit.lastActiveYear = c.last;
        EXPECT_EQ(micSpot.IsActiveNow(player.UseNow()), c.active)
            << c.first << "-" << c.last << " in " << c.year;
        EXPECT_EQ(skit.IsActiveNow(player.UseNow()), c.active)
            << c.first << "-" << c.last << " in " << c.year;
    }
}

// A wrestler can be used unless injured, on loan, or replaced by another gimmick of the same
// person. MyGimmicks maps the character number to the id of the card in use; having no entry is as
// good as having the card's own id.
TEST(CardKinds, WrestlerActivityChecksInjuryLoanAndGimmick) {
    YearPlayer player(1980);
    WrestlerBaseCard w;
    w.id = 10;
    w.characterNumber = 1010;
    EXPECT_TRUE(w.IsActiveNow(player.UseNow()));

    player.MyGimmicks[1010] = 10;
    EXPECT_TRUE(w.IsActiveNow(player.UseNow()));
    player.MyGimmicks[1010] = 11;  // another gimmick of the person is in use
    EXPECT_FALSE(w.IsActiveNow(player.UseNow()));
    // Put back to the card's own id so that the loan alone decides the next check.
    player.MyGimmicks[1010] = 10;

    auto loan = std::make_shared<Roster>();
    loan->id = 10;
    loan->num = 1010;
    // All slots are empty but one in the middle, so the search has to pass over nulls and cannot
    // stop at the first.
    player.Fed2RosterCards.assign(25, nullptr);
    player.Fed2RosterCards[7] = loan;
    EXPECT_FALSE(w.IsActiveNow(player.UseNow()));
    player.Fed2RosterCards[7] = nullptr;
    EXPECT_TRUE(w.IsActiveNow(player.UseNow()));

    w.injured = true;
    EXPECT_FALSE(w.IsActiveNow(player.UseNow()));
}

// An empty state offers no gimmicks or loans to check. For mic spots the year falls back to 1980,
// so a range of 1980 alone is active and one of 1981 alone is not.
TEST(CardKinds, WithoutPlayerStateOnlyInjuryCounts) {
    WrestlerBaseCard w;
    EXPECT_TRUE(w.IsActiveNow({}));
    w.injured = true;
    EXPECT_FALSE(w.IsActiveNow({}));
    MicSpotBaseCard micSpot;  // the first game year is used
    micSpot.firstActiveYear = 1980;
    micSpot.lastActiveYear = 1980;
    EXPECT_TRUE(micSpot.IsActiveNow({}));
    micSpot.firstActiveYear = micSpot.lastActiveYear = 1981;
    EXPECT_FALSE(micSpot.IsActiveNow({}));
}

// The lists fix names and order alike, so renaming, adding or moving a saved field fails here. Odd
// spellings such as injureCount and currentCharacterAllignment are part of the saved names and
// must stay as they are.
TEST(CardKinds, SavedFieldsOfEachKind) {
    WrestlerBaseCard wrestler;
    EXPECT_EQ(
        SavedFields(wrestler),
        (std::vector<std::string>{"id", "stringID", "cardType", "gender", "injured", "injureCount",
                                  "injureType", "injureDuration", "currentStats", "currentCharacterStatus",
                                  "maxCharacterStatus", "currentCharacterAllignment"}));
    FlavorBaseCard flavor;
    EXPECT_EQ(SavedFields(flavor), (std::vector<std::string>{"id", "stringID", "cardType", "cardClass"}));
    MicSpotBaseCard micSpot;
    EXPECT_EQ(SavedFields(micSpot),
              (std::vector<std::string>{"id", "stringID", "cardType", "lastCheckPassed"}));
    SkitBaseCard skit;
    EXPECT_EQ(SavedFields(skit), (std::vector<std::string>{"id", "stringID", "cardType", "lastCheckPassed"}));
    MatchBaseCard match;
    EXPECT_EQ(SavedFields(match), (std::vector<std::string>{"id", "stringID", "cardType"}));
    VenueBaseCard venue;
    EXPECT_EQ(SavedFields(venue), (std::vector<std::string>{"id", "stringID", "cardType"}));
}

// Data names differ from enum names in one place: EVENT is written as MANAGER. FromName therefore
// refuses "EVENT", although ToName returns it.
TEST(CardKinds, CardTypeDataNames) {
    const std::pair<const char*, CardType> written[] = {
        {"WRESTLER", CardType::WRESTLER}, {"VENUE", CardType::VENUE},       {"MATCH", CardType::MATCH},
        {"FLAVOR", CardType::FLAVOR},     {"MIC_SPOT", CardType::MIC_SPOT}, {"SKIT", CardType::SKIT},
        {"MANAGER", CardType::EVENT},     {"SPONSOR", CardType::SPONSOR},   {"MERCH", CardType::MERCH},
        {"TAG_TEAM", CardType::TAG_TEAM}, {"FEUD", CardType::FEUD},
    };
    for (const auto& [name, type] : written) {
        // No row expects ALL, so a parse that wrote nothing would be caught.
        CardType parsed = CardType::ALL;
        EXPECT_TRUE(FromName(name, parsed)) << name;
        EXPECT_EQ(parsed, type);
        EXPECT_STREQ(ToDataName(type), name);
    }
    for (const char* unwritten : {"EVENT", "SHOP_COMMON", "SHOP_RARE", "ALL", "wrestler", ""}) {
        // Starts at a value that a failed parse must leave in place. The names tried include enum
        // names with no data name, one in lower case and an empty text.
        CardType parsed = CardType::VENUE;
        EXPECT_FALSE(FromName(unwritten, parsed)) << unwritten;
        EXPECT_EQ(parsed, CardType::VENUE);
    }
    EXPECT_STREQ(ToName(CardType::EVENT), "EVENT");
    // A type without a data name gives an empty text and not null, which EXPECT_STREQ would tell
    // apart.
    EXPECT_STREQ(ToDataName(CardType::ALL), "");
}

// Goes through all filters by number, so a filter added without a name, or with one already taken,
// fails here.
TEST(CardKinds, FilterNamesAndStyles) {
    for (int i = 0; i < kCardFilterCount; ++i) {
        CardFilter filter = static_cast<CardFilter>(i);
        CardFilter parsed = CardFilter::ALL;
        ASSERT_TRUE(FromName(ToName(filter), parsed)) << i;
        EXPECT_EQ(parsed, filter);
    }
    EXPECT_STREQ(ToName(CardFilter::WRESTLERS_MEN), "WRESTLERS_MEN");
    EXPECT_STREQ(StyleOfFilter(CardFilter::WRESTLERS_RASSLER), "Rassler");
    EXPECT_STREQ(StyleOfFilter(CardFilter::WRESTLERS_GHOULIE), "Ghoulie");
    // A filter without a wrestler style gives an empty text.
    EXPECT_STREQ(StyleOfFilter(CardFilter::WRESTLERS_HARDCORE), "");
}

TEST(CardKinds, FedComItemSmallPictureIsSpriteA) {
    FedComItem item;
    item.sprite = "fed_big";
    item.spriteA = "fed_small";
    item.bonuses.push_back({BonusValue::BonusType::CASH, 500});
    EXPECT_EQ(item.MinSprite(), "fed_small");
    // Starts as POP so that a successful parse visibly changes it. The names are case-sensitive,
    // so "Skill" is refused below.
    BonusValue::BonusType type = BonusValue::BonusType::POP;
    EXPECT_TRUE(FromName("SKILL", type));
    EXPECT_EQ(type, BonusValue::BonusType::SKILL);
    EXPECT_FALSE(FromName("Skill", type));
}

}  // namespace
}  // namespace model
