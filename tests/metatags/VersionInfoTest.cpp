#include <gtest/gtest.h>

#include "TagTesting.h"
#include "metatags/documents/VersionInfo.h"

namespace quillix::test {
namespace {

const QString kAll =
    ":VersionInfo_Version:|:VersionInfo_Product:|:VersionInfo_Company:|"
    ":VersionInfo_Copyright:|:VersionInfo_Description:|:VersionInfo_Comments:";

TEST(VersionInfo, ReadsTheFirstTranslationOf32And64BitFiles) {
    const QString rest = "|Widget|Acme 株式|© 2020 Acme|Input_output tool|Odd";
    EXPECT_EQ(Expand(kAll, Fixture("version32.dll")), "1.2.3.4" + rest);
    EXPECT_EQ(Expand(kAll, Fixture("version64.dll")), "5.6" + rest);

    auto file = ReaderOf(FixtureBytes("version64.dll"));
    const metatags::TVersionInfo info(file);
    EXPECT_EQ(info.GetKey(metatags::VersionKey::LegalTrademarks), "");
    EXPECT_EQ(info.GetKey(metatags::VersionKey::InternalName), "");
}

TEST(VersionInfo, IsEmptyWhereALinkOfTheWayIsMissing) {
    const QByteArray whole = FixtureBytes("version64.dll");
    const auto at = [&](QStringView key) { return whole.indexOf(Utf16Little(key)); };
    constexpr int kVersionTypeEntry = 512 + 16 + 8;
    const QByteArray cases[] = {
        "plain text",
        "MZ",
        whole.first(at(u"ProductName")),
        Patched(whole, kVersionTypeEntry, Little(17, 4)),
        Patched(whole, kVersionTypeEntry + 4, Little(0x80000000, 4)),  // back to the root
        Patched(whole, at(u"Translation"), "X"),
        Patched(whole, at(u"040904b0"), "1"),
        Patched(whole, at(u"StringFileInfo") - 6, Little(0, 2)),
    };
    for (const QByteArray& content : cases)
        EXPECT_EQ(ExpandFor(kAll, content), "|||||") << &content - cases;
}

}  // namespace
}  // namespace quillix::test
