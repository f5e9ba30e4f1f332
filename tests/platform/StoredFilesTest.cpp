#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/MemIniFile.h"
#include "platform/Stream.h"
#include "platform/WholeFile.h"
#include "support/Raises.h"
#include "support/Sandbox.h"

namespace quillix {
namespace {

using test::MessageOf;
using test::TempFolder;

TEST(WholeFile, SavingKeepsLinkAndModeAndAFailureKeepsTheOldFile) {
    const test::OrdinaryUser user;
    const TempFolder folder;
    const QString real = folder.Write("real", "old");
    const QString link = folder.MakeLink("link", "real");
    ASSERT_EQ(chmod(real.toUtf8(), 0640), 0);

    WriteFileAtomically(link, "new");
    EXPECT_EQ(StatEntry(link)->kind, EntryKind::Link);
    EXPECT_EQ(StatEntry(real)->permissions, 0640U);
    {
        const test::FileSizeLimit fullDisk(2);
        EXPECT_THROW(WriteFileAtomically(real, "too long"), EFCreateError);
    }
    ASSERT_EQ(chmod(real.toUtf8(), 0440), 0);
    EXPECT_EQ(MessageOf<EFCreateError>([&] { WriteFileAtomically(real, "denied"); }),
              "Cannot create file \"" + real + "\". Permission denied");
    EXPECT_EQ(ReadWholeFile(real), "new");
    EXPECT_EQ(folder.Entries(), (QStringList{"link", "real"}));
}

TEST(WholeFile, APipeOrADeviceIsRefusedWithoutWaiting) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo(folder.Path("pipe").toUtf8(), 0600), 0);
    for (const QString& path : {folder.Path("pipe"), folder.Path(), QString("/dev/zero")})
        EXPECT_THROW(ReadWholeFile(path), EFOpenError);
    EXPECT_THROW(WriteFileAtomically(folder.Path("pipe"), "x"), EFCreateError);
}

TEST(WholeFile, AHugeFileIsRefused) {
    const TempFolder folder;
    const QString path = folder.Write("sparse");
    ASSERT_EQ(truncate(path.toUtf8(), off_t{1} << 40), 0);
    EXPECT_THROW(ReadWholeFile(path), EReadError);
}

TEST(Stream, ChecksACountBeforeItAllocates) {
    TMemoryStream stream("abc");
    EXPECT_THROW(stream.ReadBytes(INT64_MAX), EReadError);
    EXPECT_THROW(stream.ReadBytes(-1), EReadError);
    EXPECT_THROW(stream.SetPosition(-1), EStreamError);
    stream.SetPosition(4);
    stream.WriteValue<std::uint16_t>(0x4241);
    EXPECT_EQ(stream.Bytes(), QByteArray("abc\0AB", 6));
}

TEST(MemIniFile, ChangesOnlyWhatIsWritten) {
    const TempFolder folder;
    const QString path = folder.Write(
        "a.ini",
        "; top\n[Other]\nz = caf\xE9, \"x\"\n; note=1\n\n [Main] \r\nKey=a=b \r\nKEY=2\nN=yes");
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Other", "Main"}));
    EXPECT_EQ(ini.ReadSection("main"), (QStringList{"Key", "N"}));
    EXPECT_EQ(ini.ReadString("MAIN", "key", "-"), "a=b");
    EXPECT_EQ(ini.ReadString("Other", "; note", "-"), "-");
    EXPECT_TRUE(ini.ReadBool("Main", "N", true));

    ini.WriteInteger("Main", "N", -5);
    ini.WriteString("New", "Text", "x\n[Main]");
    ini.UpdateFile();
    EXPECT_EQ(folder.Read("a.ini"),
              "; top\r\n[Other]\r\nz = caf\xE9, \"x\"\r\n; note=1\r\n\r\n"
              "[Main]\r\nKey=a=b \r\nKEY=2\r\nN=-5\r\n\r\n[New]\r\nText=x [Main]\r\n\r\n");
}

}  // namespace
}  // namespace quillix
