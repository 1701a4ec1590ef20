/*
 * Lists the catalogue's inbox as tappable rows and opens a message in the shared pop-up. UIMails
 * creates one UIMail per message at the first showing, and each row keeps its own copy of the
 * message. Tapping a row goes through OpenMessage, whose result says whether this is the first
 * opening; that flag gates the read mark, the unread count and the gifts. The read state itself
 * lives in the store.
 */
#include "shell/screens/UIMails.h"

#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/menu/Rewards.h"
#include "shell/GameContext.h"
#include "shell/HUDController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"

namespace shell {

namespace {
constexpr float kRowHeight = 168;
constexpr float kRowGap = 24;
}  // namespace

// Builds an empty row whose whole area is a button; Init must follow to give it a message.
UIMail::UIMail(GameContext& context_) : context(context_) {
    sizeDelta = {1008, kRowHeight};
    button = Add<engine::Button>("Button", [](engine::Button& b) {
        b.Stretch();
        b.sprite = engine::Sprites::RoundedRect(24);
        b.type = engine::Image::Type::Sliced;
        b.color = Style::panel;
    });
    button->AddListener([this] { Open(); });
    unreadDot = button->Add<engine::Image>("Unread", [](engine::Image& img) {
        img.Place({0, 0.5f}, {36, 0}, {28, 28});
        img.sprite = engine::Sprites::RoundedRect(14);
        img.type = engine::Image::Type::Sliced;
        img.color = Style::gold;
        // Keeps the dot from catching taps meant for the button beneath it.
        img.raycastTarget = false;
    });
    header = Style::Label(button, "Header", engine::FontFace::SansBold, Style::bodySize, Style::text);
    header->Place({0, 0}, {96, 24}, {860, 64});
    header->hAlign = engine::HAlign::Left;
    header->shrinkToFit = true;
    header->minFontSize = Style::secondarySize;
    header->wrap = false;
    date = Style::Label(button, "Date", engine::FontFace::Sans, Style::captionSize, Style::muted);
    date->Place({0, 0}, {96, 100}, {860, 44});
    date->hAlign = engine::HAlign::Left;
}

// Fills the row and appends the gifts to the date line, leaving out those that are zero or empty.
// With cash 500, one token and no cards, the date is followed by "$500" and "1 token".
void UIMail::Init(const model::Inbox& entry) {
    inbox = entry;
    header->SetText(entry.header);
    std::string gifts;
    if (entry.cash > 0)
        gifts += "  <color=#00BA46>$" + std::to_string(entry.cash) + "</color>";
    if (entry.token > 0)
        gifts += "  <color=#FFD700>" + std::to_string(entry.token) + (entry.token == 1 ? " token" : " tokens") +
                 "</color>";
    if (!entry.cards.empty())
        gifts += "  <color=#FFD700>cards</color>";
    date->SetText(entry.date + gifts);
    // Without a store the message counts as unread.
    MarkRead(context.store && model::menu::IsRead(*context.store, entry));
}

void UIMail::MarkRead(bool read) {
    button->color = read ? teal : Style::panel;
    unreadDot->SetActive(!read);
}

// Opens the message and shows its text every time, but passes on gifts just for the first opening.
void UIMail::Open() {
    if (!context.store)
        return;
    const model::menu::InboxOpening o = model::menu::OpenMessage(*context.store, inbox);
    UIPopUp* popUp = context.ui ? context.ui->GetScreenAs<UIPopUp>(ScreenType::PopUp) : nullptr;
    if (!popUp)
        return;
    popUp->SetMessage("<b>" + inbox.header + "</b>\n\n" + o.message);
    if (o.firstOpening) {
        MarkRead(true);
        // Stops at zero, so the shared counter can't go negative.
        if (context.catalogue.unreadCount > 0)
            --context.catalogue.unreadCount;
        // The gifts are handed over before Show, so the pop-up has them when it appears.
        popUp->giftCash = o.cash;
        popUp->giftToken = o.token;
        popUp->giftGimmick = o.gimmick;
        // An empty card list leaves the pop-up's giftCards untouched.
        if (!o.cards.empty())
            popUp->giftCards = o.cards;
        if (context.hud)
            context.hud->HUDUpdate();
    }
    popUp->Show();
}

UIMails::UIMails(GameContext& context_) : UIScreen(context_, ScreenType::Inbox, "INBOX", ScreenType::MainCalendar) {}

void UIMails::BuildContent() {
    body->SetActive(false);
    scroll = Add<engine::ScrollView>("Scroll", [](engine::ScrollView& s) {
        s.Stretch(36, Style::hudHeight + 10 * Style::unit, 36, Style::buttonHeight + 6 * Style::unit);
    });
    content = scroll->content;
    empty = Style::Label(this, "Empty", engine::FontFace::Sans, Style::bodySize, Style::muted,
                         "No messages yet.\nNews from the office will arrive here.");
    empty->Place({0.5f, 0}, {0, 600}, {936, 200});
}

void UIMails::OnShown() {
    // Rows are created once; later showings reuse them, with the read marks that Open has set.
    if (!built) {
        built = true;
        const auto& list = context.catalogue.inbox;
        // The last message of the server's list stands first.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            UIMail* row = content->Add<UIMail>("Mail" + std::to_string(it->id), context);
            // Anchored at the top centre of the content, so the offset below counts down from its
            // upper edge.
            row->anchorMin = row->anchorMax = row->pivot = {0.5f, 0};
            // The count before push_back is this row's index. Each row takes 168 + 24 = 192, so
            // the third one starts at 384.
            row->anchoredPosition = {0, static_cast<float>(rows.size()) * (kRowHeight + kRowGap)};
            row->Init(*it);
            rows.push_back(row);
        }
        // Gives the scroll view its full height: three rows make 576, including the gap after the
        // last.
        content->sizeDelta.y = static_cast<float>(rows.size()) * (kRowHeight + kRowGap);
    }
    empty->SetActive(rows.empty());
}

}  // namespace shell
