#pragma once

#include <QKeyCombination>
#include <QString>

namespace quillix {

// In a caption "&" marks the next character as the hot key, and "&&" stands for "&" itself.

// The 1-based position of the last marked character, or 0.
int WideGetHotkeyPos(QStringView caption);
// That character, or an empty text.
QString WideGetHotkey(QStringView caption);
bool IsWideCharAccel(QChar key, QStringView caption);

// Removes every "&". Far-East captions carry their hot key as "(&F)", which goes as a whole.
QString WideStripHotkey(QString caption);
bool WideSameCaption(const QString& first, const QString& second);
bool WideSameCaptionStr(const QString& first, const QString& second);

// The caption that shows `text` as it stands, with no hot key.
QString LiteralCaption(QString text);

// Such as "Shift+Ctrl+A"; empty for a key that has no name.
QString WideShortCutToText(QKeyCombination shortCut);

}  // namespace quillix
