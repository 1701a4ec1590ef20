/*
 * Keeps one process-wide Session, built on first use; a reset assigns over it, so references stay
 * valid.
 */
#include "model/core/Session.h"

namespace model {

Session& Session::Get() {
    static Session session;
    return session;
}

void Session::Reset() {
    Get() = Session{};
}

}  // namespace model
