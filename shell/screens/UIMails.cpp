#include "shell/screens/UIMails.h"

#include "engine/ui/Text.h"

namespace shell {

UIMails::UIMails(GameContext& context_)
    : UIScreen(context_, ScreenType::Inbox, "INBOX", ScreenType::MainCalendar) {}

void UIMails::BuildContent() {
    body->SetText("Messages from the office.");
}

}  // namespace shell
