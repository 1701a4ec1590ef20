/*
 * Sizes a segment's card slots by its type and fills them from the stored ids, through a lookup
 * the caller passes in.
 */
#include "model/show/Segment.h"

#include <algorithm>

#include "model/show/Show.h"

namespace model {

bool Segment::IsMatchLike(SegmentType type) {
    // Tests by exclusion, so an unknown type number also counts as match-like, although SlotCount
    // gives it no slots.
    return type != SegmentType::MIC_SPOT && type != SegmentType::SKIT;
}

int Segment::SlotCount(SegmentType type) {
    switch (type) {
        case SegmentType::MATCH:
            return 8;
        case SegmentType::TAG_MATCH:
            return 10;
        case SegmentType::MIC_SPOT:
            return 7;
        case SegmentType::SKIT:
            return 8;
        case SegmentType::MATCH3:
            return 8;
        case SegmentType::TAG3_MATCH:
            return 10;
        case SegmentType::BATTLE_ROYAL_10:
            return 22;
        case SegmentType::BATTLE_ROYAL_20:
            return 22;
        case SegmentType::TAG2_MATCH:
            return 10;
    }
    // A type number no code knows (a damaged save) has no slots.
    return 0;
}

void Segment::ProcessCardIDs(const std::function<std::shared_ptr<BaseCard>(int32_t id)>& owned) {
    if (cards.empty()) {
        const int slots = SlotCount(segmentType);
        cards.assign(static_cast<size_t>(slots), nullptr);
        programCards.assign(static_cast<size_t>(slots), false);
    }
    // Resizing keeps the flags already set and adds false ones for the new slots.
    if (programCards.size() != cards.size()) {
        programCards.resize(cards.size(), false);
    }
    // Ids past the last slot have nowhere to go.
    const size_t count = std::min(cardIDs.size(), cards.size());
    for (size_t i = 0; i < count; ++i) {
        // A filled slot is left alone, so a repeated call only retries the empty ones. Ids of 0 or
        // below mean no card.
        if (!cards[i] && cardIDs[i] >= 1) {
            cards[i] = owned ? owned(cardIDs[i]) : nullptr;
        }
    }
}

float Segment::GetStarRating() const {
    return StarRating(segmentRating);
}

}  // namespace model
