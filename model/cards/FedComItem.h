#pragma once
// One federation or commissioner to choose at the start of a game.

#include <string>
#include <vector>

#include "model/cards/BonusValue.h"
#include "model/core/Fields.h"

namespace model {

// Editor-set; the pictures are asset names the engine resolves.
struct FedComItem {
    std::string sprite;
    std::string spriteA;
    std::string spriteB;
    std::string spriteC;
    // A commissioner's SKILL, MIC and POP go to each wrestler gained, CASH to every show's income.
    std::vector<BonusValue> bonuses;
    // Display name.
    std::string NameString;
    // Bonus description.
    std::string BonusString;
    // Short name.
    std::string Acronym;

    // The small picture.
    const std::string& MinSprite() const { return spriteA; }

    template <class V>
    void Describe(V& v) {
        v("sprite", sprite, Persist::NotSaved);
        v("spriteA", spriteA, Persist::NotSaved);
        v("spriteB", spriteB, Persist::NotSaved);
        v("spriteC", spriteC, Persist::NotSaved);
        v("bonuses", bonuses, Persist::NotSaved);
        v("NameString", NameString, Persist::NotSaved);
        v("BonusString", BonusString, Persist::NotSaved);
        v("Acronym", Acronym, Persist::NotSaved);
    }

    bool operator==(const FedComItem&) const = default;
};

}  // namespace model
