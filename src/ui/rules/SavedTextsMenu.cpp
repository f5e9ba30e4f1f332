#include "ui/rules/SavedTextsMenu.h"

#include <utility>

#include "ui/forms/Controls.h"
#include "unicode/controls/Hotkeys.h"
#include "unicode/controls/InputQuery.h"
#include "unicode/controls/MessageDialog.h"
#include "utilities/FileNames.h"
#include "utilities/StringRoutines.h"

namespace quillix {

SavedTextsMenu::SavedTextsMenu(const QString& name, const Texts& texts, Store store,
                               QWidget* parent)
    : QMenu(parent), texts_(texts), store_(std::move(store)) {
    setObjectName(name);
    connect(this, &QMenu::aboutToShow, this, &SavedTextsMenu::Rebuild);
}

void SavedTextsMenu::Rebuild() {
    clear();
    for (const QString& name : store_.names()) {
        AddMenuItem(*this, "MenuItem_Saved", LiteralCaption(name),
                    [this, name] { ShowingErrors([&] { store_.load(name); }); });
    }
    if (!isEmpty()) {
        addSeparator();
        AddMenuItem(*this, "MenuItem_Browse", LoadMessage(texts_.browseItem), store_.browse);
    }
    AddMenuItem(*this, "MenuItem_Save", LoadMessage(texts_.saveItem), [this] { Save(); });
}

void SavedTextsMenu::Save() {
    QString name = store_.lastName();
    if (!WideInputQuery(LoadMessage(texts_.saveTitle), LoadMessage(texts_.savePrompt), name))
        return;
    name = StripAmpersands(name);
    if (IsValidFileName(name))
        ShowingErrors([&] { store_.save(name); });
    else if (!name.isEmpty())
        WideShowMessage(LoadMessage(texts_.incorrectName));
}

}  // namespace quillix
