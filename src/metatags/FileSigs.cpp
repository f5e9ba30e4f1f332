#include "metatags/FileSigs.h"

#include <algorithm>
#include <array>

#include <QByteArray>

namespace quillix::metatags {
namespace {

// The first match wins, so a longer signature stands before a shorter one that it begins with.
constexpr auto FileSigs = std::to_array<TFileSigRecord>({
    {"00000002FFFFFFFFFFFFFFFF000000000000000000000000"
     "0000000000000000000000000000000000000000000000",
     "MAC", "MacPaint Bitmap Graphic"},
    {"24464C3240282329205350535320444154412046494C45", "SAV", "SPSS Data"},
    {"4C0000000114020000000000C000000000000046", "LNK", "Windows Shortcut"},
    {"000100005374616E64617264204A6574204442", "MDB", "Microsoft Access Database"},
    {"0006156100000002000004D200001000", "DB", "Netscape Navigator (v4) database file"},
    {"52494646????????43444441666D7420", "CDA", "Compact Disc Digital Audio (CD-DA)"},
    {"52494646????????415649204C495354", "AVI", "Windows Audio Video Interleave"},
    {"52494646????????524D494464617461", "RMI", "Windows Musical Instrument Digital Interface"},
    {"52494646????????57415645666D7420", "WAV", "Waveform Audio"},
    {"89504E470D0A1A0A0000000D49484452", "PNG", "Portable Network Graphics"},
    {"50532D58204558450000000000000000", "EXE", "Playstation Executable"},
    {"3026B2758E66CF11A6D900AA0062CE6C", "WMA|WMV", "Windows Media File"},
    {"??BE000000AB0000000000000000", "WRI", "Microsoft Write Document"},
    {"0000000020000000FFFF0000FFFF", "RES", "Resource File"},
    {"0000020006040600080000000000", "WK1", "1-2-3 Spreadsheet"},
    {"38425053000100000000000000", "PSD", "Photoshop Image"},
    {"414F4C204665656462616720", "BAG", "AOL Instant Messenger Buddy List"},
    {"52494646????????41434F4E", "ANI", "Windows Animated Cursor"},
    {"110000005343410F000000", "PF", "Windows Prefetch"},
    {"4D54686400000006000100", "MID", "Musical Instrument Digital Interface (MIDI)"},
    {"504B0304140008000800", "JAR", "JAR Archive"},
    {"2E524D460000001200", "RM", "RealMedia Streaming Media"},
    {"67696D702078636620", "XCF", "GIMP Image"},
    {"D0CF11E0A1B11AE1", "DOC|PPT|XLS", "Microsoft Office Document"},
    {"5245474544495434", "REG", "Windows Registry Data"},
    {"300000004C664C65", "EVT", "Windows NT/2000 Event Viewer Log"},
    {"4D53434600000000", "CAB", "Microsoft Cabinet File"},
    {"????????6D6F6F76", "MOV", "QuickTime Movie"},
    {"FF4B455942202020", "SYS", "Keyboard Driver"},
    {"255044462D312E", "PDF", "Adobe Portable Document Format"},
    {"526172211A0700", "RAR", "WinRAR Compressed Archive"},
    {"000001BA210001", "MPG", "MPEG 1 System Stream"},
    {"377ABCAF271C", "7Z", "7-Zip Compressed Archive"},
    {"AC9EBD8F0000", "QDF", "Quicken Data"},
    {"D7CDC69A0000", "WMF", "Windows Metafile"},
    {"010009000003", "WMF", "Windows 3.x Metafile"},
    {"4A4152435300", "JAR", "JARCS Compressed Archive"},
    {"7B5C727466", "RTF", "Rich Text Format File"},
    {"000001BA44", "MPG", "ProgDVBR MPEG2 Video"},
    {"464F524D00", "AIFF", "Audio Interchange File"},
    {"DF0000?F", "DCU", "Compiled Unit"},
    {"00000100", "ICO", "Windows Icon"},
    {"01000000", "EMF", "Extended (Enhanced) Windows Metafile Format"},
    {"CFAD12FE", "DBX", "Outlook Express E-mail Folder"},
    {"47494638", "GIF", "Graphic Interchange Format"},
    {"49492A00", "TIF", "Tagged Image Format"},
    {"4D4D002A", "TIF", "Tagged Image Format"},
    {"00000200", "CUR", "Windows Cursor"},
    {"C5D0D3C6", "EPS", "Encapsulated PostScript"},
    {"3F5F0300", "HLP", "Windows Help File"},
    {"49536328", "CAB", "Install Shield v5.x or 6.x Compressed File"},
    {"504B0304", "ZIP", "ZIP Compressed Archive"},
    {"E3828596", "PWL", "Windows Password List"},
    {"EDABEEDB", "RPM", "RedHat Package Manager"},
    {"50533244", "SYS", "PlayStation 2 Icon"},
    {"FF575043", "WPD", "WordPerfect Document"},
    {"465753", "SWF", "Macromedia Flash Format"},
    {"435753", "SWF", "Shockwave Flash (v5+)"},
    {"464C56", "FLV", "Flash Video"},
    {"FFFB30", "MP3", "MPEG Audio Stream Layer III"},
    {"494433", "MP3", "MPEG/MP3 Audio"},
    {"FFD8FF", "JPG", "JPEG/JIFF Image"},
    {"1F8B08", "GZ", "Gzip Compressed Archive"},
    {"1F9D90", "Z", "UNIX Compressed Archive"},
    {"4D5A", "EXE|COM|DLL|DRV|SYS|OCX|CPL|SCR|VXD", "Windows Executable"},
    {"424D", "BMP", "Windows OS/2 Bitmap Graphics"},
    {"9501", "SKR", "PGP Private Keyring"},
    {"9901", "PKR", "PGP Public Keyring"},
});

constexpr qint64 MaxSignatureLength = FileSigs.front().Signature.size();

static_assert(std::is_sorted(FileSigs.begin(), FileSigs.end(), [](const auto& a, const auto& b) {
    return a.Signature.size() > b.Signature.size();
}));

bool MatchSignature(const QByteArray& headerHex, std::string_view signature) {
    const auto fits = [](char wanted, char digit) { return wanted == '?' || wanted == digit; };
    return headerHex.size() >= std::ssize(signature) &&
           std::equal(signature.begin(), signature.end(), headerHex.begin(), fits);
}

}  // namespace

const TFileSigRecord* FindFileSignature(TBufferedFileReader& file) {
    const QByteArray headerHex = file.ReadUpTo(0, MaxSignatureLength / 2).toHex().toUpper();
    for (const TFileSigRecord& record : FileSigs) {
        if (MatchSignature(headerHex, record.Signature))
            return &record;
    }
    return nullptr;
}

QString GetSignatureExtension(const TFileSigRecord* record) {
    return record ? QString::fromLatin1(record->Extension).toLower() : QString();
}

QString GetSignatureDescription(const TFileSigRecord* record) {
    return record ? QString::fromLatin1(record->Description) : QString();
}

}  // namespace quillix::metatags
