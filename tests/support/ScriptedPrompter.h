#pragma once

#include <deque>

#include <QStringList>

#include "engine/Prompter.h"

namespace quillix::test {

// Gives the answers that a test has laid out, and keeps what it was asked and told.
struct ScriptedPrompter : Prompter {
    void ShowMessage(const QString& text) override { messages += text; }
    void ShowError(const QString& text) override { errors += text; }

    OverwriteAnswer AskToReplaceTarget(const QString& name, const QString& targetName) override {
        questions += name + u'>' + targetName;
        if (answers.empty())
            return OverwriteAnswer::No;
        const OverwriteAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool ConfirmOverwrite(SavedFileKind) override {
        ++confirmationsAsked;
        return confirms;
    }

    std::optional<ChosenFile> ChooseFileToSave(const QString&) override { return choice; }
    std::optional<ChosenFile> ChooseFileToOpen(const QString&) override { return choice; }

    std::deque<OverwriteAnswer> answers;
    bool confirms = false;
    std::optional<ChosenFile> choice;

    QStringList messages;
    QStringList errors;
    QStringList questions;
    int confirmationsAsked = 0;
};

}  // namespace quillix::test
