#include "ui/dialogs/FolderTree.h"

#include <QSignalBlocker>
#include <QStandardPaths>

#include "ui/WindowHelpers.h"
#include "ui/shell/ShellItems.h"
#include "unicode/runtime/WidePaths.h"
#include "utilities/FileSearch.h"

namespace quillix {
namespace {

QString PathOf(const TUniTreeNode& node) {
    return node.Data.toString();
}

TUniTreeNode* FindChild(const TUniTreeNode& node, const QString& name) {
    for (int i = 0; i < node.Count(); ++i) {
        if (node.Item(i)->Text() == name)
            return node.Item(i);
    }
    return nullptr;
}

}  // namespace

FolderTree::FolderTree(QWidget* parent) : TUniTreeView(parent) {
    setSelectionMode(ExtendedSelection);
    Images = GetSystemImageList();
    OnExpanding = [this](TUniTreeNode& node) { Fill(node); };
    connect(this, &QTreeWidget::itemChanged, this, &FolderTree::Changed);
}

void FolderTree::Rebuild() {
    const QString selected = SelectedPath();
    Items().Clear();
    AddRoots();
    GoTo(selected);
    emit Changed();
}

void FolderTree::AddRoots() {
    QStringList added;
    const auto addRoot = [&](const SpecialFolderInfo& root) {
        if (root.Path.isEmpty() || added.contains(root.Path))
            return;
        added << root.Path;
        TUniTreeNode& node = AddFolder(nullptr, root.DisplayName, root.Path);
        node.ImageIndex = node.SelectedIndex = root.IconIndex;
    };
    for (const auto folder : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
                              QStandardPaths::HomeLocation})
        addRoot(GetSpecialFolderInfo(folder));
    for (const QString& drive : GetLogicalDriveList()) {
        const QString path = WideExtractFileDir(drive);
        addRoot({path, GetShellDisplayName(path), GetDriveIconIndex()});
    }
}

TUniTreeNode& FolderTree::AddFolder(TUniTreeNode* parent, const QString& text,
                                    const QString& path) {
    // The caller reports one change for all the folders that it adds.
    const QSignalBlocker quiet(this);
    TUniTreeNode& node = Items().AddChild(parent, text);
    node.Data = path;
    node.ImageIndex = GetFileIconIndex(path, false);
    node.SelectedIndex = GetFileIconIndex(path, true);
    node.SetChecked(false);
    if (WideHasSubfolders(path))
        node.setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

// An expand button without children marks a folder that has not been read.
void FolderTree::Fill(TUniTreeNode& node) {
    if (node.childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    const WaitCursor wait;
    const QString folder = WideIncludeTrailingBackslash(PathOf(node));
    TStringsArray names;
    WideListSubfolders(folder, names);
    for (const QString& name : names)
        AddFolder(&node, name, folder + name);
    node.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    emit Changed();
}

void FolderTree::GoTo(const QString& path) {
    TUniTreeNode* node = DeepestRootOf(path);
    const QString below = node ? path.mid(PathOf(*node).size()) : QString();
    for (const QString& name : below.split(kPathDelimiter, Qt::SkipEmptyParts)) {
        Fill(*node);
        node->setExpanded(true);
        node = FindChild(*node, name);
        if (!node)
            break;
    }
    SetSelected(node);
}

TUniTreeNode* FolderTree::DeepestRootOf(const QString& path) const {
    if (path.isEmpty())
        return nullptr;
    const QString folder = WideIncludeTrailingBackslash(path);
    TUniTreeNode* deepest = nullptr;
    for (TUniTreeNode* root = Items().GetFirstNode(); root; root = root->getNextSibling()) {
        if (folder.startsWith(WideIncludeTrailingBackslash(PathOf(*root))) &&
            (!deepest || PathOf(*root).size() > PathOf(*deepest).size()))
            deepest = root;
    }
    return deepest;
}

QString FolderTree::SelectedPath() const {
    const TUniTreeNode* node = Selected();
    return node ? PathOf(*node) : QString();
}

QStringList FolderTree::CheckedPaths() const {
    QStringList paths;
    for (const TUniTreeNode* node : Items().All()) {
        if (node->Checked())
            paths << PathOf(*node);
    }
    return paths;
}

}  // namespace quillix
