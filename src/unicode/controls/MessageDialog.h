#pragma once

#include <memory>
#include <vector>

#include "unicode/controls/UniForm.h"

class QBoxLayout;

namespace quillix {

class TUniButton;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// In the order in which they stand in a box.
enum class TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
};

using TMsgDlgButtons = std::vector<TMsgDlgBtn>;

// A message box. The text is the label "Message"; the buttons are named "Yes", "No", "OK",
// "NoToAll" and so on. Ctrl+C copies the whole box as text.
class TUniMessageForm : public TUniForm {
    Q_OBJECT

public:
    TUniMessageForm(QString message, TMsgDlgType type, const TMsgDlgButtons& buttons);

    // As it was given: the label shows its carriage returns as line breaks.
    const QString& Message() const { return message_; }

    // A negative coordinate keeps the box centred on the screen in that direction.
    void SetPosition(int x, int y);
    // Makes one of the box's buttons the one that Enter presses, in place of the usual choice.
    void SetDefaultButton(TMsgDlgBtn kind);

    // What the Help button asks the application for.
    int HelpContext = 0;
    QString HelpFile;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QBoxLayout* CreateBody(TMsgDlgType type);
    QBoxLayout* CreateButtons(const TMsgDlgButtons& buttons);
    QString GetFormText() const;
    void RequestHelp();

    QString message_;
    std::vector<TUniButton*> buttons_;
    TUniButton* cancelButton_ = nullptr;
};

std::unique_ptr<TUniMessageForm> WideCreateMessageDialog(const QString& message, TMsgDlgType type,
                                                         const TMsgDlgButtons& buttons);

// These return the pressed button, or mrCancel for the close box.
TModalResult WideMessageDlg(const QString& message, TMsgDlgType type,
                            const TMsgDlgButtons& buttons = {TMsgDlgBtn::mbOK},
                            int helpContext = 0);
TModalResult WideMessageDlgPos(const QString& message, TMsgDlgType type,
                               const TMsgDlgButtons& buttons, int helpContext, int x, int y);
TModalResult WideMessageDlgPosHelp(const QString& message, TMsgDlgType type,
                                   const TMsgDlgButtons& buttons, int helpContext, int x, int y,
                                   const QString& helpFile);

// A box with the program's title, no icon and an OK button.
void WideShowMessage(const QString& message);
void WideShowMessagePos(const QString& message, int x, int y);

}  // namespace quillix
