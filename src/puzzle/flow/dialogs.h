#pragma once

#include "platform/core/component.h"

/// Holds the puzzle's dialogs and shows one of them by name.
class GenericDialog : public Component {
public:
    /// Stands for "keep the dialog's own text".
    static constexpr const char* kOwnText = "default";

    List<Ref<Object>> dialogs;

    void SetActiveDialog(const std::string& name, const std::string& message);

private:
    void onStart() override;

    DESCRIBED(GenericDialog);
};
