#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <random>

#include <QCryptographicHash>
#include <QFile>

#include "Ratio.h"
#include "metatags/Expansion.h"
#include "platform/FileDescriptor.h"
#include "support/Sandbox.h"

namespace quillix::bench {
namespace {

constexpr qsizetype kHashedSize = 16 << 20;
constexpr qsizetype kBlockSize = 64 << 10;
constexpr int kPhotos = 2000;

QByteArray Noise(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    std::generate(bytes.begin(), bytes.end(), std::minstd_rand());
    return bytes;
}

QString Expand(QString name, const QString& path) {
    FileMetaTags file(path, {.dateTimeFormat = QStringLiteral("dd-mm-yyyy hh.nn.ss")});
    ReplaceMetaTags(name, file);
    return name;
}

template <typename Consume>
void ReadBlocks(const QString& path, Consume consume) {
    const FileDescriptor file(open(path.toUtf8(), O_RDONLY));
    std::array<char, kBlockSize> block;
    for (ssize_t count = 0; (count = read(file.Get(), block.data(), block.size())) > 0;)
        consume(QByteArrayView(block.data(), count));
}

// Both sides read the same file, and must agree on its hash.
template <typename Reference>
void CompareHash(benchmark::State& state, const QString& tag, Reference reference) {
    const test::TempFolder folder;
    const QString path = folder.Write("data", Noise(kHashedSize));
    QString ours;
    QString theirs;
    ReportRatio(
        state, [&] { return SecondsOf([&] { ours = Expand(tag, path); }); },
        [&] { return SecondsOf([&] { theirs = reference(path); }); });
    if (ours != theirs)
        state.SkipWithError("the hashes differ");
}

auto QtHash(QCryptographicHash::Algorithm algorithm) {
    return [algorithm](const QString& path) {
        QCryptographicHash hash(algorithm);
        ReadBlocks(path, [&](QByteArrayView block) { hash.addData(block); });
        return QString(hash.result().toHex());
    };
}

void hash_md5(benchmark::State& state) {
    CompareHash(state, ":Hash_MD5:", QtHash(QCryptographicHash::Md5));
}

void hash_sha1(benchmark::State& state) {
    CompareHash(state, ":Hash_SHA1:", QtHash(QCryptographicHash::Sha1));
}

void hash_crc32(benchmark::State& state) {
    CompareHash(state, ":Hash_CRC32:", [](const QString& path) {
        uLong crc = 0;
        ReadBlocks(path, [&](QByteArrayView block) {
            crc = crc32_z(crc, reinterpret_cast<const Bytef*>(block.data()), block.size());
        });
        return QString::asprintf("%08lx", crc);
    });
}

void exif_tags(benchmark::State& state) {
    QFile sample(test::FixturePath("metatags/fixtures/photo-II.jpg"));
    sample.open(QFile::ReadOnly);
    const QByteArray photo = sample.readAll() + Noise(kBlockSize);
    const test::TempFolder folder;
    QStringList paths;
    QByteArrayList nativePaths;
    for (int i = 0; i < kPhotos; ++i) {
        paths << folder.Write(QString("photo %1.jpg").arg(i), photo);
        nativePaths << paths.last().toUtf8();
    }

    const QString pattern = ":EXIF_Date: :EXIF_Make: :EXIF_Model:.jpg";
    QString name;
    const auto expandAll = [&] {
        for (const QString& path : paths)
            name = Expand(pattern, path);
    };
    const auto readAll = [&] {
        std::array<char, kBlockSize> block;
        for (const QByteArray& path : nativePaths) {
            const FileDescriptor file(open(path, O_RDONLY));
            benchmark::DoNotOptimize(read(file.Get(), block.data(), block.size()));
        }
    };
    ReportRatio(
        state, [&] { return SecondsOf(expandAll); }, [&] { return SecondsOf(readAll); });
    if (name != "06-05-2004 07.08.09 Acme Z 1.jpg")
        state.SkipWithError("the tags were not read");
}

RATIO_BENCHMARK(hash_md5, 20);
RATIO_BENCHMARK(hash_sha1, 20);
RATIO_BENCHMARK(hash_crc32, 20);
RATIO_BENCHMARK(exif_tags, 20);

}  // namespace
}  // namespace quillix::bench
