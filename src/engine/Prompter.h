#pragma once

#include <optional>

#include <QString>

namespace quillix {

enum class OverwriteAnswer { Yes, No, YesToAll, NoToAll };

enum class SavedFileKind { Preset, Translit, Script, FileList };

struct ChosenFile {
    QString path;
    int filterIndex = 1;  // of the filter that was active, from 1
};

// What the engine asks and tells the user. The windows implement it.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void ShowMessage(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;

    // During a rename: may the file `name` replace the existing file `targetName`?
    virtual OverwriteAnswer AskToReplaceTarget(const QString& name, const QString& targetName) = 0;
    // May a file that the user saves replace the one of the same name?
    virtual bool ConfirmOverwrite(SavedFileKind kind) = 0;

    // A filter is "label|masks|label|masks|". The save dialog asks before it overwrites.
    virtual std::optional<ChosenFile> ChooseFileToSave(const QString& filter) = 0;
    virtual std::optional<ChosenFile> ChooseFileToOpen(const QString& filter) = 0;
};

// For a run without a user: it shows nothing and declines everything.
class SilentPrompter : public Prompter {
public:
    void ShowMessage(const QString&) override {}
    void ShowError(const QString&) override {}
    OverwriteAnswer AskToReplaceTarget(const QString&, const QString&) override {
        return OverwriteAnswer::No;
    }
    bool ConfirmOverwrite(SavedFileKind) override { return false; }
    std::optional<ChosenFile> ChooseFileToSave(const QString&) override { return std::nullopt; }
    std::optional<ChosenFile> ChooseFileToOpen(const QString&) override { return std::nullopt; }
};

}  // namespace quillix
