#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QFileDialog;

namespace quillix {

// Asks for existing files with the desktop's file dialog.
class TUniOpenDialog {
public:
    virtual ~TUniOpenDialog() = default;

    QString Title;
    // Pairs of a description and its masks: "Pictures (*.jpg; *.gif)|*.jpg; *.gif|All|*.*".
    QString Filter;
    // The pair in use, from 1; Execute updates it.
    int FilterIndex = 1;
    // Without a dot; added to a name that was typed without an extension.
    QString DefaultExt;
    // The name to offer, and after Execute the full path of the first file chosen.
    QString FileName;
    bool AllowMultiSelect = false;
    // May refuse the choice in Files and FileName, and the user is asked again.
    std::function<bool()> OnCanClose;
    // Is asked for each file and folder whether the dialog is to list it.
    std::function<bool(const QString& path)> OnIncludeItem;

    const QString& InitialDir() const { return initialDir_; }
    // Drops a trailing delimiter, unless the folder is the root.
    void SetInitialDir(const QString& folder);

    // Whether the user confirmed. Cancelling leaves Files empty and FileName as it was.
    bool Execute();
    // Full paths, in the dialog's order.
    const QStringList& Files() const { return files_; }
    // Whether FileName has an extension, and another one than a given DefaultExt.
    bool ExtensionDifferent() const;

protected:
    virtual void SetMode(QFileDialog& dialog) const;

private:
    void Configure(QFileDialog& dialog) const;

    QString initialDir_;
    QStringList files_;
};

// Asks for one file to write, and for consent when it exists.
class TUniSaveDialog : public TUniOpenDialog {
protected:
    void SetMode(QFileDialog& dialog) const override;
};

}  // namespace quillix
