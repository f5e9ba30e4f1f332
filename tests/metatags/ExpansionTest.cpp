#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <array>
#include <utility>

#include <QDateTime>
#include <QDir>

#include "TagTesting.h"
#include "platform/FileDescriptor.h"

namespace quillix::test {
namespace {

QString AllTags(MetaTag first, MetaTag last = MetaTag::VersionInfo_Comments) {
    QString name;
    for (const TMetaTagRecord& record : MetaTags()) {
        if (record.ID >= first && record.ID <= last)
            name += AddMetaTagDelimiters(record.Name);
    }
    return name;
}

TEST(Catalogue, ListsAndFindsEveryTag) {
    QStringList names{"stale"};
    GetMetaTagNames(names);
    ASSERT_EQ(names.size(), 47);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(static_cast<int>(MetaTagIDByName(names[i].toUpper())), i + 1);

    EXPECT_EQ(MetaTagDescription(u":file_sizekb:"), "Size of file in Kb");
    EXPECT_EQ(MetaTagDescription(u"File_Size\u212aB"), "");
    EXPECT_EQ(MetaTagDescription(u"::Date_Now"), "");
}

TEST(Catalogue, AddsAndRemovesOneDelimiterAtEachEnd) {
    for (const char* name : {"a", ":a", "a:", ":a:"}) {
        EXPECT_EQ(AddMetaTagDelimiters(name), ":a:");
        EXPECT_EQ(RemoveMetaTagDelimiters(QString(name)).toString(), "a");
    }
    EXPECT_EQ(AddMetaTagDelimiters(""), "");
    EXPECT_EQ(AddMetaTagDelimiters(":"), ":");
    EXPECT_TRUE(RemoveMetaTagDelimiters(u":").isEmpty());
}

TEST(Expansion, FindsTheNextTagAtOrAfterAPosition) {
    const struct {
        const char* text;
        qsizetype from;
        const char* rest;
        qsizetype at;
        MetaTag id;
    } cases[] = {
        {"a:b:Hash_MD5:c", 1, "a:bc", 4, MetaTag::Hash_MD5},
        {":Date_Now::date_now:", 2, ":Date_Now:", 11, MetaTag::Date_Now},
        {":Date_Now:", 0, "", 1, MetaTag::Date_Now},
        {":Date_Now:", 2, ":Date_Now:", 2, MetaTag::None},
    };
    for (const auto& [text, from, rest, at, id] : cases) {
        QString searched = text;
        qsizetype position = from;
        MetaTag found = MetaTag::None;
        EXPECT_EQ(FindNextMetaTag(searched, position, found), id != MetaTag::None) << text;
        EXPECT_EQ(searched, rest) << text;
        EXPECT_EQ(position, at) << text;
        EXPECT_EQ(found, id) << text;
    }
}

TEST(Expansion, ReplacesKnownTagsAndLeavesOtherColons) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"a::b:", "a::b:"},
        {"x:File_SizeBytes", "x:File_SizeBytes"},
        {"🎵:file_sizebytes:🎵:File_SizeKB:.", "🎵21🎵0."},
        {":Foo:File_SizeBytes:", ":Foo21"},
        {":File_SizeBytes:File_SizeKB:", "21File_SizeKB:"},
        {"a:ID3_Artist::File_SizeKB::ID3_Title:b", "a0b"},
        {":Email_Subject:File_SizeKB:", "a:Hash_MD5:File_SizeKB:"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(ExpandFor(name, "Subject: a:Hash_MD5:\n"), expected) << name;
}

TEST(Expansion, ContentCannotSteerTheFileButTypedDelimitersCan) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"AC/DC", "AC_DC"},
        {"../../x", ".._.._x"},
        {"..:ID3_Year:", "__:ID3_Year:"},
        {"..", "__"},
        {".", "_"},
        {"a...", "a..."},
        {Bytes("a\\b\tc\0d\x7f\xc2\x85z"), "a_b_c_d__z"},
    };
    for (const auto& [subject, expected] : cases)
        EXPECT_EQ(ExpandFor(":Email_Subject:/n", "Subject: " + subject), QString(expected) + "/n");

    EXPECT_EQ(Expand(":BinarySign_Description:", Fixture("picture.jpg")), "JPEG_JIFF Image");
    EXPECT_EQ(Expand(":EXIF_Date:", Fixture("photo-II.jpg"), {"yyyy/mm"}), "2004/05");
}

TEST(Expansion, AnEmptyValueDoesNotMakeTheNameAbsolute) {
    const std::pair<const char*, const char*> cases[] = {
        {":Email_Sender:/:Email_Subject:/n", "etc/n"},
        {":Email_Sender::ID3_Year:/:ID3_Album:/n", "n"},
        {":Email_Sender::Email_Subject:/n", "etc/n"},
        {"/:Email_Sender:/n", "//n"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(ExpandFor(name, "Subject: etc"), expected) << name;

    EXPECT_EQ(Expand(":EXIF_Date::ID3_Year:/n", Fixture("photo-II.jpg"), {"/yyyy"}), "/2004/n");
}

TEST(Expansion, GivesWhatTheFileSystemKnows) {
    const TempFolder folder;
    const QString sizes = ":File_SizeBytes: :File_SizeKB: :File_SizeMB:";
    const QString path = folder.Write("Música/née.txt", QByteArray(1023, 'x'));
    EXPECT_EQ(Expand(sizes, path), "1023 0 0");
    EXPECT_EQ(Expand(":File_FolderName: :File_DOSName:", path), "Música NÉE.TXT");
    ASSERT_TRUE(QFile::resize(path, 5LL << 30));
    EXPECT_EQ(Expand(sizes, path), "5368709120 5242880 5120");

    const std::timespec moment{QDateTime({2001, 2, 3}, {4, 5, 6}).toSecsSinceEpoch(), 0};
    ASSERT_EQ(utimensat(AT_FDCWD, path.toUtf8(), std::array{moment, moment}.data(), 0), 0);
    EXPECT_EQ(Expand(":File_DateModified:", path), "2001-02-03 04.05.06");

    const QString format = "yyyy-MM-dd HH.mm.ss";
    const QDateTime before = QDateTime::currentDateTime();
    for (const char* tag : {":Date_Now:", ":File_DateCreated:"}) {
        const auto shown = QDateTime::fromString(Expand(tag, folder.Write("new")), format);
        EXPECT_TRUE(shown.isValid() && qAbs(before.daysTo(shown)) <= 1) << tag;
    }
}

TEST(Expansion, OnlyRegularFilesHaveContent) {
    const TempFolder folder;
    EXPECT_EQ(Expand(AllTags(MetaTag::Date_Now), folder.MakeFolder("folder.jpg")), "");
    EXPECT_EQ(Expand(AllTags(MetaTag::Date_Now), folder.Path("missing.jpg")), "");

    ASSERT_EQ(mkfifo(folder.Path("pipe.html").toUtf8(), 0600), 0);
    for (const QString& path :
         {folder.Path("pipe.html"), folder.MakeLink("device.jpg", "/dev/zero"),
          folder.MakeLink("dangling.jpg", "nowhere"), folder.MakeLink("link.jpg", "folder.jpg")})
        EXPECT_EQ(Expand(AllTags(MetaTag::ID3_Artist), path), "");

    EXPECT_EQ(Expand(":Image_Width:", folder.MakeLink("good.png", Fixture("picture.png"))), "24");
}

TEST(Expansion, FourReadersPassOnAnOpenErrorAndTheOthersGiveNothing) {
    const OrdinaryUser user;
    const TempFolder folder;
    const auto locked = [&](const QString& name) {
        QFile::setPermissions(folder.Write(name, "content"), {});
        return folder.Path(name);
    };
    const QString photo = locked("a.jpg");
    for (const char* tag :
         {":Email_Sender:", ":AVI_Width:", ":BinarySign_Extension:", ":EXIF_Make:"})
        EXPECT_THROW(Expand(tag, photo), EFOpenError) << tag;
    EXPECT_EQ(Expand(":ID3_Title::Image_Width::Document_PageCount::Hash_MD5::VersionInfo_Product:",
                     photo),
              "");
    EXPECT_EQ(Expand(":EXIF_Make:", locked("a.tif")), "");
    EXPECT_EQ(Expand(":HTML_Title:", locked("a.htm")), "");
}

TEST(Expansion, OpensAFileOnceAndKeepsWhatItHasRead) {
    const TempFolder folder;
    const QString path = folder.Write("a.jpg", FixtureBytes("photo-II.jpg"));
    const FileDescriptor watch(inotify_init1(IN_NONBLOCK));
    // Equal events in a row are merged, so the closings are watched too.
    ASSERT_GE(inotify_add_watch(watch.Get(), path.toUtf8(), IN_OPEN | IN_CLOSE), 0);

    FileMetaTags file(path, kOptions);
    QString first = ":EXIF_Make: :Image_Width: :ID3_Title::Hash_CRC32:";
    file.Expect(MetaTag::Hash_MD5);
    ReplaceMetaTags(first, file);
    std::array<char, 8 * sizeof(inotify_event)> events{};
    EXPECT_EQ(read(watch.Get(), events.data(), events.size()), ssize_t{sizeof(inotify_event)});

    const QString second = ":EXIF_Model: :Image_Height: :Hash_MD5:";
    const QString expected = Expand(second, path);
    ASSERT_TRUE(QFile::resize(path, 0));
    QString name = second;
    ReplaceMetaTags(name, file);
    EXPECT_EQ(name, expected);

    const QString page = folder.Write("a.htm", "<html><title>Page</title>");
    const FileDescriptor pageWatch(inotify_init1(IN_NONBLOCK));
    ASSERT_GE(inotify_add_watch(pageWatch.Get(), page.toUtf8(), IN_OPEN | IN_CLOSE), 0);
    FileMetaTags pageTags(page, kOptions);
    name = ":HTML_Title: :BinarySign_Extension::Hash_SHA1::Email_Sender:";
    ReplaceMetaTags(name, pageTags);
    EXPECT_EQ(name, "Page 34f9fb52b44b9acf45cf2b337fbd2aa1b61dfdc6");
    EXPECT_EQ(read(pageWatch.Get(), events.data(), events.size()), ssize_t{sizeof(inotify_event)});
}

// Under the sanitizers this also shows that nothing is read out of bounds or leaked.
TEST(Expansion, NoDamageMakesAReaderPrintOrCrash) {
    constexpr qsizetype kPlaces = 40;
    const TempFolder folder;
    const auto expandAll = [&](const QString& name, const QByteArray& content) {
        FileMetaTags file(folder.Write(name, content), kOptions);
        for (const TMetaTagRecord& record : MetaTags()) {
            const QString error = ErrorOf([&] { file.GetMetaTagValue(record.ID); });
            if (error != "no error") {
                EXPECT_EQ(error, "Out of bounds");
                EXPECT_TRUE(record.Name.startsWith(u"EXIF_"));
            }
        }
    };
    testing::internal::CaptureStderr();
    for (const QString& name : QDir(Fixture("")).entryList(QDir::Files)) {
        const QByteArray whole = FixtureBytes(name);
        for (qsizetype at = 0; at < whole.size(); at += whole.size() / kPlaces + 1) {
            expandAll(name, whole.first(at));
            expandAll(name, Patched(whole, at, "\xff\xff\xff\x7f"));
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace quillix::test
