#pragma once

// Steps on names and statements that several rules share.

#include <QString>
#include <QVarLengthArray>

namespace quillix {

// Cuts a name down to its base, in place, and puts the extension back when it goes out of scope.
// A folder part is dropped for good. With `skipExtension` off it does nothing.
class ExtensionAside {
public:
    ExtensionAside(QString& fileName, bool skipExtension);
    ~ExtensionAside();
    ExtensionAside(const ExtensionAside&) = delete;
    ExtensionAside& operator=(const ExtensionAside&) = delete;

private:
    static constexpr int kUsualExtensionLength = 16;

    QString& fileName_;
    QVarLengthArray<QChar, kUsualExtensionLength> extension_;
};

void InsertBeforeExtension(QString& fileName, QStringView text);
// The position counts from 1; one outside the name means its nearer end.
void InsertAtPosition(QString& fileName, int position, QStringView text);

// Whether `text` begins with `start`, ignoring case.
bool StartsWithText(QStringView text, QStringView start);

// Between double quotes.
QString Quoted(const QString& text);
// The words that end the statement of a rule that leaves the extension alone; else empty.
QString SkipExtensionRemark(bool skipExtension);

}  // namespace quillix
