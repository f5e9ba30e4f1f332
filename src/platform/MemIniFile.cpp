#include "platform/MemIniFile.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/CaseMapping.h"
#include "platform/Conversions.h"
#include "platform/FileSystem.h"
#include "platform/Utf8.h"
#include "platform/WholeFile.h"

namespace quillix {
namespace {

QString Folded(QString name) {
    std::transform(name.begin(), name.end(), name.begin(), UpperUnit);
    return name;
}

std::optional<QString> KeyOf(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || Trim(line).startsWith(';'))
        return std::nullopt;
    return Widen(Trim(line.first(equals)));
}

}  // namespace

void TMemIniFile::Section::Append(const QByteArray& line) {
    if (const auto key = KeyOf(line); key && !lineOfKey.contains(Folded(*key)))
        lineOfKey.insert(Folded(*key), lines.size());
    lines += line;
}

TMemIniFile::TMemIniFile(QString fileName) : fileName_(std::move(fileName)) {
    if (!StatTarget(fileName_))
        return;
    QByteArray content = WithoutByteOrderMark(ReadWholeFile(fileName_)).toByteArray();

    Section* section = nullptr;
    for (const QByteArray& line : content.replace('\r', '\n').split('\n')) {
        const QByteArray trimmed = Trim(line);
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith('[') && trimmed.endsWith(']'))
            section = &FindOrAdd(Trim(trimmed.sliced(1, trimmed.size() - 2)));
        else if (section)
            section->Append(line);
        else
            preamble_ += line;
    }
}

const TMemIniFile::Section* TMemIniFile::Find(const QString& name) const {
    const auto found = sectionOfName_.find(Folded(name));
    return found == sectionOfName_.end() ? nullptr : &sections_[*found];
}

TMemIniFile::Section& TMemIniFile::FindOrAdd(const QByteArray& name) {
    const QString folded = Folded(Widen(name));
    if (!sectionOfName_.contains(folded)) {
        sectionOfName_.insert(folded, sections_.size());
        sections_.push_back({.name = name});
    }
    return sections_[sectionOfName_[folded]];
}

QStringList TMemIniFile::ReadSections() const {
    QStringList names;
    for (const Section& section : sections_)
        names += Widen(section.name);
    return names;
}

QStringList TMemIniFile::ReadSection(const QString& section) const {
    QStringList keys;
    const Section* found = Find(section);
    for (qsizetype i = 0; found && i < found->lines.size(); ++i) {
        if (const auto key = KeyOf(found->lines[i]); key && found->lineOfKey[Folded(*key)] == i)
            keys += *key;
    }
    return keys;
}

QString TMemIniFile::ReadString(const QString& section, const QString& key,
                                const QString& fallback) const {
    const Section* found = Find(section);
    const qsizetype index = found ? found->lineOfKey.value(Folded(key), -1) : -1;
    if (index < 0)
        return fallback;
    const QByteArray line = Trim(found->lines[index]);
    return Widen(line.sliced(line.indexOf('=') + 1));
}

int TMemIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    return StrToIntDef(ReadString(section, key, {}), fallback);
}

bool TMemIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
    return ReadInteger(section, key, fallback) != 0;
}

void TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const QByteArray line =
        Narrow(QString(key + u'=' + value)).replace('\r', ' ').replace('\n', ' ');
    Section& target = FindOrAdd(Narrow(section));
    if (const qsizetype index = target.lineOfKey.value(Folded(key), -1); index >= 0)
        target.lines[index] = line;
    else
        target.Append(line);
}

void TMemIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TMemIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteInteger(section, key, value);
}

void TMemIniFile::DeleteKey(const QString& section, const QString& key) {
    if (!Find(section))
        return;
    Section& target = FindOrAdd(Narrow(section));
    target.lineOfKey.clear();
    for (const QByteArray& line : std::exchange(target.lines, {})) {
        if (const auto name = KeyOf(line); !name || Folded(*name) != Folded(key))
            target.Append(line);
    }
}

void TMemIniFile::UpdateFile(const QByteArray& lineEnd) const {
    QList<QByteArray> lines = preamble_;
    for (const Section& section : sections_)
        lines << '[' + section.name + ']' << section.lines << QByteArray();
    WriteFileAtomically(fileName_, (lines << QByteArray()).join(lineEnd));
}

}  // namespace quillix
