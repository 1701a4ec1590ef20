#pragma once
// Autofill: books a whole show at random in one go, under the same eligibility rules as booking by
// hand: a venue, every segment's slots and the merchandise table. The first run on a show costs cash
// (by the size of the collection and, for small ones, the years completed); later runs are free.

#include <functional>

#include "model/booking/SegmentSetup.h"

namespace model {

class RandomSource;

namespace booking {

// The price of the first autofill of a show for a collection of that many cards.
int GetAutofillCost(int collectionSize, int yearsCompleted, bool discount);
// The confirmation of a first autofill.
std::string AutofillQuestion(int price);

struct AutofillOptions {
    // The price of a first run (GetAutofillCost).
    int price = 0;
    // The merchandise table's slots.
    int merchSpots = 5;
    // Puts the storyline's cards back after the first pass; empty = nothing.
    std::function<void(Show&)> setProgramSegments;
};

// Books context.show. False, with nothing changed, when the show's autofill is not paid yet and the
// cash is below the price. The merchandise table of the context is rebuilt (a private one when there
// is none). The player's shows are saved.
bool Autofill(const BookingContext& context, RandomSource& random, const AutofillOptions& options);

}  // namespace booking
}  // namespace model
