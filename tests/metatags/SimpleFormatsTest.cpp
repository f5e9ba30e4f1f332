#include <gtest/gtest.h>

#include <utility>

#include "TagTesting.h"
#include "metatags/Avi.h"
#include "platform/FormatSettings.h"

namespace quillix::test {
namespace {

TEST(Signatures, TheLongestMatchNamesTheFile) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"MZ", "exe|com|dll|drv|sys|ocx|cpl|scr|vxd=Windows Executable"},
        {"M", "="},
        {"", "="},
        {FixtureBytes("clip.avi"), "avi=Windows Audio Video Interleave"},
        {"RIFF1234WEBPVP8 ", "="},
        {FixtureBytes("picture.png"), "png=Portable Network Graphics"},
        {Bytes("PK\3\4\x14\0\x08\0\x08\0"), "jar=JAR Archive"},
        {Bytes("PK\3\4\x14\0\x08\0\x08"), "zip=ZIP Compressed Archive"},
        {Bytes("\xdf\0\0\xaf"), "dcu=Compiled Unit"},
        {Bytes("\xdf\0\0\xfa"), "="},
        {Big(2, 4) + QByteArray(8, '\xff') + QByteArray(35, '\0'), "mac=MacPaint Bitmap Graphic"},
        {"gimp xcf file", "xcf=GIMP Image"},
        {"FLV\1", "flv=Flash Video"},
    };
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(ExpandFor(":BinarySign_Extension:=:BinarySign_Description:", content, "a.txt"),
                  expected);
}

TEST(Html, GivesTheFirstTitleOnOneLine) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"<<TITLE> My page </Title><title>x</title>", "My page"},
        {"<title>\r\n a\r\nb\tc\n</title>", "a  b c"},
        {"<title></title>", ""},
        {"<title>open", ""},
        {"</title><title>x</title>", ""},
        {"<title>Café</title>", "Café"},
        {"<title>Caf\xe9</title>", "Café"},
        {"<meta charset=\"windows-1251\"><title>\xc6\xf3\xea</title>", "Жук"},
        {"<meta charset=\"iso-8859-1\"><title>\x93x\x94</title>", "“x”"},
        {"<meta charset=\"utf-16\"><title>Café</title>", "Café"},
        {"<meta charset=\"us-ascii\"><title>Café</title>", "Café"},
        {"<meta charset=\"nonsense\"><title>Café</title>", "Café"},
    };
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(ExpandFor(":HTML_Title:", content, "a.Html"), expected);
    EXPECT_EQ(ExpandFor(":HTML_Title:", "<title>x</title>", "a.htm"), "x");
    EXPECT_EQ(ExpandFor(":HTML_Title:", "<title>x</title>", "a.txt"), "");
    EXPECT_LT(ExpandFor(":HTML_Title:", "<title>" + QByteArray(1 << 20, 'x') + "</title>", "a.htm")
                  .size(),
              100'000);
}

TEST(Email, ReadsTheHeaderUpToTheFirstBlankLine) {
    const QString all = ":Email_DateSent:|:Email_Subject:|:Email_Sender:";
    EXPECT_EQ(
        ExpandFor(all,
                  "From nobody\r\nSubject:\r\nSUBJECT:  Grüße \r\n folded\r\nSubject: later\r\n"
                  "date: Tue, 10 Jan 2006 15:30:45 +0200\nFrom:Zo\xeb"),
        "2006-01-10 15.30.45|Grüße|Zoë");
    EXPECT_EQ(ExpandFor(all, "From: a\n \r\nSubject: body\nDate: body\n"), "||a");
    EXPECT_EQ(ExpandFor(all, QByteArray(1 << 20, 'x') + "\nFrom: far\n"), "||");

    const QByteArray badDate = "Date: Tue, 10 Foo 2006 15:30:45\nFrom: a\n";
    EXPECT_THROW(ExpandFor(all, badDate), EConvertError);
    EXPECT_EQ(ExpandFor(":Email_Sender:", badDate), "a");
}

TEST(Email, DecodesTheEncodedWordsOfAHeader) {
    const std::pair<const char*, const char*> cases[] = {
        {"=?UTF-8?Q?Gr=C3=BC=C3=9Fe_aus?= \t =?utf-8?b?S8O2bG4=?=", "Grüße ausKöln"},
        {"Re: =?UTF-8?Q?Gr=C3?=  =?UTF-8?Q?=BC?= x =?utf-8*de?q?=C3=BC?=", "Re: Grü x ü"},
        {"=?windows-1251?B?xvPq?= =?iso-8859-1?q?=93a=94?=", "Жук“a”"},
        {"=?x-unknown?Q?a=E9=?= =?utf-8?x?y?= =?utf-8?q?a b?= =?utf-8?q?",
         "aé= =?utf-8?x?y?= =?utf-8?q?a b?= =?utf-8?q?"},
        {"=?koi8-r?b?////?=", "ЪЪЪ"},
    };
    for (const auto& [subject, expected] : cases)
        EXPECT_EQ(ExpandFor(":Email_Subject:", QByteArray("Subject: ") + subject), expected)
            << subject;
    EXPECT_EQ(ExpandFor(":Email_Sender:", "From: =?UTF-8?Q?Zo=C3=AB?= <z@x.org>"), "Zoë <z@x.org>");
}

TEST(Avi, ReadsTheMainHeaderOfAnyRiffFile) {
    const QString all =
        ":AVI_FramesPerSecond: :AVI_TotalFrames: :AVI_DurationMins: :AVI_DurationSecs: "
        ":AVI_Width:x:AVI_Height:";
    const QByteArray clip = FixtureBytes("clip.avi");
    // The encoder cuts the frame time off at 33366 microseconds.
    EXPECT_EQ(
        ExpandFor(all, clip.first(92)),
        QString("29%1971 45 0 2 32x16").replace("%1", TFormatSettings::System().DecimalSeparator));
    EXPECT_EQ(ExpandFor(all, Patched(clip, 32, Little(0, 4))), " 45 0 0 32x16");
    EXPECT_EQ(ExpandFor(all, clip.first(91)), "    x");
    EXPECT_EQ(ExpandFor(all, Patched(clip, 0, "riff")), "    x");
}

TEST(Avi, RoundsRatesAndDurations) {
    const struct {
        std::uint32_t frameTime, frames;
        const char* rate;
        std::uint64_t minutes, seconds;
    } cases[] = {
        {40'000, 1500, "25", 1, 60},
        {33'367, 0, "29,97", 0, 0},
        {500'000, 5, "2", 0, 2},
        {500'000, 7, "2", 0, 4},
        {1, 30'000'000, "1000000", 0, 30},
        {3'000'000, 30, "0,333", 2, 90},
        {0xffffffff, 0xffffffff, "0", 307'445'734'419, 18'446'744'065'120},
    };
    for (const auto& [frameTime, frames, rate, minutes, seconds] : cases) {
        const metatags::AviHeader header{frameTime, frames, 0, 0};
        EXPECT_EQ(header.FramesPerSecond(u','), rate);
        EXPECT_EQ(header.Minutes(), minutes);
        EXPECT_EQ(header.Seconds(), seconds);
    }
}

}  // namespace
}  // namespace quillix::test
