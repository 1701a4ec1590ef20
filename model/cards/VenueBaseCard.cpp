#include "model/cards/VenueBaseCard.h"

namespace model {

std::shared_ptr<BaseCard> VenueBaseCard::Clone() const {
    return std::make_shared<VenueBaseCard>(*this);
}

}  // namespace model
