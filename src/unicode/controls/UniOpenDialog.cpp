#include "unicode/controls/UniOpenDialog.h"

#include <utility>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include "unicode/controls/UniForm.h"
#include "unicode/runtime/WidePaths.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {
namespace {

// Qt takes the masks from the brackets that end a description, parted by spaces.
QString ToNameFilter(QString description, const QString& maskList) {
    static const QRegularExpression kListedMasks(R"(\s*\([^()]*\*[^()]*\)\s*$)");
    QStringList masks;
    for (const QString& listed : maskList.split(u';', Qt::SkipEmptyParts)) {
        const QString mask = listed.trimmed();
        masks << (mask == "*.*" ? "*" : mask);
    }
    return description.remove(kListedMasks) + " (" + masks.join(u' ') + ')';
}

QStringList ToNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << ToNameFilter(parts[i], parts[i + 1]);
    return filters;
}

class IncludedItems : public QSortFilterProxyModel {
public:
    IncludedItems(std::function<bool(const QString&)> includes, QFileDialog& dialog)
        : QSortFilterProxyModel(&dialog), includes_(std::move(includes)), dialog_(dialog) {}

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QString path =
            sourceModel()->index(row, 0, parent).data(QFileSystemModel::FilePathRole).toString();
        // The folder on show cannot be reached without those above it.
        const QString shown = WideIncludeTrailingBackslash(dialog_.directory().absolutePath());
        return shown.startsWith(WideIncludeTrailingBackslash(path)) || includes_(path);
    }

private:
    std::function<bool(const QString&)> includes_;
    QFileDialog& dialog_;
};

}  // namespace

void TUniOpenDialog::SetInitialDir(const QString& folder) {
    initialDir_ = folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

bool TUniOpenDialog::Execute() {
    const SuspendedWaitCursor arrow;
    const QString offeredName = FileName;
    files_.clear();

    QFileDialog dialog(FrontWindow(), Title, initialDir_);
    Configure(dialog);
    while (dialog.exec() == QDialog::Accepted) {
        files_ = dialog.selectedFiles();
        FileName = files_.value(0);
        if (!OnCanClose || OnCanClose()) {
            const qsizetype chosen = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
            FilterIndex = static_cast<int>(chosen) + 1;
            return true;
        }
        files_.clear();
        FileName = offeredName;
    }
    return false;
}

bool TUniOpenDialog::ExtensionDifferent() const {
    const QString extension = WideExtractFileExt(FileName).mid(1);
    return !DefaultExt.isEmpty() && !extension.isEmpty() && !WideSameText(extension, DefaultExt);
}

void TUniOpenDialog::Configure(QFileDialog& dialog) const {
    dialog.setObjectName("FileDialog");
    if (OnIncludeItem) {
        // The desktop's own dialog lets nobody choose what it lists.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(new IncludedItems(OnIncludeItem, dialog));
    }
    SetMode(dialog);
    dialog.setDefaultSuffix(DefaultExt);
    if (const QStringList filters = ToNameFilters(Filter); !filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(FilterIndex - 1, filters.first()));
    }
    dialog.selectFile(FileName);
}

void TUniOpenDialog::SetMode(QFileDialog& dialog) const {
    dialog.setFileMode(AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // A link is a file of its own, and its target is not what the user picked.
    dialog.setOption(QFileDialog::DontResolveSymlinks);
}

void TUniSaveDialog::SetMode(QFileDialog& dialog) const {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
}

}  // namespace quillix
