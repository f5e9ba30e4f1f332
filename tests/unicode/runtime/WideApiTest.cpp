#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "support/Raises.h"
#include "support/Sandbox.h"
#include "unicode/runtime/CharClasses.h"
#include "unicode/runtime/WideApi.h"
#include "unicode/runtime/WideBuffers.h"

namespace quillix {
namespace {

TEST(WideApi, PathsThatDoNotFitAskForTheSizeTheyNeed) {
    const test::TempFolder folder;
    const QString path = folder.Write("name.txt");
    const auto size = path.size();
    char16_t* name = nullptr;

    std::vector<char16_t> buffer(size + 1, u'x');
    EXPECT_EQ(Uni_GetFullPathNameW(path, buffer, &name), size);
    EXPECT_EQ(WideStringFromBuffer(buffer.data(), -1), path);
    EXPECT_EQ(WideStringFromBuffer(name, -1), "name.txt");
    EXPECT_EQ(Uni_GetShortPathNameW(path, buffer), size);

    buffer.assign(size, u'x');
    EXPECT_EQ(Uni_GetFullPathNameW(path, buffer, &name), size + 1);
    EXPECT_EQ(buffer[0], u'\0');
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(Uni_GetShortPathNameW(path, buffer), size + 1);
    EXPECT_EQ(Uni_GetShortPathNameW(folder.Path("missing"), buffer), 0);
    EXPECT_EQ(Uni_GetFullPathNameW(folder.Path() + "/", buffer, &name), size - 8);
    EXPECT_EQ(name, nullptr);

    // A module name that does not fit is cut and left without a terminator.
    const QString program = ProgramPath();
    buffer.assign(program.size() + 2, u'x');
    EXPECT_EQ(Uni_GetModuleFileNameW(nullptr, buffer), program.size());
    EXPECT_EQ(WideStringFromBuffer(buffer.data(), -1), program);
    buffer.assign(5, u'x');
    buffer.push_back(u'y');
    EXPECT_EQ(Uni_GetModuleFileNameW(nullptr, std::span(buffer).first(5)), 5);
    EXPECT_EQ(QStringView(buffer.data(), 6), program.first(5) + u'y');
}

TEST(WideApi, CaseAndClassesGoUnitByUnit) {
    char16_t text[] = u"straße é\U0001F4A9i";
    EXPECT_EQ(Uni_CharUpperBuffW(std::span(text).first(std::size(text) - 1)), 11);
    EXPECT_EQ(WideStringFromBuffer(text, -1), u"STRAßE É\U0001F4A9I");
    EXPECT_EQ(Uni_CharLowerW(u'Ä'), u'ä');

    std::uint16_t types[3] = {};
    EXPECT_TRUE(Uni_GetStringTypeExW(CT_CTYPE1, u"a 1", types));
    EXPECT_EQ(types[0], GetWideCharType(u'a'));
    EXPECT_EQ(types[1], C1_SPACE | C1_BLANK);
    EXPECT_EQ(types[2], C1_DIGIT | C1_XDIGIT);
    EXPECT_FALSE(Uni_GetStringTypeExW(2, u"a", types));
    EXPECT_FALSE(Uni_GetStringTypeExW(CT_CTYPE1, u"abcd", types));
    EXPECT_EQ(GetWideCharType(u'A', CT_CTYPE1), GetWideCharType(u'A'));
    EXPECT_THROW(GetWideCharType(u'A', 2), EOSError);
}

TEST(WideApi, AttributesChangeOnlyWhatTheHostKeeps) {
    const test::OrdinaryUser user;
    const test::TempFolder folder;
    const QString path = folder.Write("a");
    EXPECT_TRUE(Uni_SetFileAttributesW(path, faReadOnly | faHidden));
    EXPECT_EQ(Uni_GetFileAttributesW(path), faReadOnly | faArchive);
    EXPECT_TRUE(Uni_SetFileAttributesW(path, 0));
    EXPECT_EQ(Uni_GetFileAttributesW(path), faArchive);
    EXPECT_TRUE(Uni_CreateDirectoryW(folder.Path("sub")));
    EXPECT_FALSE(Uni_CreateDirectoryW(folder.Path("sub")));
    EXPECT_TRUE(Uni_DeleteFileW(path));
    EXPECT_FALSE(Uni_DeleteFileW(folder.Path("sub")));
    EXPECT_EQ(folder.Entries(), QStringList{"sub/"});
}

}  // namespace
}  // namespace quillix
