#pragma once

#include <functional>

#include <QMenu>

#include "ui/Messages.h"

namespace quillix {

// The menu that loads and saves an editor's alphabets or scripts. It is filled each time it opens.
class SavedTextsMenu : public QMenu {
public:
    struct Texts {
        Message browseItem;
        Message saveItem;
        Message saveTitle;
        Message savePrompt;
        Message incorrectName;
    };

    struct Store {
        std::function<QStringList()> names;
        std::function<QString()> lastName;
        std::function<void(const QString& name)> load;
        std::function<void(const QString& name)> save;
        std::function<void()> browse;
    };

    SavedTextsMenu(const QString& name, const Texts& texts, Store store, QWidget* parent);

    // Asks for a name first.
    void Save();

private:
    void Rebuild();

    Texts texts_;
    Store store_;
};

}  // namespace quillix
