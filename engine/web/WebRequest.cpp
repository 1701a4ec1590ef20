/*
 * The caller's side of a request: reads the state WebClient fills in and hands a cancel on to that
 * client.
 */
#include "engine/web/WebRequest.h"

#include <utility>

#include "engine/web/WebClient.h"

namespace engine {

double WebRequest::Progress() const {
    if (done_)
        return ok_ ? 1.0 : 0.0;
    // Covers both -1, no data yet, and 0, no usable length from the server.
    if (expectedBytes_ <= 0)
        return -1.0;
    double fraction = static_cast<double>(text_.size()) / static_cast<double>(expectedBytes_);
    return fraction > 1.0 ? 1.0 : fraction;
}

void WebRequest::OnComplete(Callback callback) {
    if (done_) {
        if (!cancelled_ && callback)
            callback(*this);
        return;
    }
    callback_ = std::move(callback);
}

void WebRequest::Cancel() {
    if (done_)
        return;
    if (client_ != nullptr)
        client_->Cancel(*this);
}

}  // namespace engine
