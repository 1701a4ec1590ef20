/*
 * Shows the boot's progress and notices by adding widgets to screens the scene already has and
 * changing them on request. The constructor looks each screen up and fills only those it finds, so
 * the Loading widgets stay null when that screen is missing and the setters check them first. The
 * reconnect and restore buttons read the boot pointer at the moment of the press, because SetBoot
 * is called after construction. The widget pointers are plain ones into the scene, so the scene
 * has to outlive this view.
 */
#include "shell/boot/SceneBootView.h"

#include "engine/gfx/Sprites.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MainScene.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/UIScreen.h"
#include "shell/boot/Boot.h"
#include "shell/boot/DataPictures.h"
#include "shell/screens/UIMain.h"
#include "shell/widgets/UIStars.h"

namespace shell {

SceneBootView::SceneBootView(MainScene& scene_, std::function<void()> restart_)
    : scene(scene_), restart(std::move(restart_)) {
    if (UIScreen* loading = Screen(ScreenType::Loading)) {
        picture = loading->Add<engine::Image>("LoadingPicture", [](engine::Image& img) {
            img.Place({0.5f, 0.5f}, {0, -160}, {480, 672});
            img.preserveAspect = true;
            img.raycastTarget = false;
        });
        // Hidden until ShowPicture finds a sprite for it.
        picture->SetActive(false);
        loading->Add<engine::Image>("LoadingTrack", [](engine::Image& img) {
            img.Place({0.5f, 1}, {0, -260}, {800, 36});
            img.sprite = engine::Sprites::RoundedRect(18);
            img.type = engine::Image::Type::Sliced;
            img.color = Style::secondaryButton;
            img.raycastTarget = false;
        });
        // The bar has the track's exact place and size and is added after it to lie on top; as a
        // Filled image it shows only the fillAmount share, starting at 0.
        bar = loading->Add<engine::Image>("LoadingBar", [](engine::Image& img) {
            img.Place({0.5f, 1}, {0, -260}, {800, 36});
            img.sprite = engine::Sprites::RoundedRect(18);
            img.type = engine::Image::Type::Filled;
            img.fillAmount = 0;
            img.color = Style::achieved;
            img.raycastTarget = false;
        });
        status =
            Style::Label(loading, "LoadingStatus", engine::FontFace::Sans, Style::captionSize, Style::muted);
        status->Place({0.5f, 1}, {0, -190}, {900, 60});
        supportLabel =
            Style::Label(loading, "SupportKey", engine::FontFace::Sans, Style::captionSize, Style::muted);
        supportLabel->Place({0.5f, 0}, {0, 150}, {900, 50});
        engine::Button* copy = Style::SecondaryButton(loading, "CopySupportKey", "COPY SUPPORT KEY");
        copy->Place({0.5f, 0}, {0, 70}, {600, 90});
        // The listener captures this and not the key, so a press copies the key as it is then,
        // although it is set after construction.
        copy->AddListener([this] { CopyToClipboard(); });
    }
    if (UIScreen* version = Screen(ScreenType::GameVersion)) {
        version->body->SetText(
            "A new version of Ringside is available. Please update the game to go on playing.");
        engine::Button* update = Style::PrimaryButton(version, "Update", "UPDATE", Style::achieved);
        update->Place({0.5f, 1}, {0, -320}, {600, Style::buttonHeight});
        update->AddListener([] { engine::Platform::OpenURL(kStoreLink); });
    }
    if (UIScreen* center = Screen(ScreenType::GameCenter)) {
        engine::Button* reconnect = Style::PrimaryButton(center, "Reconnect", "RELOAD", Style::achieved);
        reconnect->Place({0.5f, 1}, {0, -320}, {600, Style::buttonHeight});
        reconnect->AddListener([this] {
            // With a boot attached, the boot handles the reconnect itself; without one the way
            // left is the restart callback, which rebuilds the whole game.
            if (boot)
                boot->Reconnect();
            else
                Restart();
        });
    }
    if (UIScreen* collision = Screen(ScreenType::DataCollision)) {
        engine::Button* restore = Style::PrimaryButton(collision, "Restore", "RESTORE", Style::achieved);
        restore->Place({0.5f, 1}, {0, -460}, {600, Style::buttonHeight});
        restore->AddListener([this] {
            if (boot)
                boot->Restore();
        });
        // Keeps the local game: the next upload replaces the cloud copy.
        engine::Button* proceed = Style::SecondaryButton(collision, "Proceed", "PROCEED");
        proceed->Place({0.5f, 1}, {0, -320}, {600, Style::buttonHeight});
        proceed->AddListener([collision] { collision->SetActive(false); });
    }
}

// Null when the controller has no such screen or it is not a UIScreen; callers test for both at
// once.
UIScreen* SceneBootView::Screen(ScreenType type) const {
    return dynamic_cast<UIScreen*>(scene.UI().GetScreen(type));
}

void SceneBootView::SetProgress(float fill) {
    // Clamped to 0..1, so 1.2 fills the bar and -0.1 empties it.
    if (bar)
        bar->fillAmount = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
}

void SceneBootView::ShowPicture(const std::string& sprite) {
    if (!picture)
        return;
    // A name with no picture gives a null sprite, and the image is then hidden instead of keeping
    // the previous picture.
    picture->sprite = DataPictures::Get(sprite);
    picture->SetActive(picture->sprite != nullptr);
}

void SceneBootView::SetStatus(const std::string& text) {
    if (status)
        status->SetText(text);
}

void SceneBootView::Open(ScreenType type) {
    scene.UI().Open(type);
}

void SceneBootView::SetClosedText(const std::string& text) {
    if (UIScreen* s = Screen(ScreenType::GameClosed))
        s->body->SetText(text);
}

void SceneBootView::SetReconnectText(const std::string& text) {
    if (UIScreen* s = Screen(ScreenType::GameCenter))
        s->body->SetText(text);
}

void SceneBootView::SetCollisionText(const std::string& text) {
    if (UIScreen* s = Screen(ScreenType::DataCollision))
        s->body->SetText(text);
}

void SceneBootView::ShowCollision() {
    // Over every following screen until one of its buttons closes it: not a screen switch.
    if (UIScreen* s = Screen(ScreenType::DataCollision)) {
        // Activation alone would not undo an alpha of 0 or a cleared interactable flag, so both
        // are set again; being the last sibling puts the panel over the screens already there.
        s->SetActive(true);
        s->alpha = 1;
        s->interactable = true;
        s->SetAsLastSibling();
    }
}

void SceneBootView::ShowPopUp(const std::string& message) {
    scene.PopUp().SetMessage(message);
    scene.PopUp().Show();
}

void SceneBootView::ShowStars() {
    // The streak panel lies over the main menu, which the boot opens next.
    if (auto* menu = scene.UI().GetScreenAs<UIMain>(ScreenType::Main); menu && menu->stars)
        menu->stars->Show();
}

void SceneBootView::SetSupportKey(const std::string& key) {
    // Kept apart from the label, so the key can still be copied when there is no label to show it.
    supportKey = key;
    if (supportLabel)
        supportLabel->SetText(key);
}

void SceneBootView::CopyToClipboard() const {
    engine::Platform::SetClipboard(supportKey);
}

// An empty callback is allowed; calling an empty std::function would throw.
void SceneBootView::Restart() {
    if (restart)
        restart();
}

}  // namespace shell
