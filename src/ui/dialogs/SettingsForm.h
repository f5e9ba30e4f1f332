#pragma once

#include <functional>

#include "ui/forms/BoundControls.h"
#include "ui/forms/Dialog.h"

class QTabWidget;

namespace quillix {

class FormGrid;
struct Settings;

// One of the program's entries on the desktop. `apply` adds or removes it, and raises on failure.
struct DesktopEntry {
    std::function<bool()> isRegistered;
    std::function<void(bool registered)> apply;
};

struct DesktopEntries {
    DesktopEntry presetType;
    DesktopEntry folderVerb;
    DesktopEntry fileVerb;
};

// Edits the settings and the desktop entries. Nothing changes before Save.
class TForm_Settings : public Dialog {
    Q_OBJECT

public:
    enum class Page { General, Preview, Rename, MetaTags, Misc };

    TForm_Settings(Settings& settings, const DesktopEntries& entries, const QString& programFolder,
                   QWidget* mainWindow);

    // Modal. ShowModal opens the page that was shown last.
    void ShowPage(Page page);

    void accept() override;

signals:
    void Saved();

protected:
    void FormShow() override {
        registrations_.Load();
        bound_.Load();
    }

private:
    FormGrid AddPage(const QString& name, const QString& caption);
    QCheckBox* Option(const QString& setting, const QString& caption, bool& value);
    QCheckBox* EntryOption(const QString& name, const QString& caption, const DesktopEntry& entry);
    void AddGeneralPage();
    void AddPreviewPage();
    void AddRenamePage();
    void AddMetaTagsPage(const QString& programFolder);
    void AddMiscPage(const DesktopEntries& entries);

    Settings& settings_;
    // Applied before the settings are stored, so that a failure leaves the settings as they were
    // when its message appears.
    BoundControls registrations_{*this};
    BoundControls bound_{*this};
    QTabWidget* pages_;
};

}  // namespace quillix
