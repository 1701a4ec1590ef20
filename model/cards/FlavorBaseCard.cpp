#include "model/cards/FlavorBaseCard.h"

namespace model {

std::shared_ptr<BaseCard> FlavorBaseCard::Clone() const {
    return std::make_shared<FlavorBaseCard>(*this);
}

}  // namespace model
