#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <set>

#include "platform/CaseMapping.h"
#include "platform/FileName.h"
#include "platform/FolderReader.h"
#include "support/Sandbox.h"

namespace quillix {
namespace {

// An empty file whose name is these bytes.
void Touch(const test::TempFolder& folder, const QByteArray& name) {
    const QByteArray path = folder.Path().toUtf8() + '/' + name;
    const int file = open(path.constData(), O_CREAT | O_WRONLY | O_EXCL, 0600);
    ASSERT_GE(file, 0) << path.toHex().constData();
    close(file);
}

QStringList Listed(const QString& folder) {
    QStringList names;
    for (FolderReader entry(folder); entry.Next();)
        names += entry.Name();
    return names;
}

QStringList Decoded(const std::vector<QByteArray>& names) {
    QStringList decoded;
    for (const QByteArray& name : names)
        decoded += DecodeFileName(name);
    return decoded;
}

TEST(FolderReader, ListsByUpperCasedUnitsAndThenByUnits) {
    std::vector<QByteArray> ordered{"A", "a", "b"};
    for (int number = 1; number <= 30; ++number) {
        const QByteArray name = QByteArray::number(number).rightJustified(4, '0');
        ordered.push_back("IMG_" + name + (number == 5 ? ".JPG" : ".jpg"));
        if (number == 5)
            ordered.insert(ordered.end(), {"IMG_0005.jpg", "img_0005.jpg"});
    }
    ordered.insert(ordered.end(), {"Z", "_x", "\xC3\x89", "\xC3\xA9", "\xC3\x9F", "\xD0\xB6",
                                   "\xF0\x9F\x98\x80", "\x80", "\xF2\xB0\x88\x80", "\xFF",
                                   "\xEF\xBC\xBA"});  // É é ß ж 😀 escapes, then the wide Z

    test::TempFolder temp;
    std::vector<QByteArray> shuffled = ordered;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    for (const QByteArray& name : shuffled)
        Touch(temp, name);
    EXPECT_EQ(Listed(temp.Path()), Decoded(ordered));
}

TEST(FolderReader, EachEntryKeepsItsOwnKindAndStatus) {
    test::TempFolder temp;
    temp.Write("b/inside");
    temp.Write("C", "123");
    temp.Write("a", "1");
    temp.MakeLink("B", temp.Path("b"));
    temp.Write(".hidden");

    QStringList seen;
    for (FolderReader entry(temp.Path()); entry.Next();) {
        const auto status = entry.Status();
        ASSERT_TRUE(status);
        seen += QString("%1 %2%3 %4")
                    .arg(entry.Name())
                    .arg(int(entry.IsFolder()))
                    .arg(int(entry.IsHidden()))
                    .arg(status->size);
    }
    EXPECT_EQ(seen,
              (QStringList{".hidden 01 0", "a 00 1",
                           "B 00 " + QString::number(temp.Path("b").size()), "b 10 0", "C 00 3"}));

    FolderReader missing(temp.Path("none"));
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(missing.Next());
}

// The plain rule, one comparison at a time, against the reader's sort of a large folder.
bool ComesFirst(const QString& a, const QString& b) {
    const auto upper = [](QChar unit) { return UpperUnit(unit).unicode(); };
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](QChar x, QChar y) { return upper(x) == upper(y); });
    if (mismatch.first != a.end() && mismatch.second != b.end())
        return upper(*mismatch.first) < upper(*mismatch.second);
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

TEST(FolderReader, ALargeFolderTakesTheOrderOfThePlainRule) {
    const QByteArray pieces[] = {"a",
                                 "A",
                                 "b",
                                 "_",
                                 "1",
                                 "10",
                                 ".",
                                 "\xC3\x9F",
                                 "\xC3\xA9",
                                 "\xC3\x89",
                                 "\xF0\x9F\x98\x80",
                                 "\x80",
                                 "\xFF",
                                 "\xF2\xB0\x88\x80"};
    std::mt19937 random(3);
    // In one folder half of the names share a beginning, in the other all do.
    for (const unsigned shared : {2, 1}) {
        std::set<QByteArray> names;
        while (names.size() < 3000) {
            QByteArray name = random() % shared == 0 ? "IMG_0000 holiday trip " : "";
            for (int length = 1 + random() % 6; length > 0; --length)
                name += pieces[random() % std::size(pieces)];
            if (name != "." && name != "..")
                names.insert(name);
        }

        test::TempFolder temp;
        for (const QByteArray& name : names)
            Touch(temp, name);
        QStringList expected = Decoded({names.begin(), names.end()});
        std::sort(expected.begin(), expected.end(), ComesFirst);
        EXPECT_EQ(Listed(temp.Path()), expected);
    }
}

}  // namespace
}  // namespace quillix
