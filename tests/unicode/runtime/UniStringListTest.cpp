#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "platform/Stream.h"
#include "support/Raises.h"
#include "support/Sandbox.h"
#include "unicode/runtime/UniStringList.h"
#include "unicode/runtime/WideComponentHelper.h"
#include "unicode/runtime/WideProperties.h"

namespace quillix {
namespace {

using test::MessageOf;

TEST(UniStringList, SplitsAndJoinsLines) {
    const std::pair<QString, QStringList> cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\n\u2028b", {"a", "b"}},
        {QString("a") + QChar() + "b", {"a"}},
        {"", {}},
    };
    TUniStringList list;
    for (const auto& [text, lines] : cases) {
        list.SetText(text);
        EXPECT_EQ(list.ToList(), lines);
        EXPECT_EQ(list.Text(), lines.isEmpty() ? "" : lines.join("\r\n") + "\r\n");
    }
}

TEST(UniStringList, ObjectsTravelWithTheirStringsAndErrorsChangeNothing) {
    TUniStringList list;
    int object = 0;
    list.SetText("c=1\nB=2\na=3");
    list.PutObject(0, &object);
    list.Move(0, 1);
    EXPECT_EQ(list.IndexOfObject(&object), 1);
    EXPECT_EQ(list.IndexOfName("A"), 2);
    EXPECT_EQ(MessageOf<EStringListError>([&] { list.Move(0, 3); }),
              "List index out of bounds (3)");

    list.SetSorted(true);
    EXPECT_EQ(list.IndexOfObject(&object), 2);
    EXPECT_EQ(list.IndexOfName("b"), 1);
    EXPECT_EQ(list.Add("b=2"), 1);
    EXPECT_EQ(MessageOf<EStringListError>([&] { list.Move(0, 1); }),
              "Operation not allowed on sorted list");
    list.Duplicates = TDuplicates::Error;
    EXPECT_EQ(MessageOf<EStringListError>([&] { list.Add("b=2"); }),
              "String list does not allow duplicates");
    list.Duplicates = TDuplicates::Accept;
    list.Add("b=2");
    EXPECT_EQ(list.ToList(), (QStringList{"a=3", "b=2", "B=2", "c=1"}));
}

TEST(UniStringList, GrowsInSteps) {
    TUniStringList list;
    QList<int> capacities = {list.Capacity()};
    for (int i = 0; i < 95; ++i) {
        list.Add(QString::number(i));
        if (capacities.back() != list.Capacity())
            capacities += list.Capacity();
    }
    EXPECT_EQ(capacities, (QList<int>{0, 4, 8, 12, 28, 44, 60, 76, 95}));
    EXPECT_EQ(MessageOf<EStringListError>([&] { list.Delete(95); }),
              "List index out of bounds (95)");
    EXPECT_EQ(list.Count(), 95);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
}

TEST(UniStringList, AnUpdateReportsOneChange) {
    TUniStringList list;
    QString events;
    list.OnChanging = [&](TUniStringList&) { events += '<'; };
    list.OnChange = [&](TUniStringList&) { events += '>'; };
    list.Clear();
    list.Add("a");
    list.SetText("a\nb\nc");
    EXPECT_EQ(events, "<>>");
}

TEST(UniStrings, ReadsByTheMarkAndWritesUtf16) {
    const test::TempFolder folder;
    const std::pair<const char*, CharacterSet> cases[] = {
        {"FFFE E900 0D00 0A00 4200 55", CharacterSet::Utf16Le},
        {"FEFF 00E9 000A 0042", CharacterSet::Utf16Be},
        {"EFBBBF C3A9 0D0A 42", CharacterSet::Utf8},
        {"E9 0D0A 42", CharacterSet::Ansi},
    };
    for (const auto& [hex, set] : cases) {
        TUniStringList list;
        list.LoadFromFile(folder.Write("a", QByteArray::fromHex(hex)));
        EXPECT_EQ(list.LastFileCharSet(), set);
        list.SaveToFile(folder.Path("a"));
        EXPECT_EQ(folder.Read("a").toHex(), "fffee9000d000a0042000d000a00");
    }

    TUniStringList list;
    list.LoadFromFile(folder.Write("b", QByteArray::fromHex("EFBBBF F09F92A9 0A")));
    EXPECT_EQ(list.ToList(), QStringList{"💩"});
    list.LoadFromFile(folder.Write("b"));
    EXPECT_EQ(list.LastFileCharSet(), CharacterSet::Ansi);
    EXPECT_EQ(list.Count(), 0);
    list.LoadFromFile(folder.Write("b", "\xFF"));
    EXPECT_EQ(list.LastFileCharSet(), CharacterSet::Ansi);
    EXPECT_EQ(list.ToList(), QStringList{"ÿ"});
}

TEST(UniStrings, TheAdapterShowsTheListInItsCodePage) {
    TUniStringList list;
    TAnsiStringsForWideStringsAdapter cyrillic(list, 1251);
    cyrillic.Insert(0, "\xDF");
    EXPECT_EQ(list.AnsiStrings().Get(0), "Я");

    TUniStringList other;
    list.AnsiStrings().Delimiter = ';';
    other.Assign(list.AnsiStrings());
    other.AnsiStrings().Assign(other);
    EXPECT_TRUE(other.Equals(list));
    EXPECT_EQ(other.Delimiter, u';');
    EXPECT_THROW(other.Assign(TPersistent()), EConvertError);

    TUniStringList target;
    other.AssignTo(target.AnsiStrings());
    target.AddStrings(other.AnsiStrings());
    EXPECT_EQ(target.ToList(), (QStringList{"Я", "Я"}));
    TPersistent unrelated;
    EXPECT_THROW(other.AssignTo(unrelated), EConvertError);
}

QByteArray Stored(TPersistent& instance, TPersistent* ancestor = nullptr) {
    TMemoryStream stream;
    TWriter(stream, ancestor).WriteProperties(instance);
    return stream.Bytes();
}

// `properties` lacks the closing zero.
void Load(TPersistent& instance, const QByteArray& properties) {
    TMemoryStream stream(properties + '\0');
    TReader(stream).ReadProperties(instance);
}

TEST(FormStream, StoresAListOnlyWhenItSaysSomethingNew) {
    TUniStringList list;
    TUniStringList copy;
    const QByteArray utf8Companion = QByteArray("\x0CWideStringsW\x01\x06\x02é") + '\0';
    Load(list, utf8Companion);
    Load(list, utf8Companion);
    EXPECT_EQ(Stored(list), "\x07Strings" + QByteArray::fromHex("01 12 01000000 E900 00 00"));
    Load(copy, Stored(list));
    EXPECT_EQ(Stored(list, &copy), QByteArray(1, '\0'));
    Load(copy, "\x0BWideStrings\x06\x03x\ny");
    EXPECT_EQ(copy.ToList(), (QStringList{"x", "y"}));
    EXPECT_THROW(Load(copy, "\x07Strings\x12\xFF\xFF\xFF\xFF"), EReadError);
}

struct Field : TPersistent {
    std::vector<PublishedProperty> PublishedProperties() override {
        const auto bind = [](const char* name, auto type, QString& value, const QString& initial) {
            return PublishedProperty{name, type, [&] { return value; },
                                     [&](const QString& text) { value = text; }, initial};
        };
        return {bind("Text", PublishedProperty::Type::WideString, text, ""),
                bind("Mask", PublishedProperty::Type::WideChar, mask, "*")};
    }
    void DefineProperties(TFiler& filer) override { DefineWideProperties(filer, *this); }

    QString text;
    QString mask = "*";
};

TEST(FormStream, WidePropertiesHaveCompanions) {
    Field field;
    EXPECT_EQ(Stored(field), QByteArray(1, '\0'));
    Load(field, "\x04Text\x06\x01x\x05TextW\x06\x01y\x09Mask_UTF7\x06\x04+AOk");
    Field copy;
    Load(copy, Stored(field));
    EXPECT_EQ(copy.text + copy.mask, "xé");
    EXPECT_EQ(MessageOf<EReadError>([&] { Load(field, "\x05MaskW\x06\x02xy"); }),
              "Invalid property value");
}

TEST(SyncedWideString, FollowsItsOwnerAndTellsItOfChangesOnly) {
    QString wide = "old";
    QByteArray ansi = "new";
    int calls = 0;
    const auto set = [&](const QByteArray& bytes) {
        ansi = bytes;
        ++calls;
    };
    SetSyncedWideString("new", wide, ansi, set);
    SetSyncedWideString("日", wide, ansi, set);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GetSyncedWideString(wide, ansi), "日");
}

TEST(WideComponentHelper, GoesWithItsComponent) {
    WideComponentHelpers helpers;
    QObject lasting;
    const TWideComponentHelper& helper = TWideComponentHelper::CreateHelper(lasting, helpers);
    {
        QObject brief;
        EXPECT_EQ(FindWideComponentHelper(helpers, &brief), nullptr);
        TWideComponentHelper::CreateHelper(brief, helpers);
    }
    EXPECT_EQ(helpers.size(), 1U);
    EXPECT_EQ(FindWideComponentHelper(helpers, &lasting), &helper);
}

}  // namespace
}  // namespace quillix
