// An Exif block is a TIFF structure in an APP1 segment: directories of 12-byte entries, linked by
// offsets from the block's start. A file controls every offset and count, so each directory is read
// once at most, and the number of directories and the bytes turned into text are limited.

#include "metatags/images/Exif.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "metatags/images/ExifTagNames.h"
#include "platform/Exception.h"
#include "platform/Utf8.h"

namespace quillix::metatags {
namespace {

constexpr std::uint16_t kStartOfImage = 0xffd8;
constexpr std::uint8_t kMarkerPrefix = 0xff;
constexpr std::uint8_t kEndOfImage = 0xd9;
constexpr std::uint8_t kStartOfScan = 0xda;
constexpr std::uint8_t kApp1 = 0xe1;
constexpr QByteArrayView kExifHeader("Exif\0\0", 6);

constexpr std::uint16_t kLittleEndianMark = 0x4949;
constexpr std::uint16_t kBigEndianMark = 0x4d4d;
constexpr std::uint16_t kTiffMagic = 42;
constexpr qint64 kEntrySize = 12;
constexpr qint64 kValueFieldOffset = 8;
constexpr qint64 kValueFieldSize = 4;

constexpr qint64 kMaxOffset = 65535;  // the extent of one segment
constexpr std::size_t kMaxDirectories = 32;
constexpr qint64 kMaxListedBytes = 2 * kMaxOffset;

enum class ValueType : std::uint16_t {
    Byte = 1,
    Ascii = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    Undefined = 7,
    SignedLong = 9,
    SignedRational = 10,
};

struct Entry {
    std::uint16_t tag;
    ValueType type;
    std::uint32_t count;
    std::uint32_t valueField;
};

// 0 for a type that is not read.
qint64 ItemSize(ValueType type) {
    switch (type) {
    case ValueType::Byte:
    case ValueType::Ascii:
    case ValueType::Undefined: return 1;
    case ValueType::Short: return 2;
    case ValueType::Long:
    case ValueType::SignedLong: return 4;
    case ValueType::Rational:
    case ValueType::SignedRational: return 8;
    }
    return 0;
}

std::optional<ExifDirectory> DirectoryBehind(std::uint16_t tag) {
    switch (tag) {
    case 34665: return ExifDirectory::Exif;
    case 34853: return ExifDirectory::Gps;
    case 40965: return ExifDirectory::Interoperability;
    default: return std::nullopt;
    }
}

QByteArray StripControlChars(QByteArray text) {
    text.removeIf([](char c) { return static_cast<unsigned char>(c) < ' '; });
    return text;
}

// Leaves the position at the TIFF header of the first Exif segment, if there is one.
bool FindExifSection(TBufferedFileReader& file) {
    file.SetBigEndian(true);
    if (file.Size() == 0 || file.ReadWordAt(0) != kStartOfImage)
        return false;
    while (file.ReadByte() == kMarkerPrefix) {
        std::uint8_t marker = file.ReadByte();
        while (marker == kMarkerPrefix)
            marker = file.ReadByte();
        if (marker == kEndOfImage || marker == kStartOfScan)
            return false;

        const qint64 segment = file.Position();
        const std::uint16_t length = file.ReadWord();
        if (marker == kApp1 && file.ReadBytes(kExifHeader.size()) == kExifHeader)
            return true;
        file.SetPosition(segment + length);
    }
    return false;
}

// Lists the directories of the section that starts at `sectionStart`.
class TExifStream {
public:
    TExifStream(TBufferedFileReader& file, qint64 sectionStart, QStringList& list,
                std::span<const std::uint16_t> onlyTags)
        : file_(file), sectionStart_(sectionStart), list_(list), onlyTags_(onlyTags) {}

    // Reads a directory, those that it points to and those chained behind it.
    bool ReadExifIFD(std::uint32_t offset, ExifDirectory kind) {
        if (visited_.size() == kMaxDirectories || std::ranges::count(visited_, offset) > 0)
            return false;
        visited_.push_back(offset);
        try {
            SetPosition(offset);
            const qint64 count = file_.ReadWord();
            const qint64 first = file_.Position() - sectionStart_;
            for (qint64 i = 0; i < count; ++i) {
                if (!ReadEntry(first + i * kEntrySize, kind))
                    return false;
            }
            SetPosition(first + count * kEntrySize);
            const std::uint32_t next = file_.ReadLong();
            return next == 0 || (next <= kMaxOffset && ReadExifIFD(next, kind));
        } catch (const Exception&) {
            return false;
        }
    }

private:
    // Goes to `size` bytes at an offset of the section, after checking that they are there.
    void SetPosition(qint64 offset, qint64 size = 1) {
        if (offset + size - 1 > kMaxOffset)
            throw Exception(QStringLiteral("Exif section out of bounds"));
        file_.CheckRange(sectionStart_ + offset, size);
        file_.SetPosition(sectionStart_ + offset);
    }

    bool ReadEntry(qint64 offset, ExifDirectory kind) {
        SetPosition(offset);
        const Entry entry{file_.ReadWord(), ValueType{file_.ReadWord()}, file_.ReadLong(),
                          file_.ReadLong()};
        if (ItemSize(entry.type) == 0)
            return false;
        const qint64 size = ItemSize(entry.type) * entry.count;
        SetPosition(size <= kValueFieldSize ? offset + kValueFieldOffset : entry.valueField, size);

        const auto directory = DirectoryBehind(entry.tag);
        if (directory && ReadExifIFD(entry.valueField, *directory))
            return true;
        if (!onlyTags_.empty() && std::ranges::count(onlyTags_, entry.tag) == 0)
            return true;

        listedBytes_ += kEntrySize + size;
        if (listedBytes_ > kMaxListedBytes)
            return false;
        const QString value = directory ? QStringLiteral("[ ERROR ]") : ReadValue(entry);
        list_.append(ExifTagName(kind, entry.tag) + u'=' + value);
        return true;
    }

    QString ReadValue(const Entry& entry) {
        if (entry.type == ValueType::Ascii)
            return Widen(StripControlChars(file_.ReadBytes(entry.count)));
        if (entry.type == ValueType::Undefined)
            return QString::fromLatin1(file_.ReadBytes(entry.count).toHex(' ').toUpper());

        // A lone 32-bit number is shown even where its count is 0.
        const bool fillsField = ItemSize(entry.type) == kValueFieldSize;
        QString text = entry.count > 0 || fillsField ? ReadNumber(entry.type) : QString();
        for (std::uint32_t i = 1; i < entry.count; ++i)
            text += u',' + ReadNumber(entry.type);
        return text;
    }

    QString ReadNumber(ValueType type) {
        switch (type) {
        case ValueType::Byte: return QString::number(file_.ReadByte());
        case ValueType::Short: return QString::number(file_.ReadWord());
        case ValueType::SignedLong:
            return QString::number(static_cast<std::int32_t>(file_.ReadLong()));
        case ValueType::Rational: return ReadFraction(ValueType::Long);
        case ValueType::SignedRational: return ReadFraction(ValueType::SignedLong);
        default: return QString::number(file_.ReadLong());
        }
    }

    QString ReadFraction(ValueType part) {
        const QString numerator = ReadNumber(part);
        return numerator + u'/' + ReadNumber(part);
    }

    TBufferedFileReader& file_;
    qint64 sectionStart_;
    QStringList& list_;
    std::span<const std::uint16_t> onlyTags_;
    std::vector<std::uint32_t> visited_;
    qint64 listedBytes_ = 0;
};

}  // namespace

bool ReadExifInfo(TBufferedFileReader& file, QStringList& list,
                  std::span<const std::uint16_t> onlyTags) {
    if (!FindExifSection(file))
        return false;
    TExifStream stream(file, file.Position(), list, onlyTags);

    const std::uint16_t byteOrder = file.ReadWord();
    if (byteOrder != kLittleEndianMark && byteOrder != kBigEndianMark)
        return false;
    file.SetBigEndian(byteOrder == kBigEndianMark);
    return file.ReadWord() == kTiffMagic &&
           stream.ReadExifIFD(file.ReadLong(), ExifDirectory::Image);
}

}  // namespace quillix::metatags
