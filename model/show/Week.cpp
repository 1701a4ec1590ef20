#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/show/ShowContext.h"
#include "model/show/ShowTemplates.h"

namespace model {

std::shared_ptr<Show> Week::GenerateShow() const {
    const ShowTemplates* templates = show_context::Templates();
    if (!templates) {
        return nullptr;
    }
    auto show = templates->Find(show_context::CurrentMonth(), showTypeID, number);
    return show ? show->Clone(number) : nullptr;
}

std::shared_ptr<Show> Week::GetShow() const {
    const auto* shows = show_context::PlayerShows();
    if (shows && showID >= 0 && static_cast<size_t>(showID) < shows->size()) {
        return (*shows)[static_cast<size_t>(showID)];
    }
    if (showTypeID == -1) {
        return nullptr;
    }
    return GenerateShow();
}

}  // namespace model
