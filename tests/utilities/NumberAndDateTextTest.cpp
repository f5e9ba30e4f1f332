#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "support/Printers.h"
#include "utilities/DateText.h"
#include "utilities/NumberText.h"

namespace quillix {
namespace {

TEST(NumberText, GroupsAndSizes) {
    EXPECT_EQ(IntToStrGrouped(123, u','), "123");
    EXPECT_EQ(IntToStrGrouped(1000, u'.'), "1.000");
    EXPECT_EQ(IntToStrGrouped(123456789, u','), "123,456,789");

    const std::pair<qint64, const char*> sizes[] = {
        {-1, "-1 bytes"},     {1023, "1023 bytes"}, {1024, "1 Kb"},
        {1536, "1,5 Kb"},     {1152, "1,13 Kb"},    {102400, "100 Kb"},
        {1048575, "1024 Kb"}, {1048576, "1 Mb"},    {qint64{1} << 40, "1024 Gb"}};
    for (const auto& [size, text] : sizes)
        EXPECT_EQ(FormatFileSize(size, u','), text);
}

TEST(DateText, AnEmailDateIsTheTimeAsWritten) {
    const TDateTime expected = EncodeDateTime({2006, 1, 10}, {15, 30, 45, 0});
    for (const char* text : {"10 Jan 2006 15:30:45", " Tue, 10 jan 2006 15:30:45 +0200",
                             "Tue,10  JAN  2006  15:30:45 -0530 (X)", "10 Jan 2006 15:30:45 GMT"})
        EXPECT_EQ(ParseDateTimeText(text), expected) << text;
    EXPECT_EQ(SecondsBetweenDates(expected, ParseDateTimeText("10 Jan 2006 15:30 GMT")), -45);

    for (const char* text : {"Tue, 10 Foo 2006 15:30:45", "31 Feb 2006 15:30:45", "", "-"})
        EXPECT_THROW(ParseDateTimeText(text), EConvertError) << text;
}

}  // namespace
}  // namespace quillix
