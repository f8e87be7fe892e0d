/*
 * Shows the puzzle's dialogs through one holder object, which hands itself to the controller at
 * start and then hides. The controller's methods go through present(), which picks the dialog by
 * name first and shows the holder afterwards.
 */
#include "puzzle/flow/dialogs.h"

#include "platform/services/device.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "puzzle/controller.h"

namespace {

void present(const Ref<Object>& holder, const std::string& name, const std::string& message) {
    // Until a holder has registered itself, a request to open a dialog is dropped silently.
    if (!holder) return;
    holder->get<GenericDialog>()->SetActiveDialog(name, message);
    show(holder);
}

}  // namespace

COMPONENT(GenericDialog, Component) { FIELDS(dialogs); }

void GenericDialog::onStart() {
    sibling<ui::Rect>()->stretch();
    dialogs = scenes::findAllWithTag("dialog");
    GameManager_RollBall::instance->genericDialog = object();
    hide(object());
}

void GenericDialog::SetActiveDialog(const std::string& name, const std::string& message) {
    for (const Ref<Object>& dialog : dialogs) {
        setShown(dialog, dialog->name() == name);
        // The label is looked up only for the matching dialog and only when the text changes, so
        // one opened with kOwnText needs no "Text" descendant.
        if (dialog->shown() && message != kOwnText) dialog->findDescendant("Text")->get<ui::Text>()->setText(message);
    }
}

void GameManager_RollBall::openDialog(const std::string& name) {
    present(genericDialog, name, GenericDialog::kOwnText);
}

void GameManager_RollBall::ShowCongratsDialog(int hints) {
    present(genericDialog, "HintsInfoDialog", fmt::format("You got {} hints", hints));
}

void GameManager_RollBall::PlayRewardedVideo() {
    if (device::reachable()) {
        hide(genericDialog);
    } else {
        openDialog("InternetErrorDialog");
    }
}
