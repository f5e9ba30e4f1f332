#include "ui/table/FileColumns.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/RenFile.h"
#include "unicode/runtime/WideStrings.h"
#include "utilities/FileTimes.h"
#include "utilities/NumberText.h"
#include "utilities/StringRoutines.h"

namespace quillix {
namespace {

using File = const TRenFile&;

// A line break would not show in a cell.
template <auto Get>
QString Text(File file) {
    return QString(std::invoke(Get, file)).replace(u'\n', u'↵').replace(u'\r', u'↵');
}

// As it is, since the editor starts from this.
QString NewNameText(File file) {
    return file.GetNewName();
}

template <auto Get>
QString DigitsText(File file) {
    return WideKeepDigits(std::invoke(Get, file));
}

template <auto Get>
qsizetype Length(File file) {
    return std::invoke(Get, file).size();
}

template <auto Get>
QString LengthText(File file) {
    return QString::number(Length<Get>(file));
}

template <auto Get>
QString TimeText(File file) {
    const TDateTime time = std::invoke(Get, file);
    return time > kUnknownFileTime ? DateTimeToStr(time) : QString();
}

QString SizeText(File file) {
    return file.GetSize() < 0 ? QString() : IntToStrGrouped(file.GetSize(), u',');
}

// The second that the cell shows.
template <auto Get>
qint64 Second(File file) {
    return std::llround(std::invoke(Get, file) * kSecondsPerDay * 1000) / 1000;
}

// Orders as the number that the digits form does, however many there are.
template <auto Get>
std::pair<std::size_t, std::string> Number(File file) {
    std::string digits;
    for (const QChar unit : std::invoke(Get, file)) {
        if (unit >= (digits.empty() ? u'1' : u'0') && unit <= u'9')
            digits += unit.toLatin1();
    }
    return {digits.size(), std::move(digits)};
}

template <auto Get>
int ByValue(File a, File b) {
    const auto first = std::invoke(Get, a);
    const auto second = std::invoke(Get, b);
    return (second < first) - (first < second);
}

template <auto Get>
int ByText(File a, File b) {
    return WideCompareText(std::invoke(Get, a), std::invoke(Get, b));
}

constexpr auto kPath = &TRenFile::GetFullPath;
constexpr auto kFolder = &TRenFile::GetPath;
constexpr auto kName = &TRenFile::GetName;
constexpr auto kNewName = &TRenFile::GetNewName;
constexpr auto kExtension = &TRenFile::GetExtension;
constexpr auto kCreated = &TRenFile::GetTimeCreated;
constexpr auto kModified = &TRenFile::GetTimeModified;

}  // namespace

const std::array<FileColumnInfo, kFileColumnCount> kFileColumns{{
    {"State", false, true, [](File) { return QString(); }, ByValue<&TRenFile::State>},
    {"Path", false, false, Text<kPath>, ByText<kPath>},
    {"Folder", false, false, Text<kFolder>, ByText<kFolder>},
    {"Name", false, true, Text<kName>, ByText<kName>},
    {"New Name", false, true, NewNameText, ByText<kNewName>},
    {"Size", true, false, SizeText, ByValue<&TRenFile::GetSize>},
    {"Created", false, false, TimeText<kCreated>, ByValue<Second<kCreated>>},
    {"Modified", false, false, TimeText<kModified>, ByValue<Second<kModified>>},
    {"Extension", false, false, Text<kExtension>, ByText<kExtension>},
    {"Name Digits", true, false, DigitsText<kName>, ByValue<Number<kName>>},
    {"Path Digits", false, false, DigitsText<kPath>, ByValue<Number<kPath>>},
    {"Name Length", true, false, LengthText<kName>, ByValue<Length<kName>>},
    {"New Name Length", true, false, LengthText<kNewName>, ByValue<Length<kNewName>>},
}};

}  // namespace quillix
