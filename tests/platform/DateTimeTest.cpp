#include <gtest/gtest.h>

#include <cmath>

#include <QLocale>

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "support/HelpPage.h"
#include "support/Raises.h"

namespace quillix {
namespace {

using test::MessageOf;

TEST(DateTime, CountsDaysAndKeepsTheTimeOfDayBeforeDayZero) {
    EXPECT_EQ(EncodeDate(1970, 1, 1), kUnixEpoch);
    EXPECT_EQ(ToLocalDateTime({43200, 0}), kUnixEpoch + 0.5);
    EXPECT_EQ(EncodeDateTime({1899, 12, 29}, {6, 0, 0, 0}), -1.25);
    EXPECT_EQ(DecodeDate(-1.25), (DateParts{1899, 12, 29}));
    EXPECT_EQ(DecodeTime(-1.25), (TimeParts{6, 0, 0, 0}));
    EXPECT_EQ(DecodeTime(EncodeDateTime({9999, 12, 31}, {23, 59, 59, 999})),
              (TimeParts{23, 59, 59, 999}));
}

TEST(DateTime, RefusesWhatIsNoDate) {
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1));
    EXPECT_EQ(MessageOf<EConvertError>([] { EncodeTime(24, 0, 0, 0); }),
              "Invalid argument to time encode");
    for (const double value : {1e300, -1e6, std::nan("")})
        EXPECT_EQ(FormatDateTime("yyyy-mm-dd mmm", value), "0000-00-00 ");
}

TEST(DateTime, FormatsThePatternLanguage) {
    const TFormatSettings us = TFormatSettings::Of(QLocale("en_US"));
    const TDateTime value = EncodeDateTime({2006, 1, 8}, {15, 4, 5, 7});
    const std::pair<QString, QString> cases[] = {
        {"d dd ddd dddd", "8 08 Sun Sunday"},
        {"ddddd|dddddd", "1/8/2006|Sunday, January 8, 2006"},
        {"m MM mmm mmmm yy YYYY", "1 01 Jan January 06 2006"},
        {"h hh n nn s ss z zzz", "15 15 4 04 5 05 7 007"},
        {"hh:mm dd/mm hh mmm", "15:04 08/01 15 Jan"},
        {"h am/pm, hh A/P, h", "3 pm, 03 P, 15"},
        {"t|tt", "3:04 PM|3:04:05 PM"},
        {"c", "1/8/2006 3:04:05 PM"},
        {"'day' d \"o'clock\" 'open", "day 8 o'clock open"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(FormatDateTime(pattern, value, us), expected);
    EXPECT_EQ(FormatDateTime("h am/pm", 0, us), "12 am");
    EXPECT_EQ(DateTimeToStr(std::trunc(value)), "2006-01-08");
}

TEST(DateTime, ReadsTheShortDateOfEachLocale) {
    const TDateTime value = EncodeDate(2024, 2, 29);
    for (const char* name : {"C", "en_US", "de_DE", "ja_JP", "hu_HU", "bg_BG"}) {
        const TFormatSettings settings = TFormatSettings::Of(QLocale(name));
        EXPECT_EQ(StrToDate(DateToStr(value, settings), settings), value) << name;
    }
    EXPECT_EQ(StrToDate("24-2-29"), value);
    for (const QString text : {"2023-02-29", "", "2024-x-1", "2024-1-1-1"}) {
        EXPECT_EQ(MessageOf<EConvertError>([&] { StrToDate(text); }),
                  "'" + text + "' is not a valid date");
    }
}

TEST(DateTime, IsWrittenAsTheExamplesOfItsHelpPageSay) {
    const TDateTime moment = EncodeDateTime({2024, 3, 5}, {14, 7, 9, 40});
    auto rows = test::HelpPage("DateTimeFormat.html").Rows();  // format, purpose, result
    rows.removeIf([](const QStringList& cells) { return cells.size() < 3; });
    ASSERT_GE(rows.size(), 20);
    for (const QStringList& cells : rows)
        EXPECT_EQ(FormatDateTime(cells[0], moment), cells[2]) << cells[0].toStdString();
}

}  // namespace
}  // namespace quillix
