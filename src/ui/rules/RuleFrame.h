#pragma once

#include <functional>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

#include "engine/rules/Rule.h"
#include "ui/forms/BoundControls.h"
#include "ui/forms/Controls.h"
#include "ui/forms/Dialog.h"
#include "ui/forms/FormGrid.h"
#include "unicode/controls/UniEdit.h"

namespace quillix {

// What an editor asks of the window around it.
struct FrameServices {
    // Lets the user pick a meta tag, which takes the place of the edit's selection.
    std::function<void(TUniEdit&)> insertMetaTag;
    std::function<void(const QString& page)> showHelp;
    OpenPath openFolder;
};

// The editor of one rule, which must outlive it. A subclass only describes its controls, each bound
// to a parameter of the rule.
class RuleFrame : public QWidget {
    Q_OBJECT

public:
    TRule& Rule() const { return rule_; }

    void ReadFromFrame() { bound_.Store(); }
    void WriteToFrame() { bound_.Load(); }
    void FocusFirstControl();

protected:
    // Of a position in a name, or a number of its characters.
    static constexpr BoundControls::Range kPositionRange{1, 260, 1};

    explicit RuleFrame(TRule& rule);

    QCheckBox* SkipExtensionBox(const QString& name, bool& skipExtension);
    QCheckBox* CaseSensitiveBox(bool& caseSensitive);

    // The button, and Ctrl+Insert in the edit, insert a meta tag.
    QToolButton* MetaTagButton(const QString& name, TUniEdit* edit, const FrameServices& services);
    QToolButton* HelpButton(const QString& page, const FrameServices& services);

    // The option "Suffix" and its box "Skip extension", which together choose between two places.
    template <class Where>
    void AddSuffixOption(const QString& buttonName, const QString& boxName, Where& where) {
        auto* button =
            bound_.RadioButton(buttonName, "&Suffix", where, Where::SuffixAfterExtension);
        auto* skip = NewControl<QCheckBox>(this, boxName, "Skip &extension");
        skip->setChecked(true);
        bound_.Bind(
            [&where, button, skip] {
                if (where == Where::SuffixAfterExtension || where == Where::SuffixBeforeExtension) {
                    button->setChecked(true);
                    skip->setChecked(where == Where::SuffixBeforeExtension);
                }
            },
            [&where, button, skip] {
                if (button->isChecked() && skip->isChecked())
                    where = Where::SuffixBeforeExtension;
            });
        grid_.AddOption({button, skip});
    }

    BoundControls bound_{*this};
    FormGrid grid_{*this};

private:
    TRule& rule_;
};

}  // namespace quillix
