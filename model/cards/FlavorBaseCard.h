#pragma once
// A flavour card: plain flavour, manager (EVENT), sponsor, merchandise, tag team or feud.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/cards/BaseCard.h"
#include "model/cards/Bonuses.h"
#include "model/cards/UnlockRequirements.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/core/CardFilter.h"

namespace model {

// Kinds FLAVOR, EVENT, SPONSOR, MERCH, TAG_TEAM and FEUD.
class FlavorBaseCard : public BaseCard {
  public:
    // For tag teams "TagTeam" or "Couples" (the file the card came from).
    std::string cardClass;
    // Requirement text.
    std::string requirements;
    // The card's own bonuses (Cash is a sponsor's or merchandise card's income).
    Bonuses bonuses;
    // A manager's bonus per focused wrestler.
    Bonuses wrestlerBonuses;
    // Member lists of tag teams and feuds.
    UnlockRequirements unlockRequirements;
    // Alignment the card fits; All = any.
    WrestlerBaseCard::Align characterAlignment = WrestlerBaseCard::Align::Pure_Good;
    // Comma-separated text ids of the wrestlers a manager can focus on.
    std::string managerFocus;
    // Id of the card this one is a variant of; 0 for a card of its own.
    int32_t regVersion = 0;
    // characterNumber of a wrestler this manager may not be booked with.
    int32_t blockManager = 0;

    FlavorBaseCard() = default;

    std::shared_ptr<BaseCard> Clone() const override;

    // ---- Member requirements; the lists hold wrestler text ids ----
    // Both member lists are on the sides (A in team1 and B in team2, or the other way round).
    bool IsMetRequirements(const std::vector<std::string>& team1,
                           const std::vector<std::string>& team2) const;
    // Every trio member is in team1.
    bool IsMetRequirementsC(const std::vector<std::string>& team1) const;
    // A trio card, or a member of A or B is in team1.
    bool IsContainRequirements(const std::vector<std::string>& team1) const;
    // A trio card, or a member of A or B is in team1 and not in team2.
    bool IsContainManagerRequirements(const std::vector<std::string>& team1,
                                      const std::vector<std::string>& team2) const;
    // No trio (a single entry), or a trio member is in team1.
    bool IsContainRequirementsC(const std::vector<std::string>& team1) const;
    // A member of A or B is in team1.
    bool IsContainRequirementsMS(const std::vector<std::string>& team1) const;
    // A trio member is in team1.
    bool IsContainRequirementsCMS(const std::vector<std::string>& team1) const;
    // The partner of member id: the first of B when A holds id, else the first of A.
    int32_t SecondTagTeamID(int32_t id) const;
    // The entries of a member list split at "," with no trimming; an empty text is one empty entry.
    static std::vector<std::string> Members(const std::string& text);
    // An entry read as a decimal integer, or nothing.
    static std::optional<int32_t> MemberNumber(const std::string& entry);

    template <class V>
    void Describe(V& v) {
        BaseCard::Describe(v);
        v("cardClass", cardClass, Persist::Saved);
        v("requirements", requirements, Persist::NotSaved);
        v("bonuses", bonuses, Persist::NotSaved);
        v("wrestlerBonuses", wrestlerBonuses, Persist::NotSaved);
        v("unlockRequirements", unlockRequirements, Persist::NotSaved);
        v("characterAlignment", characterAlignment, Persist::NotSaved);
        v("managerFocus", managerFocus, Persist::NotSaved);
        v("regVersion", regVersion, Persist::NotSaved);
        v("blockManager", blockManager, Persist::NotSaved);
    }
};

}  // namespace model
