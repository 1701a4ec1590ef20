/*
 * Lists the wrestlers of the session's rival in a list view, for which the screen is its own
 * delegate. Each showing refills notOwned and then reloads the list, which asks back for the row
 * count, the height and the cells, so the rows have to be in place before ReloadData.
 */
#include "show/UIRosterList.h"

#include "engine/ui/Text.h"
#include "model/activity/Activity.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/rivals/Loans.h"
#include "shell/Style.h"
#include "shell/widgets/SmallWidgets.h"

namespace shell {

UIRosterList::UIRosterList(GameContext& context_)
    : UIScreen(context_, ScreenType::RosterList, "ROSTER", ScreenType::Activity) {}

void UIRosterList::BuildContent() {
    body->SetActive(false);
    titleLabel->SetActive(false);
    const float top = Style::hudHeight + 4 * Style::unit;
    header = Style::Label(this, "Header", engine::FontFace::SansBold, Style::headingSize, Style::text);
    header->Place({0.5f, 0}, {0, top}, {1008, 150});
    header->shrinkToFit = true;
    header->minFontSize = Style::secondarySize;
    scroller = Add<engine::ListView>("Scroller");
    scroller->Stretch(36, top + 174, 36, Style::buttonHeight + 6 * Style::unit);
    scroller->clipChildren = true;
    scroller->delegate = this;
    scroller->RegisterTemplate("Line", [] { return std::make_shared<UIRLine>(); });
}

void UIRosterList::OnShown() {
    OpenCheckListScreen();
}

// Lets go of the cards while the screen is hidden; the next OnShown fetches them again.
void UIRosterList::OnDisable() {
    UIScreen::OnDisable();
    notOwned.clear();
}

void UIRosterList::OpenCheckListScreen() {
    const int rival = context.session.currentFed;
    header->SetText(model::rivals::RivalAcronym(context.catalogue, context.player, rival) + "\nROSTER");
    notOwned = model::rivals::RosterList(context.rivals, rival, context.catalogue, context.player);
    scroller->ReloadData(0);
}

int UIRosterList::GetNumberOfCells(engine::ListView&) {
    return static_cast<int>(notOwned.size());
}

float UIRosterList::GetCellViewSize(engine::ListView&, int) {
    return 72;
}

engine::ListCell* UIRosterList::GetCellView(engine::ListView& list, int dataIndex, int) {
    auto* line = list.GetCell<UIRLine>("Line");
    if (!line)
        return nullptr;
    line->name = "Cell " + std::to_string(dataIndex);
    // The cell is handed back unfilled when its index lies outside the rows or the row is null,
    // for example if the list asks after OnDisable has emptied them.
    if (dataIndex >= 0 && static_cast<size_t>(dataIndex) < notOwned.size() && notOwned[static_cast<size_t>(dataIndex)])
        line->Fill(dataIndex, *notOwned[static_cast<size_t>(dataIndex)], context.player);
    return line;
}

}  // namespace shell
