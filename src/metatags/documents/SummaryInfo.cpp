#include "metatags/documents/SummaryInfo.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <span>
#include <variant>

#include "metatags/documents/CompoundFile.h"
#include "metatags/documents/PropertySet.h"
#include "platform/Exception.h"

namespace quillix::metatags {
namespace {

using Info = TSummaryInformation;

// What lies further on is a thumbnail.
constexpr qint64 kMaxStreamSize = 1024 * 1024;

constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::time_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2107;

// A length of time, which is stored like a date.
struct Minutes {
    int Info::*field;
};

struct Binding {
    std::uint32_t id;
    std::variant<QString Info::*, int Info::*, TDateTime Info::*, Minutes> target;
};

constexpr auto kSummary = std::to_array<Binding>({
    {2, &Info::Title},
    {3, &Info::Subject},
    {4, &Info::Author},
    {5, &Info::Keywords},
    {6, &Info::Comments},
    {7, &Info::Template},
    {8, &Info::LastAuthor},
    {9, &Info::RevNumber},
    {10, Minutes{&Info::EditTime}},
    {11, &Info::LastPrinted},
    {12, &Info::Created},
    {13, &Info::LastSaved},
    {14, &Info::PageCount},
    {15, &Info::WordCount},
    {16, &Info::CharCount},
    {18, &Info::AppName},
});

constexpr auto kDocumentSummary = std::to_array<Binding>({
    {2, &Info::Category},
    {3, &Info::PresentationTarget},
    {4, &Info::ByteCount},
    {5, &Info::LineCount},
    {6, &Info::ParagraphCount},
    {7, &Info::SlideCount},
    {8, &Info::NoteCount},
    {9, &Info::HiddenSlideCount},
    {10, &Info::MMClipCount},
    {14, &Info::Manager},
    {15, &Info::Company},
    {17, &Info::CharCount2},
});

TDateTime ToDate(FileTime time) {
    const auto seconds = static_cast<std::time_t>(time.ticks / kTicksPerSecond / 2 * 2);
    const TDateTime date = ToLocalDateTime({seconds - kSecondsFrom1601To1970, 0}).value_or(0);
    const int year = DecodeDate(date).year;
    return year >= kFirstYear && year <= kLastYear ? date : 0;
}

// Stores a value in a field of its own type, and ignores any other pairing.
struct Store {
    Info& info;

    void operator()(QString Info::*field, const QString& text) const { info.*field = text; }
    void operator()(int Info::*field, std::int32_t number) const { info.*field = number; }
    void operator()(TDateTime Info::*field, FileTime time) const { info.*field = ToDate(time); }
    void operator()(Minutes target, FileTime time) const {
        info.*target.field = static_cast<int>(time.ticks / kTicksPerSecond / 60 % 60);
    }
    void operator()(const auto&, const auto&) const {}
};

void ReadPropertySet(CompoundFile& storage, QStringView streamName,
                     std::span<const Binding> bindings, Info& info) {
    PropertySet properties;
    try {
        properties = ParsePropertySet(storage.ReadStream(streamName, kMaxStreamSize));
    } catch (const Exception&) {
        return;
    }
    for (const Binding& binding : bindings) {
        if (const auto found = properties.find(binding.id); found != properties.end())
            std::visit(Store{info}, binding.target, found->second);
    }
}

}  // namespace

void TSummaryInformation::LoadFromFile(TBufferedFileReader& file) {
    if (!CompoundFile::IsCompoundFile(file))
        throw Exception(QStringLiteral("File is not a compound storage"));
    CompoundFile storage(file);
    LoadFromStorage(storage);
}

void TSummaryInformation::LoadFromStorage(CompoundFile& storage) {
    Clear();
    ReadPropertySet(storage, u"\005SummaryInformation", kSummary, *this);
    ReadPropertySet(storage, u"\005DocumentSummaryInformation", kDocumentSummary, *this);
}

}  // namespace quillix::metatags
