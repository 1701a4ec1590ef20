/*
 * Stacks three images and fills them from one federation's sprite names, tinting layer 0, 1 and 2
 * with scheme parts A, B and C. The colours are read only in Init, so a later change of scheme
 * needs another Init.
 */
#include "shell/UIFedImage.h"

#include "engine/ui/Image.h"
#include "model/catalogue/DataLoader.h"
#include "shell/GameContext.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"

namespace shell {

UIFedImage::UIFedImage(GameContext& context_) : context(context_) {
    for (int i = 0; i < 3; ++i) {
        layers[i] = Add<engine::Image>("Layer" + std::to_string(i), [](engine::Image& im) {
            im.Stretch();
            im.preserveAspect = true;
            im.raycastTarget = false;
        });
    }
}

void UIFedImage::Init(int federation) {
    const model::DataLoader* loader = &context.catalogue;
    const model::FedComItem* fed = nullptr;
    if (loader && federation >= 0 && static_cast<size_t>(federation) < loader->federations.size())
        fed = &loader->federations[static_cast<size_t>(federation)];
    // Without a federation the names are empty, which gives null sprites and so inactive layers
    // below; one missing picture hides just its own layer.
    const std::string names[3] = {fed ? fed->spriteA : "", fed ? fed->spriteB : "", fed ? fed->spriteC : ""};
    UIController* ui = context.ui;
    for (int i = 0; i < 3; ++i) {
        auto sprite = names[i].empty() ? nullptr : DataPictures::Get("pictures/" + names[i]);
        layers[i]->sprite = sprite;
        layers[i]->SetActive(sprite != nullptr);
        layers[i]->color = ui ? ui->CurrentScheme(i) : engine::Color::white;
    }
}

}  // namespace shell
