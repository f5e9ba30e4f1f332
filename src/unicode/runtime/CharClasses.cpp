#include "unicode/runtime/CharClasses.h"

#include <array>
#include <cerrno>

#include <QString>

#include "platform/SystemError.h"

namespace quillix {
namespace {

std::uint16_t Classify(QChar unit) {
    const auto bit = [](bool holds, std::uint16_t value) { return holds ? value : 0; };
    return bit(unit.isUpper(), C1_UPPER) | bit(unit.isLower(), C1_LOWER) |
           bit(unit.isDigit(), C1_DIGIT) | bit(unit.isSpace(), C1_SPACE) |
           bit(unit.isPunct() || unit.isSymbol(), C1_PUNCT) |
           bit(unit.category() == QChar::Other_Control, C1_CNTRL) |
           bit(unit == u'\t' || unit.category() == QChar::Separator_Space, C1_BLANK) |
           bit(QStringView(u"0123456789ABCDEFabcdef").contains(unit), C1_XDIGIT) |
           bit(unit.isLetter(), C1_ALPHA);
}

}  // namespace

std::uint16_t GetWideCharType(QChar unit) {
    static const auto ascii = [] {
        std::array<std::uint16_t, 0x80> classes{};
        for (std::size_t code = 0; code < classes.size(); ++code)
            classes[code] = Classify(static_cast<char16_t>(code));
        return classes;
    }();
    return unit.unicode() < ascii.size() ? ascii[unit.unicode()] : Classify(unit);
}

std::uint16_t GetWideCharType(QChar unit, int infoType) {
    constexpr int kClassesOfType1 = 1;
    if (infoType != kClassesOfType1) {
        errno = EINVAL;
        RaiseLastOSError();
    }
    return GetWideCharType(unit);
}

}  // namespace quillix
