/*
 * Holds the defaults a card kind gets when it overrides nothing: free to book and usable at any
 * time.
 */
#include "model/cards/BaseCard.h"

namespace model {

int32_t BaseCard::CostToPlay() const {
    return 0;
}

bool BaseCard::IsActiveNow(const CardUse&) const {
    return true;
}

bool BaseCard::IsShopActive() const {
    return true;
}

std::string BaseCard::LogoImageName() const {
    return "";
}

std::shared_ptr<BaseCard> BaseCard::Clone() const {
    // The copy constructor is protected, so std::make_shared could not call it.
    return std::shared_ptr<BaseCard>(new BaseCard(*this));
}

}  // namespace model
