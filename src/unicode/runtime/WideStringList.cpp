#include "unicode/runtime/WideStringList.h"

#include <algorithm>

#include "platform/Utf16.h"
#include "platform/WholeFile.h"
#include "unicode/runtime/AnsiStrings.h"
#include "unicode/runtime/UniFileStream.h"
#include "unicode/runtime/WideFormat.h"
#include "unicode/runtime/WidePaths.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {
namespace {

template <typename Predicate>
int FirstIndex(int count, Predicate holds) {
    for (int i = 0; i < count; ++i) {
        if (holds(i))
            return i;
    }
    return -1;
}

}  // namespace

void TWideStrings::Put(int index, const QString& text) {
    void* object = GetObject(index);
    Delete(index);
    InsertObject(index, text, object);
}

int TWideStrings::Add(const QString& text) {
    const int index = Count();
    Insert(index, text);
    return index;
}

int TWideStrings::AddObject(const QString& text, void* object) {
    const int index = Add(text);
    PutObject(index, object);
    return index;
}

void TWideStrings::AddStrings(const TWideStrings& source) {
    const UpdateScope update(*this);
    for (int i = 0, count = source.Count(); i < count; ++i)
        AddObject(source.Get(i), source.GetObject(i));
}

void TWideStrings::AddStrings(const TAnsiStrings& source) {
    source.AddTo(*this);
}

void TWideStrings::InsertObject(int index, const QString& text, void* object) {
    Insert(index, text);
    PutObject(index, object);
}

void TWideStrings::Exchange(int first, int second) {
    const UpdateScope update(*this);
    const QString text = Get(first);
    void* object = GetObject(first);
    Put(first, Get(second));
    PutObject(first, GetObject(second));
    Put(second, text);
    PutObject(second, object);
}

void TWideStrings::Move(int from, int to) {
    if (from == to)
        return;
    // Checked first: a refused insertion would lose the item.
    CheckIndex(to, Count());
    const QString text = Get(from);
    void* object = GetObject(from);
    const UpdateScope update(*this);
    Delete(from);
    InsertObject(to, text, object);
}

int TWideStrings::IndexOf(const QString& text) const {
    return FirstIndex(Count(), [&](int i) { return CompareStrings(Get(i), text) == 0; });
}

int TWideStrings::IndexOfName(const QString& name) const {
    return FirstIndex(Count(), [&](int i) {
        const QString item = Get(i);
        const qsizetype separator = item.indexOf(NameValueSeparator);
        return separator >= 0 && CompareStrings(item.first(separator), name) == 0;
    });
}

int TWideStrings::IndexOfObject(const void* object) const {
    return FirstIndex(Count(), [&](int i) { return GetObject(i) == object; });
}

bool TWideStrings::Equals(const TWideStrings& other) const {
    return ToList() == other.ToList();
}

QStringList TWideStrings::ToList() const {
    QStringList items;
    for (int i = 0, count = Count(); i < count; ++i)
        items += Get(i);
    return items;
}

QString TWideStrings::Text() const {
    return (ToList() << QString()).join(u"\r\n");
}

void TWideStrings::SetText(const QString& text) {
    constexpr QStringView kBreaks = u"\r\n\u2028";
    const UpdateScope update(*this);
    Clear();
    const auto end = std::find(text.begin(), text.end(), QChar());
    for (auto next = text.begin(); next != end;) {
        const auto lineEnd = std::find_first_of(next, end, kBreaks.begin(), kBreaks.end());
        Add(QString(next, lineEnd - next));
        next = lineEnd;
        for (const QChar unit : kBreaks)
            next += next != end && *next == unit;
    }
}

WideBuffer TWideStrings::GetText() const {
    return WStrNew(reinterpret_cast<const char16_t*>(Text().utf16()));
}

void TWideStrings::LoadFromFile(const QString& path) {
    TUniFileStream file(path, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TWideStrings::LoadFromStream(TStream& stream) {
    SetText(FromUtf16Bytes(stream.ReadToEnd()));
}

void TWideStrings::SaveToFile(const QString& path) const {
    TMemoryStream content;
    SaveToStream(content);
    WriteFileAtomically(WideExpandFileName(path), content.Bytes());
}

void TWideStrings::SaveToStream(TStream& stream) const {
    stream.Write(Utf16Bytes(Text()));
}

void TWideStrings::BeginUpdate() {
    if (updateCount_++ == 0)
        SetUpdateState(true);
}

void TWideStrings::EndUpdate() {
    if (--updateCount_ == 0)
        SetUpdateState(false);
}

void TWideStrings::Assign(const TPersistent& source) {
    const auto* list = dynamic_cast<const TWideStrings*>(&source);
    if (!list) {
        TPersistent::Assign(source);
    } else if (list != this) {
        const UpdateScope update(*this);
        Clear();
        Delimiter = list->Delimiter;
        QuoteChar = list->QuoteChar;
        NameValueSeparator = list->NameValueSeparator;
        AddStrings(*list);
    }
}

void TWideStrings::AssignTo(TPersistent& destination) const {
    if (dynamic_cast<TWideStrings*>(&destination) || dynamic_cast<TAnsiStrings*>(&destination))
        destination.Assign(*this);
    else
        TPersistent::AssignTo(destination);
}

void TWideStrings::DefineProperties(TFiler& filer) {
    const auto* inherited = dynamic_cast<const TWideStrings*>(filer.Ancestor());
    const bool hasData = inherited ? !Equals(*inherited) : filer.Ancestor() || Count() > 0;
    const auto write = [this](TWriter& writer) {
        writer.WriteList([&] {
            for (const QString& item : ToList())
                writer.WriteWideString(item);
        });
    };
    filer.DefineProperty(
        "Strings", [this](TReader& reader) { ReadData(reader); }, write, hasData);
}

int TWideStrings::CompareStrings(const QString& a, const QString& b) const {
    return WideCompareText(a, b);
}

void TWideStrings::ReadData(TReader& reader) {
    if (reader.NextValue() != ValueKind::List) {
        SetText(reader.ReadWideString());
        return;
    }
    const UpdateScope update(*this);
    Clear();
    reader.ReadList([&] { Add(reader.ReadWideString()); });
}

void TWideStrings::CheckIndex(int index, int limit) {
    if (index < 0 || index >= limit)
        throw EStringListError(Uni_WideFormat("List index out of bounds (%d)", {index}));
}

}  // namespace quillix
