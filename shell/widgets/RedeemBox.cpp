/*
 * Takes a typed code to the game server and shows the reply in the pop-up. A press runs
 * TryToRedeem, which starts the Redeem routine; that posts the text, waits, and passes the result
 * to ParseRedeem. The busy flag spans the whole routine and keeps a second request from starting,
 * while Update animates the ring for as long as its holder is active.
 */
#include "shell/widgets/RedeemBox.h"

#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/net/GameServerClient.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/net/GameServer.h"

namespace shell {

RedeemBox::RedeemBox(GameContext& context_, model::menu::RedeemScreen screen_) : context(context_), screen(screen_) {
    sizeDelta = {1008, 2 * Style::buttonHeight + 24};
    field = Add<engine::InputField>("Field", [](engine::InputField& f) {
        f.Place({0.5f, 0}, {0, 0}, {1008, Style::buttonHeight});
        f.sprite = engine::Sprites::RoundedRect(24);
        f.type = engine::Image::Type::Sliced;
        f.color = Style::secondaryButton;
        f.characterLimit = 64;
    });
    if (field->placeholder)
        field->placeholder->SetText(screen == model::menu::RedeemScreen::Code ? "Type a code or e-mail"
                                                                             : "Type a key or e-mail");
    // Both texts get the same size and margins, so typed text sits where the placeholder was.
    // Either may be null.
    for (engine::Text* t : {field->textLabel, field->placeholder}) {
        if (t) {
            t->fontSize = Style::bodySize;
            t->Stretch(36, 0, 36, 0);
            t->vAlign = engine::VAlign::Middle;
        }
    }
    if (field->placeholder)
        field->placeholder->color = Style::muted;
    if (field->textLabel)
        field->textLabel->color = Style::text;
    redeem = Style::PrimaryButton(this, "Redeem", "REDEEM", Style::cash);
    redeem->Place({0.5f, 0}, {0, Style::buttonHeight + 24}, {600, Style::buttonHeight});
    redeem->AddListener([this] { TryToRedeem(); });
    bublikContainer = Add<engine::Widget>("Busy", [](engine::Widget& w) {
        w.Place({1, 0}, {0, Style::buttonHeight + 24}, {Style::buttonHeight, Style::buttonHeight});
    });
    bublik = bublikContainer->Add<engine::Image>("Ring", [](engine::Image& img) {
        img.Stretch(12, 12, 12, 12);
        img.sprite = engine::Sprites::RoundedRect(48);
        img.type = engine::Image::Type::Filled;
        img.fillMethod = engine::Image::FillMethod::Vertical;
        img.color = Style::gold;
        img.raycastTarget = false;
    });
    bublikContainer->SetActive(false);
}

void RedeemBox::StartRedeem() {
    field->Focus();
}

void RedeemBox::TryToRedeem() {
    const std::string typed = field->Value();
    // The flag is checked here as well as on the button, because this method is public and can be
    // called without a press.
    if (typed.empty() || busy)
        return;
    StartRoutine(Redeem(typed));
}

// The text is taken by value because the routine outlives TryToRedeem's local string across the
// wait.
engine::Routine RedeemBox::Redeem(std::string email) {
    busy = true;
    redeem->interactable = false;
    ShowSpinner(true);
    bool ok = false;
    std::string reply;
    // Without a server, ok stays false and the reply empty, and ParseRedeem still runs and reports
    // the outcome.
    if (context.gameServer) {
        // The typed text goes to the server as it stands, as one form field.
        auto request = context.gameServer->Post("redeem.php", model::Form{{"email", email}});
        co_await engine::Await(request);
        ok = request->Ok();
        reply = request->Text();
    }
    ParseRedeem(ok, reply, email);
    ShowSpinner(false);
    redeem->interactable = true;
    busy = false;
}

void RedeemBox::ParseRedeem(bool requestOk, const std::string& text, const std::string& email) {
    const model::menu::RedeemOutcome o = model::menu::RedeemReply(requestOk, text, email, screen);
    UIPopUp* popUp = context.ui ? context.ui->GetScreenAs<UIPopUp>(ScreenType::PopUp) : nullptr;
    if (!popUp)
        return;
    // Message and gifts are filled in before Show, so the pop-up opens with its content complete.
    popUp->SetMessage(o.message);
    if (o.isRedeem) {
        popUp->isReedem = true;
        popUp->giftCash = o.cash;
        popUp->giftToken = o.token;
        if (!o.cards.empty())
            popUp->giftCards = o.cards;
    }
    popUp->Show();
    // Cleared only after a successful redemption; otherwise the text stays for the player to
    // correct.
    if (o.isRedeem)
        field->SetValue("", false);
}

// Resets the ring on both showing and hiding, so each request starts from a full, unrotated ring.
void RedeemBox::ShowSpinner(bool on) {
    bublikContainer->SetActive(on);
    bublik->fillAmount = 1;
    bublik->fillFromEnd = false;
    bublik->rotation = 0;
    fillTime = 0;
}

void RedeemBox::Update(float dt) {
    if (!bublikContainer->ActiveSelf())
        return;
    // The ring fills and empties each second, flipping its direction, while it turns half a turn a second.
    fillTime += dt;
    // A loop, since one long frame may span several seconds: 2.3 flips the direction twice and
    // leaves 0.3.
    while (fillTime >= 1) {
        fillTime -= 1;
        bublik->fillFromEnd = !bublik->fillFromEnd;
    }
    // fillFromEnd starts false, so the first second empties the ring: at fillTime 0.25 the amount
    // is 0.75. After the flip it grows again from 0.
    const bool emptying = !bublik->fillFromEnd;
    bublik->SetFillAmount(emptying ? 1 - fillTime : fillTime);
    bublik->rotation += 180 * dt;
}

}  // namespace shell
