#pragma once

#include <deque>
#include <functional>

#include <QStringList>

#include "engine/Prompter.h"

namespace quillix::test {

// Gives the answers that a test has laid out, and keeps what it was asked and told.
struct ScriptedPrompter : Prompter {
    void ShowMessage(const QString& text) override {
        messages += text;
        if (whileShown)
            whileShown();
    }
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
    // What the window does while a message is shown.
    std::function<void()> whileShown;
    QStringList errors;
    QStringList questions;
    int confirmationsAsked = 0;
};

}  // namespace quillix::test
