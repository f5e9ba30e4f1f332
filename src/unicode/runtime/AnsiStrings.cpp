#include "unicode/runtime/AnsiStrings.h"

#include "platform/Stream.h"
#include "unicode/runtime/UniStringList.h"

namespace quillix {

void TAnsiStrings::Assign(const TPersistent& source) {
    // By way of a copy, because the source may be another view of this very list.
    TUniStringList copy;
    copy.Assign(source);

    SetUpdateState(true);
    Clear();
    Delimiter = static_cast<char>(copy.Delimiter.cell());
    QuoteChar = static_cast<char>(copy.QuoteChar.cell());
    NameValueSeparator = static_cast<char>(copy.NameValueSeparator.cell());
    for (int i = 0; i < copy.Count(); ++i) {
        Insert(i, Narrow(copy.Get(i)));
        PutObject(i, copy.GetObject(i));
    }
    SetUpdateState(false);
}

void TAnsiStrings::AssignTo(TPersistent& destination) const {
    if (!dynamic_cast<TWideStrings*>(&destination)) {
        TPersistent::AssignTo(destination);
        return;
    }
    TUniStringList copy;
    copy.Delimiter = QLatin1Char(Delimiter);
    copy.QuoteChar = QLatin1Char(QuoteChar);
    copy.NameValueSeparator = QLatin1Char(NameValueSeparator);
    AddTo(copy);
    destination.Assign(copy);
}

void TAnsiStrings::AddTo(TWideStrings& destination) const {
    const TWideStrings::UpdateScope update(destination);
    for (int i = 0, count = Count(); i < count; ++i)
        destination.AddObject(Widen(Get(i)), GetObject(i));
}

using Adapter = TAnsiStringsForWideStringsAdapter;

int Adapter::Count() const {
    return wide_.Count();
}

QByteArray Adapter::Get(int index) const {
    return WideStringToStringEx(wide_.Get(index), codePage_);
}

void Adapter::Put(int index, const QByteArray& text) {
    wide_.Put(index, StringToWideStringEx(text, codePage_));
}

void* Adapter::GetObject(int index) const {
    return wide_.GetObject(index);
}

void Adapter::PutObject(int index, void* object) {
    wide_.PutObject(index, object);
}

void Adapter::Insert(int index, const QByteArray& text) {
    wide_.Insert(index, StringToWideStringEx(text, codePage_));
}

void Adapter::Delete(int index) {
    wide_.Delete(index);
}

void Adapter::Clear() {
    wide_.Clear();
}

void Adapter::SetUpdateState(bool updating) {
    if (updating)
        wide_.BeginUpdate();
    else
        wide_.EndUpdate();
}

void Adapter::LoadFromStreamInCodePage(TStream& stream, int codePage) {
    wide_.SetText(StringToWideStringEx(stream.ReadToEnd(), codePage));
}

void Adapter::SaveToStreamInCodePage(TStream& stream, int codePage) const {
    stream.Write(WideStringToStringEx(wide_.Text(), codePage));
}

}  // namespace quillix
