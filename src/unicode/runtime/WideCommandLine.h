#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillix {

// Takes one parameter off the front of a command line; empty at its end. Blanks and control
// characters separate parameters, except between double quotes, which are removed. Nothing else
// has a meaning.
QString WideGetParamStr(QStringView& rest);
QStringList SplitCommandLine(QStringView line);
// As WideGetParamStr, on bytes. Blanks, control characters and quotes are bytes of their own in
// UTF-8, so that the words of a line split first and widened then are those of the widened line.
QByteArray GetParamBytes(QByteArrayView& rest);

// The arguments that the process was started with, decoded as file names are.
class WideCommandLine {
public:
    // The arguments arrive split already, so an empty one is kept in its place.
    WideCommandLine(int argc, const char* const* argv);

    int WideParamCount() const { return static_cast<int>(parameters_.size()); }
    // 0 is the program's file, not the first word. Empty beyond the last.
    QString WideParamStr(int index) const;
    // From 1 to the last.
    const QStringList& Parameters() const { return parameters_; }

private:
    QStringList parameters_;
};

}  // namespace quillix
