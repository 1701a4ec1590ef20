/*
 * Sets up the merchandise screen, a UIScreen whose own content is one line of body text.
 */
#include "shell/screens/UIMerchTable.h"

#include "engine/ui/Text.h"

namespace shell {

UIMerchTable::UIMerchTable(GameContext& context_)
    : UIScreen(context_, ScreenType::MerchTable, "MERCHANDISE", ScreenType::ShowSetup) {}

void UIMerchTable::BuildContent() {
    body->SetText("Put merchandise on the table for tonight.");
}

}  // namespace shell
