/*
 * Stateless helpers that the booking screens call while they build and redraw themselves. The
 * picture lookups funnel through Picture, which answers an empty name with null before the data
 * pictures are asked. Pulse and StopPulse start and undo an endless scale tween on one widget, and
 * Confirm builds a dialog whose buttons already close it, leaving the screen to add its own action
 * to accept.
 */
#include "booking/BookingView.h"

#include "engine/ui/Animate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/Style.h"
#include "shell/boot/DataPictures.h"
#include "shell/widgets/Dialog.h"

namespace shell {

UIPopUp* BookingLook::PopUp(GameContext& context) {
    return context.ui ? context.ui->GetScreenAs<UIPopUp>(ScreenType::PopUp) : nullptr;
}

void BookingLook::Notice(GameContext& context, const std::string& message) {
    // Without a UI there is no pop-up, and the message is dropped.
    if (UIPopUp* pop = PopUp(context)) {
        pop->SetMessage(message);
        pop->Show();
    }
}

std::shared_ptr<engine::Sprite> BookingLook::Picture(const std::string& name) {
    if (name.empty())
        return nullptr;
    return DataPictures::Get(name);
}

std::shared_ptr<engine::Sprite> BookingLook::HeadshotOf(int cardId) {
    if (cardId <= 0)
        return nullptr;
    return Picture("cards/" + std::to_string(cardId) + "_head");
}

std::shared_ptr<engine::Sprite> BookingLook::BeltPicture(int index) {
    static const char* names[] = {"tag", "tv", "world", "cruiserweight", "ladies"};
    // The upper bound must move together with the names array, or an added belt could not be
    // reached.
    if (index < 0 || index > 4)
        return nullptr;
    return Picture(std::string("belts/") + names[index]);
}

void BookingLook::Pulse(engine::Widget* w, float from, float to, float seconds) {
    if (!w)
        return;
    engine::Animate::Kill(w);
    // The tween is given only its target, so the start is set by hand, after the old tween is gone
    // and can no longer move the scale.
    w->scale = {from, from};
    engine::Animate::Scale(w, {to, to}, seconds)
        ->SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void BookingLook::StopPulse(engine::Widget* w) {
    if (!w)
        return;
    engine::Animate::Kill(w);
    // The tween may have been stopped mid-swing, so the resting size has to be restored here.
    w->scale = {1, 1};
}

ConfirmDialog BookingLook::Confirm(engine::Widget& screen, const std::string& name, const std::string& acceptCaption,
                                   bool withCancel, float height) {
    ConfirmDialog d;
    d.root = screen.Add<Dialog>(name, height);
    d.label = d.root->message;
    Dialog* root = d.root;
    // Without withCancel, d.cancel stays null, so callers must not use it then.
    if (withCancel)
        d.cancel = root->AddButton("Cancel", "CANCEL", false, Style::secondaryButton, [root] { root->Hide(); });
    d.accept = root->AddButton("Accept", acceptCaption, true, Style::cash, [root] { root->Hide(); });
    return d;
}

}  // namespace shell
