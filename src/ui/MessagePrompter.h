#pragma once

#include "engine/Prompter.h"

namespace quillix {

// Puts the engine's questions to the user, in message boxes and file dialogs.
class MessagePrompter : public Prompter {
public:
    void ShowMessage(const QString& text) override;
    void ShowError(const QString& text) override;
    OverwriteAnswer AskToReplaceTarget(const QString& name, const QString& targetName) override;
    bool ConfirmOverwrite(SavedFileKind kind) override;
    std::optional<ChosenFile> ChooseFileToSave(const QString& filter) override;
    std::optional<ChosenFile> ChooseFileToOpen(const QString& filter) override;
};

}  // namespace quillix
