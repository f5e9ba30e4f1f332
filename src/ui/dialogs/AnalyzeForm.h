#pragma once

#include <functional>

#include "engine/rules/Rule.h"
#include "ui/forms/Dialog.h"

class QStatusBar;

namespace quillix {

class TUniMemo;

// Tries the rules on a sample text, and tells the positions of its characters.
class TForm_Analyze : public Dialog {
    Q_OBJECT

public:
    // `getRules` gives fresh copies of all rules of the list, checked or not.
    TForm_Analyze(std::function<TRules()> getRules, QWidget* mainWindow);

    // Modal. An empty text leaves the last sample in place.
    void ShowWith(const QString& text);

protected:
    void FormShow() override;

private:
    TUniMemo* AddMemo(const QString& name, const QString& caption);
    void Test();
    void UpdateCaretStatus();

    std::function<TRules()> getRules_;
    TUniMemo* input_ = nullptr;
    TUniMemo* output_ = nullptr;
    QStatusBar* status_;
};

}  // namespace quillix
