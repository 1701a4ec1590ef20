/*
 * Builds and fills the title history tables: a heading with a belt picture, a scrolling grid of
 * rows and a bar of selector buttons. Build has to come before a fill or Rows, as it makes the
 * widgets they use. A press on a selector runs PopulateTitlesRecordsPanel, which replaces the
 * rows, marks the button, sets the heading and lays the grid out. If the table has entries and is
 * not TAG, a routine then fits the cells to the panel at the end of the frame. Each scroll decides
 * again which rows are drawn.
 */
#include "show/TitleHistory.h"

#include <algorithm>

#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"

namespace shell {

namespace {

using engine::FontFace;
namespace stats = model::stats;

constexpr float kWidth = 1008;
constexpr float kRowHeight = 84;
// The columns have to fit a cell of 978, which is kWidth less 30. Names start at 12, dates at 442
// and defences at 796; the last are 1008 - 54 - 430 - 354 = 170 wide and end at 966, leaving 12 on
// the right as on the left.
constexpr float kNameWidth = 430;
constexpr float kDateWidth = 354;
// Five buttons take 960 of the 1008, so the four gaps of Style::unit between them have 48 to
// share.
constexpr float kBarButton = 192;
constexpr float kHeadHeight = 150;
// The name of the headings row, which a refill keeps.
const char* const kHeaders = "Headers";

// The names of the selectors; in upper case they are the keys of the tables.
constexpr std::array<const char*, 10> kSelectorNames = {"World", "TV",  "CW", "Ladies", "Tag",
                                                        "TTI",   "TOQ", "MM", "Cup",    "BR"};
// This table and kBelts follow the order of stats::kTitleKeys: ShowTitleHeader indexes both with
// the position KeyIndex finds, so a key added or moved there must be added or moved here too.
constexpr std::array<const char*, 10> kTableNames = {
    "WORLD TITLE",         "TV TITLE",          "CRUISERWEIGHT TITLE", "LADIES TITLE",      "TAG TEAM TITLE",
    "TAG TEAM TOURNAMENT", "LADIES TOURNAMENT", "OPEN TOURNAMENT",     "CRUISERWEIGHT CUP", "BATTLE ROYAL"};
// The belt picture of each table, or none.
constexpr std::array<const char*, 10> kBelts = {"world",  "tv",    "cruiserweight", "ladies",        "tag",
                                                "tag",    "ladies", "world",        "cruiserweight", nullptr};

// The match is exact, case included. An unknown key gives -1, which ShowTitleHeader turns into an
// empty name and no picture.
int KeyIndex(const std::string& key) {
    for (size_t i = 0; i < stats::kTitleKeys.size(); ++i) {
        if (key == stats::kTitleKeys[i])
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

engine::Text* RecordCell(engine::Widget* row, const std::string& name, float x, float width, FontFace face,
                         float size, engine::Color colour, const std::string& value, engine::HAlign align) {
    engine::Text* t = Style::Label(row, name, face, size, colour, value);
    // Anchored to the row's bottom and top with no height of its own, so the cell follows the
    // row's height when the grid changes it.
    t->anchorMin = {0, 0};
    t->anchorMax = {0, 1};
    t->pivot = {0, 0};
    t->anchoredPosition = {x, 0};
    t->sizeDelta = {width, 0};
    t->hAlign = align;
    t->vAlign = engine::VAlign::Middle;
    t->wrap = false;
    t->shrinkToFit = true;
    t->minFontSize = Style::captionSize - 6;
    t->raycastTarget = false;
    return t;
}

engine::Button* SmallButton(engine::Widget* parent, const std::string& name, const std::string& caption) {
    engine::Button* b = Style::SecondaryButton(parent, name, caption);
    // The caption is the child named "Label"; if there is no such text, the button is returned as
    // the style made it.
    if (auto* label = dynamic_cast<engine::Text*>(b->FindPath("Label"))) {
        label->fontSize = Style::secondarySize;
        label->Stretch(12, 0, 12, 0);
        label->wrap = false;
        label->shrinkToFit = true;
        label->minFontSize = Style::captionSize - 6;
    }
    return b;
}

// The context is kept by reference and must outlive this object.
TitleHistory::TitleHistory(GameContext& context_, std::function<int32_t()> onlyCard_)
    : context(context_), onlyCard(std::move(onlyCard_)) {}

void TitleHistory::Build(engine::Widget* parent, float top, float bottom) {
    // Two lines of buttons with one gap between them; the records panel leaves this height free
    // above `bottom`, plus a gap on either side of the bar.
    const float barHeight = 2 * Style::buttonHeight + Style::unit;
    TitlesHeads = parent->Add<engine::Widget>("TitlesHeads", [&](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, top}, {kWidth, kHeadHeight});
    });
    titleHeader = TitlesHeads->Add<engine::Image>("TitleHeader", [](engine::Image& im) {
        im.Place({0, 0.5f}, {0, 0}, {320, 140});
        im.preserveAspect = true;
        im.raycastTarget = false;
    });
    tableName = Style::Label(TitlesHeads, "TableName", FontFace::SansBold, Style::headingSize, Style::gold);
    tableName->Place({1, 0.5f}, {0, 0}, {kWidth - 336, kHeadHeight});
    tableName->hAlign = engine::HAlign::Right;
    tableName->shrinkToFit = true;
    tableName->minFontSize = Style::secondarySize;
    tableName->wrap = false;

    const float recordsTop = top + kHeadHeight + Style::unit;
    TitlesRecords = parent->Add<engine::Panel>("TitlesRecords", [&](engine::Panel& p) {
        p.anchorMin = {0, 0};
        p.anchorMax = {1, 1};
        p.pivot = {0.5f, 0};
        p.Stretch(36, recordsTop, 36, bottom + barHeight + 2 * Style::unit);
        p.color = Style::panel;
        p.shadow = false;
    });
    recordsScroll = TitlesRecords->Add<engine::ScrollView>("Scroll", [](engine::ScrollView& s) {
        s.Stretch(15, 12, 15, 12);
    });
    // Scrolling moves the window over the rows, so their visibility has to be worked out again
    // each time.
    recordsScroll->onValueChanged = [this](engine::Vec2) { ShowRowsInView(); };
    container = recordsScroll->content->Add<engine::GridLayout>("Rows", [](engine::GridLayout& g) {
        g.anchorMin = {0, 0};
        g.anchorMax = {1, 0};
        g.pivot = {0, 0};
        g.sizeDelta = {0, 0};
        g.columns = 1;
        g.spacing = {0, 0};
        g.fitHeight = true;
        // A first width from the constants; AdjustTitlesRecords replaces it with one taken from
        // the panel's real width.
        g.cellSize = {kWidth - 30, kRowHeight};
    });
    // The headings row stays through every refill.
    auto* headers = container->Add<engine::Widget>(kHeaders);
    nameHeading = RecordCell(headers, "WrestlerName", 12, kNameWidth, FontFace::SansBold, Style::captionSize,
                       Style::muted, "Champion", engine::HAlign::Left);
    dateHeading = RecordCell(headers, "Won on", 12 + kNameWidth, kDateWidth, FontFace::SansBold, Style::captionSize, Style::muted,
         "Won on", engine::HAlign::Left);
    defence = RecordCell(headers, "Defenses", 12 + kNameWidth + kDateWidth, kWidth - 54 - kNameWidth - kDateWidth,
                   FontFace::SansBold, Style::captionSize, Style::muted, stats::kDefensesHeading,
                   engine::HAlign::Right);
    empty = Style::Label(TitlesRecords, "Empty", FontFace::Sans, Style::bodySize, Style::muted,
                         "No one has won this yet.");
    empty->Place({0.5f, 0}, {0, kRowHeight + 48}, {900, 120});
    empty->raycastTarget = false;
    empty->SetActive(false);

    TitlesBottoms = parent->Add<engine::Widget>("TitlesBottoms", [&](engine::Widget& w) {
        w.Place({0.5f, 1}, {0, -bottom - Style::unit}, {kWidth, barHeight});
    });
    for (size_t i = 0; i < kSelectorNames.size(); ++i) {
        // The widget's name chooses the table when pressed, while the caption is the key at the
        // same index, so kSelectorNames must keep the order of stats::kTitleKeys.
        engine::Button* b = SmallButton(TitlesBottoms, kSelectorNames[i], stats::kTitleKeys[i]);
        const auto col = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
        b->Place({0, 0}, {col * (kBarButton + Style::unit), row * (Style::buttonHeight + Style::unit)},
                 {kBarButton, Style::buttonHeight});
        b->AddListener([this, b] { PopulateTitlesRecordsPanel(b); });
        selectors.push_back(b);
    }
    World = selectors.front();
}

void TitleHistory::SetActive(bool on) {
    // Parts not built yet are null and are skipped, so this may be called before Build.
    for (engine::Widget* w : {TitlesHeads, TitlesRecords, TitlesBottoms}) {
        if (w)
            w->SetActive(on);
    }
}

// Returns a list of its own, so a refill can destroy the rows without walking the container's
// children meanwhile. The headings row is told apart by its name.
std::vector<engine::Widget*> TitleHistory::Rows() const {
    std::vector<engine::Widget*> rows;
    for (const auto& c : container->Children()) {
        if (c->name != kHeaders)
            rows.push_back(c.get());
    }
    return rows;
}

// Reads the member table for the column widths, so that must hold the new table before a row is
// made.
engine::Widget* TitleHistory::MakeRow(const stats::TitleRow& r) {
    auto* row = container->Add<engine::Widget>("Row");
    row->scale = {1, 1};
    // Without a defences column the names take its room.
    const float nameWidth = table.defenceHeading.empty() ? kWidth - 54 - kDateWidth : kNameWidth;
    RecordCell(row, "WrestlerName", 12, nameWidth - Style::unit, FontFace::CondensedBold, Style::secondarySize, Style::text, r.name,
         engine::HAlign::Left);
    RecordCell(row, "Won on", 12 + nameWidth, kDateWidth, FontFace::Sans, Style::captionSize, Style::text, r.wonOn,
         engine::HAlign::Left);
    RecordCell(row, "Defenses", 12 + kNameWidth + kDateWidth, kWidth - 54 - kNameWidth - kDateWidth,
         FontFace::CondensedBold, Style::secondarySize, Style::text, r.defenses, engine::HAlign::Right);
    return row;
}

// Without a selector, or before Build, nothing changes.
void TitleHistory::PopulateTitlesRecordsPanel(engine::Widget* selector) {
    if (!selector || !container)
        return;
    defence->SetText(stats::kDefensesHeading);
    for (engine::Widget* row : Rows())
        row->Destroy();
    // With no onlyCard function the card is 0, which means all entries.
    table = stats::BuildTitleTable(context.player, context.catalogue, selector->name, onlyCard ? onlyCard() : 0);
    defence->SetText(table.defenceHeading);
    const bool pairs = table.key == "TAG" || table.key == "TTI";
    // A table without a defences heading says "Winners" even when it lists pairs; the plural
    // "Champions" is for TAG and TTI with such a heading.
    nameHeading->SetText(table.defenceHeading.empty() ? "Winners" : pairs ? "Champions" : "Champion");
    // The same rule as in MakeRow, and the two must agree or the headings would not stand over
    // their columns. Without defences, names get 1008 - 54 - 354 = 600 and dates start at 612.
    const float nameWidth = table.defenceHeading.empty() ? kWidth - 54 - kDateWidth : kNameWidth;
    nameHeading->sizeDelta.x = nameWidth;
    dateHeading->anchoredPosition.x = 12 + nameWidth;

    // The bar marks the table shown.
    selected = dynamic_cast<engine::Button*>(selector);
    const engine::Color fill = context.ui ? context.ui->CurrentScheme(0) : Style::achieved;
    for (engine::Button* b : selectors) {
        const bool on = b == selected;
        if (auto* pill = dynamic_cast<engine::Image*>(b->FindPath("Fill")))
            pill->color = on ? fill : Style::secondaryButton;
        if (auto* label = dynamic_cast<engine::Text*>(b->FindPath("Label")))
            label->color = on ? Style::TextOn(fill) : Style::text;
    }
    ShowTitleHeader();
    // Any movement left from the last table is stopped before going back to the top, so that it
    // cannot carry the new rows away.
    recordsScroll->StopMovement();
    recordsScroll->SetOffset({0, 0});
    empty->SetActive(table.rows.empty());
    if (!table.hasEntries) {
        // The content still has to shrink to what is left, or the view could scroll over the
        // height of the last table.
        FitContent();
        return;
    }
    for (const stats::TitleRow& r : table.rows)
        MakeRow(r);
    FitContent();
    // The rows are already laid out with the present cell size; the routine corrects their width
    // once the panel has been measured.
    if (table.key != "TAG") {
        ++adjustments;
        TitlesRecords->StartRoutine(AdjustTitlesRecords(container));
    }
}

void TitleHistory::ShowTitleHeader() {
    const int k = KeyIndex(table.key);
    tableName->SetText(k >= 0 ? kTableNames[static_cast<size_t>(k)] : "");
    const char* beltName = k >= 0 ? kBelts[static_cast<size_t>(k)] : nullptr;
    // There may be no belt for the key or no picture under its name; either way the image is
    // hidden rather than left with the last table's belt.
    auto belt = beltName ? DataPictures::Get(std::string("belts/") + beltName) : nullptr;
    titleHeader->sprite = belt;
    titleHeader->SetActive(belt != nullptr);
}

// The order matters: Arrange sets the positions and the grid's height, the content takes that
// height, and the visibility test reads the new positions. The headings row and ten records make
// 11 * 84 = 924.
void TitleHistory::FitContent() {
    container->Arrange();
    recordsScroll->content->sizeDelta.y = container->RectSize().y;
    ShowRowsInView();
}

void TitleHistory::ShowRowsInView() {
    // Rows out of the view are kept (the grid lays them out) but not drawn: a long history draws as
    // fast as a short one.
    const float top = recordsScroll->Offset().y;
    const float bottom = top + recordsScroll->RectSize().y;
    for (const auto& row : container->Children()) {
        const float y = container->anchoredPosition.y + row->anchoredPosition.y;
        // A row that touches the window at all is drawn. With an offset of 200, a view 600 high
        // and the grid at 0, the row at 84 ends at 168 and is hidden, those from 168 to 756 are
        // drawn, and the one at 840 is hidden. The headings row scrolls away like the others.
        row->alpha = y + container->cellSize.y >= top && y <= bottom ? 1.0f : 0.0f;
    }
}

// The panel's width can be trusted once the frame has been laid out, hence the wait; the pointers
// are tested after it, just before use.
engine::Routine TitleHistory::AdjustTitlesRecords(engine::GridLayout* grid) {
    co_await engine::EndOfFrame();
    if (grid && TitlesRecords) {
        // The 30 is the scroll view's inset of 15 on each side, so a panel 1008 wide gives cells
        // of 978. The new size takes effect in the layout through FitContent, which also tests the
        // rows' visibility again.
        grid->SetCellSize({TitlesRecords->RectSize().x - 30, kRowHeight});
        FitContent();
    }
}

}  // namespace shell
