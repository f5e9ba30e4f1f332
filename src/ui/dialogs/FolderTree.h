#pragma once

#include <QStringList>

#include "unicode/controls/UniTreeView.h"

namespace quillix {

// The user's folders and the mounted volumes, with check boxes. A folder is read when it is first
// opened; one that cannot be read is empty.
class FolderTree : public TUniTreeView {
    Q_OBJECT

public:
    explicit FolderTree(QWidget* parent = nullptr);

    // Reads everything anew, and selects the same folder again if it is still there.
    void Rebuild();
    // Opens the tree down to the folder and selects it, or selects nothing if it is not in the
    // tree.
    void GoTo(const QString& path);

    // Empty when nothing is selected.
    QString SelectedPath() const;
    // In the tree's order.
    QStringList CheckedPaths() const;

signals:
    // Folders have been read, checked or unchecked.
    void Changed();

private:
    void AddRoots();
    TUniTreeNode& AddFolder(TUniTreeNode* parent, const QString& text, const QString& path);
    void Fill(TUniTreeNode& node);
    TUniTreeNode* DeepestRootOf(const QString& path) const;
};

}  // namespace quillix
