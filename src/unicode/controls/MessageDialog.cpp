#include "unicode/controls/MessageDialog.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

#include "unicode/controls/Hotkeys.h"
#include "unicode/controls/UniApplication.h"
#include "unicode/controls/UniButton.h"
#include "unicode/controls/UniClipboard.h"
#include "unicode/controls/UniImage.h"
#include "unicode/controls/UniLabel.h"

namespace quillix {
namespace {

using enum TModalResult;
using enum TMsgDlgBtn;
using enum TMsgDlgType;

constexpr QSize kIconSize(32, 32);
constexpr int kSpacing = 16;
constexpr int kButtonSpacing = 6;
constexpr int kDividerLength = 27;
constexpr int kCentered = -1;
// The window's icon and its three buttons share the title bar with the caption, and window
// managers keep a gap around each: six squares of the bar's height make room for them.
constexpr int kTitleBarSquares = 6;

struct ButtonStyle {
    TMsgDlgBtn kind;
    const char* name;
    const char* caption;
    TModalResult result;
};

constexpr std::array<ButtonStyle, 11> kButtonStyles{{
    {mbYes, "Yes", "&Yes", mrYes},
    {mbNo, "No", "&No", mrNo},
    {mbOK, "OK", "OK", mrOk},
    {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbAbort, "Abort", "&Abort", mrAbort},
    {mbRetry, "Retry", "&Retry", mrRetry},
    {mbIgnore, "Ignore", "&Ignore", mrIgnore},
    {mbAll, "All", "&All", mrAll},
    {mbNoToAll, "NoToAll", "N&o to All", mrNoToAll},
    {mbYesToAll, "YesToAll", "Yes to &All", mrYesToAll},
    {mbHelp, "Help", "&Help", mrNone},
}};

struct BoxStyle {
    const char* caption;
    QStyle::StandardPixmap icon;
};

// By TMsgDlgType. A custom box has no entry.
constexpr std::array<BoxStyle, 4> kBoxStyles{{
    {"Warning", QStyle::SP_MessageBoxWarning},
    {"Error", QStyle::SP_MessageBoxCritical},
    {"Information", QStyle::SP_MessageBoxInformation},
    {"Confirm", QStyle::SP_MessageBoxQuestion},
}};

const ButtonStyle& StyleOf(TMsgDlgBtn kind) {
    return kButtonStyles.at(static_cast<std::size_t>(kind));
}

const BoxStyle& StyleOf(TMsgDlgType type) {
    return kBoxStyles.at(static_cast<std::size_t>(type));
}

bool Contains(const TMsgDlgButtons& buttons, TMsgDlgBtn kind) {
    return std::ranges::find(buttons, kind) != buttons.end();
}

// The window manager adds the program's name to the caption, as Qt asks it to, and most draw the
// title in bold. The font is the window manager's own, so this can only come close.
int TitleWidth(const QWidget& form) {
    QString title = form.windowTitle();
    const QString program = QApplication::applicationDisplayName();
    if (!program.isEmpty() && !title.endsWith(program))
        title += (title.isEmpty() ? QString() : QStringLiteral(" \u2014 ")) + program;
    QFont font = form.font();
    font.setBold(true);
    const int bar = form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarSquares * bar;
}

TMsgDlgBtn FirstPresent(const TMsgDlgButtons& buttons, TMsgDlgBtn first, TMsgDlgBtn second,
                        TMsgDlgBtn fallback) {
    if (Contains(buttons, first))
        return first;
    return Contains(buttons, second) ? second : fallback;
}

}  // namespace

TUniMessageForm::TUniMessageForm(QString message, TMsgDlgType type, const TMsgDlgButtons& buttons)
    : TUniForm(FrontWindow()), message_(std::move(message)) {
    setObjectName("MessageForm");
    SetCaption(type == mtCustom ? TUniApplication::Title() : StyleOf(type).caption);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    layout->setSpacing(kSpacing);
    layout->addLayout(CreateBody(type));
    layout->addLayout(CreateButtons(buttons));
    // A box that is narrower than its title would cut it short.
    layout->addStrut(TitleWidth(*this) - 2 * kSpacing);
    MoveToScreenCenter();
}

QBoxLayout* TUniMessageForm::CreateBody(TMsgDlgType type) {
    auto* body = new QHBoxLayout;
    if (type != mtCustom) {
        auto* image = new TUniImage(kIconSize, this);
        image->setObjectName("Image");
        image->SetPicture(style()->standardIcon(StyleOf(type).icon));
        body->addWidget(image, 0, Qt::AlignTop);
    }

    const QString text = QString(message_).replace("\r\n", "\n").replace(u'\r', u'\n');
    auto* label = new TUniLabel(text, this);
    label->setObjectName("Message");
    label->setWordWrap(true);
    const QRect room(0, 0, screen()->availableGeometry().width() / 2, 0);
    const QRect needed =
        label->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::TextExpandTabs, text);
    label->setFixedWidth(needed.width() + 1);
    body->addWidget(label);
    body->addStretch();
    return body;
}

QBoxLayout* TUniMessageForm::CreateButtons(const TMsgDlgButtons& buttons) {
    const TMsgDlgBtn defaultKind = FirstPresent(buttons, mbOK, mbYes, mbRetry);
    const TMsgDlgBtn cancelKind = FirstPresent(buttons, mbCancel, mbNo, mbOK);

    auto* row = new QHBoxLayout;
    row->setSpacing(kButtonSpacing);
    row->addStretch();
    for (const ButtonStyle& style : kButtonStyles) {
        if (!Contains(buttons, style.kind))
            continue;
        auto* button = new TUniButton(style.caption, this);
        button->setObjectName(style.name);
        if (style.kind == mbHelp)
            connect(button, &TUniButton::clicked, this, &TUniMessageForm::RequestHelp);
        else
            connect(button, &TUniButton::clicked, this, [&] { SetModalResult(style.result); });
        if (style.kind == defaultKind) {
            button->setDefault(true);
            button->setFocus();
        }
        if (style.kind == cancelKind)
            cancelButton_ = button;
        buttons_.push_back(button);
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

void TUniMessageForm::SetPosition(int x, int y) {
    move(x >= 0 ? x : pos().x(), y >= 0 ? y : pos().y());
}

void TUniMessageForm::SetDefaultButton(TMsgDlgBtn kind) {
    const QString name = StyleOf(kind).name;
    const auto chosen = std::ranges::find(buttons_, name, &QObject::objectName);
    if (chosen == buttons_.end())
        return;
    for (TUniButton* button : buttons_)
        button->setDefault(button == *chosen);
    (*chosen)->setFocus();
}

QString TUniMessageForm::GetFormText() const {
    QString captions;
    for (const TUniButton* button : buttons_)
        captions += WideStripHotkey(button->Caption()) + "   ";

    const QString divider = QString(kDividerLength, u'-') + "\r\n";
    QString text = divider;
    for (const QString& part : {Caption(), message_, captions})
        text += part + "\r\n" + divider;
    return text;
}

void TUniMessageForm::RequestHelp() {
    HelpContextEvent request(HelpContext, HelpFile);
    QApplication::sendEvent(this, &request);
}

void TUniMessageForm::keyPressEvent(QKeyEvent* event) {
    if (event->keyCombination() == (Qt::CTRL | Qt::Key_C)) {
        QApplication::beep();
        UniClipboard().SetAsWideText(GetFormText());
        return;
    }
    if (event->key() == Qt::Key_Escape && cancelButton_) {
        cancelButton_->click();
        return;
    }
    // Nothing here takes text, so a hot key works without Alt too.
    const QString typed = event->text();
    const auto hit = std::ranges::find_if(buttons_, [&](const TUniButton* button) {
        return !typed.isEmpty() && IsWideCharAccel(typed.front(), button->Caption());
    });
    if (hit != buttons_.end())
        (*hit)->click();
    else
        TUniForm::keyPressEvent(event);
}

std::unique_ptr<TUniMessageForm> WideCreateMessageDialog(const QString& message, TMsgDlgType type,
                                                         const TMsgDlgButtons& buttons) {
    return std::make_unique<TUniMessageForm>(message, type, buttons);
}

TModalResult WideMessageDlg(const QString& message, TMsgDlgType type, const TMsgDlgButtons& buttons,
                            int helpContext) {
    return WideMessageDlgPos(message, type, buttons, helpContext, kCentered, kCentered);
}

TModalResult WideMessageDlgPos(const QString& message, TMsgDlgType type,
                               const TMsgDlgButtons& buttons, int helpContext, int x, int y) {
    return WideMessageDlgPosHelp(message, type, buttons, helpContext, x, y, {});
}

TModalResult WideMessageDlgPosHelp(const QString& message, TMsgDlgType type,
                                   const TMsgDlgButtons& buttons, int helpContext, int x, int y,
                                   const QString& helpFile) {
    const auto form = WideCreateMessageDialog(message, type, buttons);
    form->HelpContext = helpContext;
    form->HelpFile = helpFile;
    form->SetPosition(x, y);
    return form->ShowModal();
}

void WideShowMessage(const QString& message) {
    WideShowMessagePos(message, kCentered, kCentered);
}

void WideShowMessagePos(const QString& message, int x, int y) {
    WideMessageDlgPos(message, mtCustom, {mbOK}, 0, x, y);
}

}  // namespace quillix
