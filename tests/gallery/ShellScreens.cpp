// The shell's screens in the gallery.

#include "Gallery.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/tutorial/Tutorial.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/UITutorial.h"
#include "shell/screens/UIMails.h"
#include "shell/screens/UIMain.h"
#include "shell/widgets/UIStars.h"

using gallery::State;
using shell::ScreenType;

namespace {

// The tutorial at its title-match step on the first tutorial show, as a new game reaches it: its text
// in the pop-up (the pointer on the pop-up's button), or, the text read, the pointer on the tile.
void TutorialTitleMatch(gallery::Context& ctx, bool withText) {
    shell::GameContext& game = ctx.scene.Context();
    // A copy of the whole show list, taken before it is cleared, so the closure at the end can put
    // it back.
    const auto shows = ctx.player.MyShows;
    // The weeks are changed in place below, which the copied list does not undo, so the showTypeID
    // of weeks 0 to 2 is kept here as well.
    std::vector<int32_t> types;
    for (int n = 0; n < 3; ++n)
        types.push_back(ctx.player.GetWeek(n)->showTypeID);
    // The tutorial shows in memory only: the pictures after this one keep the game as it was.
    ctx.player.MyShows.clear();
    // Tutorial show n takes week n: the week's type goes to 0 and a show made by CopyShow joins
    // the emptied list at index n, so the table's own entry is not the object the player holds.
    for (size_t n = 0; n < ctx.loader.tables.tutorial.shows.size(); ++n) {
        ctx.player.GetWeek(static_cast<int>(n))->showTypeID = 0;
        ctx.player.MyShows.push_back(model::tutorial::CopyShow(*ctx.loader.tables.tutorial.shows[n]));
    }
    shell::UITutorial& tutorial = ctx.scene.Tutorial();
    tutorial.Init();
    // The setup screen works on the session's week, so week 0 is chosen before the screen opens.
    game.session.week = ctx.player.GetWeek(0);
    game.session.showID = -1;
    ctx.Open(ScreenType::ShowSetup);
    // The step before the title match, then on to it.
    game.session.index = 3;
    // Next moves on from the index set just above, so that index has to be set after Init and once
    // the screen is open.
    tutorial.Next();
    ctx.Wait(1.5f);
    if (!withText) {
        ctx.scene.PopUp().Hide();
        ctx.Wait(0.3f);
    }
    // The closure runs after this function has returned, so the saved list and types are captured
    // by value; ctx and game are references and must still be alive then.
    gallery::AfterPicture([&ctx, &game, shows, types] {
        ctx.scene.Tutorial().Stop();
        ctx.scene.PopUp().Hide();
        ctx.player.MyShows = shows;
        for (int n = 0; n < 3; ++n)
            ctx.player.GetWeek(n)->showTypeID = types[static_cast<size_t>(n)];
        // The session lets go of the tutorial week too, so a later screen does not start from it.
        game.session.showID = -1;
        game.session.week = nullptr;
    });
}

}  // namespace

GALLERY_SCREEN(TutorialStep, {State::Fresh}) {
    TutorialTitleMatch(ctx, true);
}

GALLERY_SCREEN(TutorialPointer, {State::Fresh}) {
    TutorialTitleMatch(ctx, false);
}

GALLERY_SCREEN(Main, {State::Install, State::MidCareer}) {
    ctx.Open(ScreenType::Main);
}

GALLERY_SCREEN(Stars, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::Main);
    ctx.scene.UI().GetScreenAs<shell::UIMain>(ScreenType::Main)->stars->Show();
    ctx.Wait(0.2f);
}

GALLERY_SCREEN(MainConfirmation, {State::MidCareer}) {
    ctx.Open(ScreenType::Main);
    // Calls the button's handler directly, in place of a click on New.
    ctx.scene.UI().GetScreenAs<shell::UIMain>(ScreenType::Main)->OnNewButton();
    ctx.Wait(0.2f);
}

GALLERY_SCREEN(Disclaimer, {State::Install}) {
    ctx.Open(ScreenType::Disclaimer);
}

GALLERY_SCREEN(Welcome, {State::Install}) {
    ctx.Open(ScreenType::Welcome);
}

GALLERY_SCREEN(FedSelect, {State::Install}) {
    ctx.Open(ScreenType::FedSelect);
}

GALLERY_SCREEN(SchemeSelect, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::SchemeSelect);
}

GALLERY_SCREEN(CommishSelect, {State::Install}) {
    ctx.Open(ScreenType::CommishSelect);
    ctx.Wait(0.5f);
}

GALLERY_SCREEN(Fed, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::Fed);
}

GALLERY_SCREEN(Credits, {State::Install}) {
    ctx.Open(ScreenType::Credits);
}

GALLERY_SCREEN(NowYouKnow, {State::Fresh}) {
    ctx.Open(ScreenType::NowYouKnow);
}

GALLERY_SCREEN(Achievements, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::Achievements);
}

GALLERY_SCREEN(Inbox, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::Inbox);
}

GALLERY_SCREEN(InboxMessage, {State::MidCareer}) {
    ctx.Open(ScreenType::Inbox);
    auto* inbox = ctx.scene.UI().GetScreenAs<shell::UIMails>(ScreenType::Inbox);
    // With no message to open, the picture shows the plain inbox.
    if (inbox && !inbox->rows.empty())
        inbox->rows.front()->Open();
    ctx.Wait(0.4f);
}

GALLERY_SCREEN(Cheat, {State::Fresh}) {
    ctx.Open(ScreenType::Cheat);
}

GALLERY_SCREEN(News, {State::MidCareer}) {
    ctx.Open(ScreenType::News);
}
