#include "unicode/controls/Hotkeys.h"

#include <QKeySequence>
#include <QLocale>
#include <QRegularExpression>

#include "unicode/runtime/WideStrings.h"

namespace quillix {
namespace {

constexpr char16_t kHotkeyMark = u'&';

bool IsFarEastLocale() {
    const QLocale::Language language = QLocale().language();
    return language == QLocale::Chinese || language == QLocale::Japanese ||
           language == QLocale::Korean;
}

}  // namespace

int WideGetHotkeyPos(QStringView caption) {
    int position = 0;
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == kHotkeyMark && caption[++i] != kHotkeyMark)
            position = i + 1;
    }
    return position;
}

QString WideGetHotkey(QStringView caption) {
    const int position = WideGetHotkeyPos(caption);
    return position > 0 ? QString(caption[position - 1]) : QString();
}

bool IsWideCharAccel(QChar key, QStringView caption) {
    return WideSameText(QString(key), WideGetHotkey(caption));
}

QString WideStripHotkey(QString caption) {
    static const QRegularExpression kBracketedHotkey(R"(\(&..)");
    if (IsFarEastLocale())
        caption.remove(kBracketedHotkey);
    return caption.remove(kHotkeyMark);
}

bool WideSameCaption(const QString& first, const QString& second) {
    return WideSameText(WideStripHotkey(first), WideStripHotkey(second));
}

bool WideSameCaptionStr(const QString& first, const QString& second) {
    return WideStripHotkey(first) == WideStripHotkey(second);
}

QString LiteralCaption(QString text) {
    return text.replace(kHotkeyMark, "&&");
}

QString WideShortCutToText(QKeyCombination shortCut) {
    const QString key = QKeySequence(shortCut.key()).toString();
    if (key.isEmpty())
        return {};

    const auto prefix = [&](Qt::KeyboardModifier modifier, const char* text) {
        return QString(shortCut.keyboardModifiers().testFlag(modifier) ? text : "");
    };
    return prefix(Qt::ShiftModifier, "Shift+") + prefix(Qt::ControlModifier, "Ctrl+") +
           prefix(Qt::AltModifier, "Alt+") + key;
}

}  // namespace quillix
