#include "model/cards/MatchBaseCard.h"

namespace model {

std::shared_ptr<BaseCard> MatchBaseCard::Clone() const {
    return std::make_shared<MatchBaseCard>(*this);
}

}  // namespace model
