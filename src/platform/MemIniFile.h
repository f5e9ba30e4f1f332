#pragma once

#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace quillix {

// An INI file in memory. Names ignore case. Order, comments and every key that nobody writes to
// are kept, byte for byte. A section that occurs twice is one section; of a repeated key the
// first holds.
class TMemIniFile {
public:
    // A missing file is an empty one. Raises EStreamError for one that cannot be read.
    explicit TMemIniFile(QString fileName);

    QStringList ReadSections() const;
    // The keys of one section.
    QStringList ReadSection(const QString& section) const;

    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    // Any integer but 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool fallback) const;

    // A line break in a value would start another key, so it is written as a blank.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    void DeleteKey(const QString& section, const QString& key);
    // Saves atomically, with an empty line after each section. Raises EFCreateError.
    void UpdateFile(const QByteArray& lineEnd = "\r\n") const;

private:
    struct Section {
        QByteArray name;
        QList<QByteArray> lines;
        QHash<QString, qsizetype> lineOfKey;
        void Append(const QByteArray& line);
    };

    const Section* Find(const QString& name) const;
    Section& FindOrAdd(const QByteArray& name);

    QString fileName_;
    QList<QByteArray> preamble_;
    std::vector<Section> sections_;
    QHash<QString, std::size_t> sectionOfName_;
};

}  // namespace quillix
