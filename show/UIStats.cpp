/*
 * Switches one screen between a menu and three records by showing and hiding widgets that are
 * built once and kept. Opening a record hides the menu, notes which record is up, reveals its
 * widgets and fills them; closing reads that note to know what to hide. The win/loss rows go from
 * the stats tables into a vector that the list view reads back through the delegate calls, while
 * award names go straight into fixed labels. One selected year serves both the win/loss table and
 * the awards, so stepping it in one carries over to the other.
 */
#include "show/UIStats.h"

#include <string>

#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/player/PlayerController.h"
#include "shell/Style.h"
#include "show/UIAwards.h"

namespace shell {

namespace {

using engine::FontFace;
namespace stats = model::stats;

constexpr float kTop = Style::hudHeight + 12 * Style::unit;
constexpr float kWidth = 1008;
constexpr float kBottom = Style::buttonHeight + 6 * Style::unit;
constexpr float kWLRow = 72;
constexpr float kNumberWidth = 192;
constexpr float kAwardRow = 180;

// A year bar: the arrows either side of the year's label.
engine::Widget* YearBar(engine::Widget* parent, const std::string& name, engine::Text*& label,
                        std::array<engine::Button*, 2>& arrows) {
    auto* bar = parent->Add<engine::Widget>(name, [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, 0}, {kWidth, Style::buttonHeight});
    });
    label = Style::Label(bar, "Year", FontFace::SansBold, Style::headingSize, Style::gold);
    // The label gives up both arrow widths and 48 more, which leaves 24 clear between it and the
    // arrow on either side.
    label->Place({0.5f, 0.5f}, {0, 0}, {kWidth - 2 * Style::buttonHeight - 48, Style::buttonHeight});
    arrows[0] = Style::SecondaryButton(bar, "Previous", "<");
    arrows[0]->Place({0, 0.5f}, {0, 0}, {Style::buttonHeight, Style::buttonHeight});
    arrows[1] = Style::SecondaryButton(bar, "Next", ">");
    arrows[1]->Place({1, 0.5f}, {0, 0}, {Style::buttonHeight, Style::buttonHeight});
    return bar;
}

// A row of the win/loss list: the card's name, its wins and its losses.
class WLRecordLine : public engine::ListCell {
  public:
    WLRecordLine() {
        anchorMin = {0, 0};
        anchorMax = {1, 0};
        pivot = {0.5f, 0};
        sizeDelta = {0, kWLRow};
        auto* stripe = Add<engine::Image>("Stripe", [](engine::Image& im) {
            im.Stretch(0, 0, 0, 0);
            im.color = Style::panel;
            im.raycastTarget = false;
        });
        stripe->alpha = 0.6f;
        const auto column = [this](const char* name, float x, float width, engine::HAlign align) {
            return RecordCell(this, name, x, width, FontFace::CondensedBold, Style::secondarySize, Style::text, "",
                              align);
        };
        // The columns meet edge to edge: with a width of 1008 and numbers of 192, the name runs
        // from 24 to 600, wins from 600 to 792 and losses from 792 to 984, which leaves 24 free at
        // the right.
        nameText = column("WrestlerName", 24, kWidth - 2 * kNumberWidth - 48, engine::HAlign::Left);
        winsText = column("Wins", kWidth - 2 * kNumberWidth - 24, kNumberWidth, engine::HAlign::Center);
        lossesText = column("Losses", kWidth - kNumberWidth - 24, kNumberWidth, engine::HAlign::Center);
        this->stripe = stripe;
    }
    engine::Image* stripe = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* winsText = nullptr;
    engine::Text* lossesText = nullptr;
};

}  // namespace

// Id 0 stands for no wrestler, where UISingle supplies a card id to narrow the histories.
UIStats::UIStats(GameContext& context_)
    : UIScreen(context_, ScreenType::StatSelect, "STATISTICS", ScreenType::MainCalendar),
      titles(context_, [] { return 0; }) {}

void UIStats::BuildContent() {
    body->SetText("Your promotion's records: every wrestler's wins and losses, the title histories and "
                  "the year-end awards.");
    WLRecordButton = AddAction("WLRecordButton", "WIN / LOSS", [this] { OpenWLRecords(); });
    TitlesButton = AddAction("TitlesButton", "TITLE HISTORIES", [this] { OpenTitlesRecords(); });
    AwardsButton = AddAction("AwardsButton", "AWARDS", [this] { OpenAwards(); });

    // The win/loss table.
    WLHeads = Add<engine::Widget>("WLHeads", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, kTop}, {kWidth, 2 * Style::buttonHeight + 2 * Style::unit});
    });
    YearBar(WLHeads, "YearBar", wlYear, wlArrows);
    wlArrows[0]->AddListener([this] { ChangeYearWL(false); });
    wlArrows[1]->AddListener([this] { ChangeYearWL(true); });
    const float headsY = Style::buttonHeight + 2 * Style::unit;
    sortWins = SmallButton(WLHeads, "Wins", "WINS");
    // The x offset repeats that of the wins column in WLRecordLine, so the two must change
    // together. Being 12 narrower than the column keeps this button apart from its neighbour.
    sortWins->Place({0, 0}, {kWidth - 2 * kNumberWidth - 24, headsY}, {kNumberWidth - 12, Style::buttonHeight});
    // The lambda reads selectedYear when pressed, so sorting applies to the year then on display.
    sortWins->AddListener([this] { PopulateWLRecordsPanel(selectedYear, true, false); });
    sortLosses = SmallButton(WLHeads, "Losses", "LOSSES");
    sortLosses->Place({0, 0}, {kWidth - kNumberWidth - 24, headsY}, {kNumberWidth - 12, Style::buttonHeight});
    sortLosses->AddListener([this] { PopulateWLRecordsPanel(selectedYear, false, false); });
    auto* nameHead = Style::Label(WLHeads, "NameHeading", FontFace::SansBold, Style::captionSize, Style::muted,
                                  "WRESTLER");
    nameHead->Place({0, 0}, {24, headsY}, {400, Style::buttonHeight});
    nameHead->hAlign = engine::HAlign::Left;
    WLRecords = Add<engine::Widget>("WLRecords", [](engine::Widget& w) {
        w.Stretch(36, kTop + 2 * Style::buttonHeight + 4 * Style::unit, 36, kBottom);
    });
    scroller = WLRecords->Add<engine::ListView>("Scroller", [](engine::ListView& l) {
        l.Stretch(0, 0, 0, 0);
        l.spacing = 6;
    });
    scroller->RegisterTemplate("row", [] { return std::make_shared<WLRecordLine>(); });
    scroller->delegate = this;

    // The title histories.
    titles.Build(this, kTop, kBottom);

    // The awards.
    AwardHeads = Add<engine::Widget>("AwardHeads", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, kTop}, {kWidth, Style::buttonHeight});
    });
    YearBar(AwardHeads, "YearBar", awardYear, awardArrows);
    awardArrows[0]->AddListener([this] { ChangeYearAward(false); });
    awardArrows[1]->AddListener([this] { ChangeYearAward(true); });
    AwardRecords = Add<engine::Widget>("AwardRecords", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, kTop + Style::buttonHeight + 2 * Style::unit}, {kWidth, 6 * (kAwardRow + 18)});
    });
    for (size_t i = 0; i < placeHolders.size(); ++i) {
        auto* panel = AwardRecords->Add<engine::Panel>("Award" + std::to_string(i), [&](engine::Panel& p) {
            // Panels start 198 apart, 180 of panel and 18 of gap, so the third one (i = 2) begins
            // at 396.
            p.Place({0.5f, 0}, {0, static_cast<float>(i) * (kAwardRow + 18)}, {kWidth, kAwardRow});
            p.color = Style::panel;
            p.shadow = false;
        });
        // The index ties this title, the holder label and the name from stats::AwardNames
        // together, so their orders have to agree.
        auto* title = Style::Label(panel, "Title", FontFace::SansBold, Style::captionSize, Style::gold,
                                   UIAwards::kTitles[i]);
        title->Place({0, 0}, {36, 24}, {kWidth - 72, 44});
        title->hAlign = engine::HAlign::Left;
        placeHolders[i] = Style::Label(panel, "Holder", FontFace::CondensedBold, Style::headingSize, Style::text,
                                       stats::kNoAward);
        placeHolders[i]->Place({0, 0}, {36, 76}, {kWidth - 72, 80});
        placeHolders[i]->hAlign = engine::HAlign::Left;
        placeHolders[i]->shrinkToFit = true;
        placeHolders[i]->wrap = false;
    }
    back->SetAsLastSibling();
}

void UIStats::ShowMenu(bool on) {
    for (engine::Button* b : {WLRecordButton, TitlesButton, AwardsButton})
        b->SetActive(on);
    body->SetActive(on);
}

void UIStats::OnShown() {
    model::PlayerController& player = context.player;
    startYear = player.StartYear();
    // The screen may have been left with a record open, so showing it again starts from the menu
    // whatever was visible before.
    for (engine::Widget* w : {WLHeads, WLRecords, AwardHeads, AwardRecords})
        w->SetActive(false);
    titles.SetActive(false);
    ShowMenu(true);
    recordOpen = false;
    // Done on the first showing only; later visits keep the year last stepped to. The value is an
    // offset from the start year: a current year of 1983 with a start of 1980 gives 3.
    if (!yearChosen) {
        yearChosen = true;
        selectedYear = player.YearCurrent() - startYear;
    }
}

void UIStats::OnDisable() {
    UIScreen::OnDisable();
    // Drops the rows while the screen is away; the row count is then 0 until
    // PopulateWLRecordsPanel fills them again.
    wrestlers.clear();
}

void UIStats::OnBack() {
    if (recordOpen)
        CloseCurrentStatsMenu();
    else
        UIScreen::OnBack();
}

// Common first step of the three openers. The number must match the cases of
// CloseCurrentStatsMenu, which picks the widgets to hide by it.
void UIStats::OpenRecord(int menu) {
    ShowMenu(false);
    currentStatMenu = menu;
    recordOpen = true;
}

void UIStats::OpenWLRecords() {
    OpenRecord(0);
    WLHeads->SetActive(true);
    WLRecords->SetActive(true);
    PopulateWLRecordsPanel(selectedYear, true, true);
}

void UIStats::OpenTitlesRecords() {
    OpenRecord(1);
    titles.SetActive(true);
    PopulateTitlesRecordsPanel(titles.World);
}

void UIStats::OpenAwards() {
    OpenRecord(2);
    AwardHeads->SetActive(true);
    AwardRecords->SetActive(true);
    PopulateAwardsPanel(selectedYear);
}

void UIStats::CloseCurrentStatsMenu() {
    switch (currentStatMenu) {
        case 0:
            WLHeads->SetActive(false);
            WLRecords->SetActive(false);
            break;
        case 1:
            titles.SetActive(false);
            break;
        default:
            AwardHeads->SetActive(false);
            AwardRecords->SetActive(false);
            break;
    }
    // currentStatMenu keeps its value; recordOpen alone tells OnBack whether to close a record or
    // defer to UIScreen.
    recordOpen = false;
    ShowMenu(true);
}

// A change of year falls back to name order, even if wins or losses was the last sort chosen.
void UIStats::ChangeYearWL(bool add) {
    selectedYear = stats::StepYear(selectedYear, add, startYear);
    PopulateWLRecordsPanel(selectedYear, true, true);
}

void UIStats::ChangeYearAward(bool add) {
    selectedYear = stats::StepYear(selectedYear, add, startYear);
    PopulateAwardsPanel(selectedYear);
}

void UIStats::SwitchTitlesRecords(engine::Widget* selector) {
    PopulateTitlesRecordsPanel(selector);
}

// The name flag outranks withWins: (year, true, true) sorts by name, (year, true, false) by wins
// and (year, false, false) by losses.
void UIStats::PopulateWLRecordsPanel(int32_t year, bool withWins, bool name) {
    wlYear->SetText(stats::YearLabel(year));
    const auto order = name ? stats::WinLossOrder::Name
                            : (withWins ? stats::WinLossOrder::Wins : stats::WinLossOrder::Losses);
    wrestlers = stats::WinLossTable(context.player, year, order);
    // Has to follow the assignment, since the delegate calls answer from wrestlers.
    scroller->ReloadData(0);
}

void UIStats::PopulateTitlesRecordsPanel(engine::Widget* selector) {
    titles.PopulateTitlesRecordsPanel(selector);
}

void UIStats::PopulateAwardsPanel(int32_t year) {
    awardYear->SetText(stats::YearLabel(year));
    const auto names = stats::AwardNames(context.player, context.catalogue, selectedYear);
    for (size_t i = 0; i < placeHolders.size(); ++i) {
        placeHolders[i]->SetText(names[i]);
        // Set in both cases because the labels are reused from year to year; the muted colour
        // would otherwise stay on after a year without an award.
        placeHolders[i]->color = names[i] == stats::kNoAward ? Style::muted : Style::text;
    }
}

std::array<int32_t, 3> UIStats::WeekToDate(int32_t weekNum) const {
    // With a base of 1 the first element counts years from Year 1; UISingle passes the player's
    // start year to the same function.
    return stats::WeekToDate(weekNum, 1);
}

int UIStats::GetNumberOfCells(engine::ListView&) {
    return static_cast<int>(wrestlers.size());
}

float UIStats::GetCellViewSize(engine::ListView&, int) {
    // Matches the height that GetCellView writes into the row, so the list's spacing and the row's
    // size agree.
    return kWLRow;
}

engine::ListCell* UIStats::GetCellView(engine::ListView& list, int index, int) {
    auto* row = list.GetCell<WLRecordLine>("row");
    // A missing cell returns null and an index outside the table returns the cell unfilled, both
    // before wrestlers is read.
    if (!row || index < 0 || static_cast<size_t>(index) >= wrestlers.size())
        return row;
    const stats::WinLossRow& r = wrestlers[static_cast<size_t>(index)];
    row->name = "Cell " + std::to_string(index);
    row->sizeDelta.y = kWLRow;
    // Even rows carry the stripe. Odd ones switch it off explicitly, since a cell may have served
    // another index before.
    row->stripe->SetActive(index % 2 == 0);
    row->nameText->SetText(r.card->name);
    row->nameText->color = engine::Color::white;
    row->winsText->SetText(std::to_string(r.wins));
    row->lossesText->SetText(std::to_string(r.losses));
    return row;
}

}  // namespace shell
