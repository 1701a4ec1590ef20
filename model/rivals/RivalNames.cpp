/*
 * Holds one shared RivalNames, created on first use, which Reset overwrites in place.
 */
#include "model/rivals/RivalNames.h"

namespace model {

namespace {

RivalNames& Tables() {
    static RivalNames tables;
    return tables;
}

}  // namespace

RivalNames& RivalNames::Get() {
    return Tables();
}

void RivalNames::Reset() {
    Tables() = RivalNames();
}

}  // namespace model
