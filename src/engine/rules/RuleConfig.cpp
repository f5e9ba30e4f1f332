#include "engine/rules/RuleConfig.h"

#include "platform/Conversions.h"
#include "platform/Utf8.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {

namespace {

constexpr QChar kPairSeparator = u';';
constexpr QChar kKeySeparator = u':';
constexpr QLatin1StringView kHexDigits("0123456789ABCDEF");
constexpr int kBitsPerHexDigit = 4;
constexpr qsizetype kEscapeDigits = 2;

bool IsAsciiAlphaNumeric(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 'a' && byte <= 'z');
}

// The index of the first pair whose key begins with `key`; negative for none.
qsizetype FindPair(QStringView config, QStringView key) {
    qsizetype at = config.indexOf(key);
    while (at > 0 && config[at - 1] != kPairSeparator)
        at = config.indexOf(key, at + 1);
    return at;
}

}  // namespace

QString URLEncode(const QString& value, UrlBlank blank) {
    QString encoded;
    for (const char byte : Narrow(value)) {
        const auto code = static_cast<unsigned char>(byte);
        if (IsAsciiAlphaNumeric(byte)) {
            encoded += QLatin1Char(byte);
        } else if (byte == ' ' && blank == UrlBlank::Plus) {
            encoded += u'+';
        } else {
            encoded += u'%';
            encoded += kHexDigits[code / kHexDigits.size()];
            encoded += kHexDigits[code % kHexDigits.size()];
        }
    }
    return encoded;
}

QString URLDecode(QStringView value) {
    const QByteArray encoded = Narrow(value);
    QByteArray bytes;
    for (qsizetype at = 0; at < encoded.size(); ++at) {
        if (encoded[at] == '%' && at + kEscapeDigits < encoded.size()) {
            const QByteArrayView digits = QByteArrayView(encoded).sliced(at + 1, kEscapeDigits);
            bytes += static_cast<char>(HexToInt64(digits));
            at += kEscapeDigits;
        } else {
            bytes += encoded[at] == '+' ? ' ' : encoded[at];
        }
    }
    return Widen(bytes);
}

qint64 HexToInt64(QByteArrayView text) {
    if (text.endsWith('H') || text.endsWith('h'))
        text.chop(1);
    quint64 value = 0;
    for (const char character : text) {
        const qsizetype digit = kHexDigits.indexOf(QLatin1Char(character), 0, Qt::CaseInsensitive);
        if (digit < 0)
            return 0;
        value = value << kBitsPerHexDigit | static_cast<quint64>(digit);
    }
    return static_cast<qint64>(value);
}

void ConfigWriteString(QString& config, QStringView key, const QString& value) {
    if (!config.isEmpty())
        config += kPairSeparator;
    config += Uni_WideUpperCase(key.toString()) + kKeySeparator + URLEncode(value);
}

void ConfigWriteInt(QString& config, QStringView key, int value) {
    ConfigWriteString(config, key, QString::number(value));
}

void ConfigWriteBool(QString& config, QStringView key, bool value) {
    ConfigWriteInt(config, key, value ? 1 : 0);
}

QString ConfigReadString(QStringView config, QStringView key) {
    const qsizetype pair = FindPair(config, Uni_WideUpperCase(key.toString()));
    const qsizetype separator = pair < 0 ? -1 : config.indexOf(kKeySeparator, pair);
    if (separator < 0)
        return {};
    const QStringView rest = config.sliced(separator + 1);
    const qsizetype end = rest.indexOf(kPairSeparator);
    return URLDecode(end < 0 ? rest : rest.first(end));
}

int ConfigReadInt(QStringView config, QStringView key) {
    return StrToIntDef(ConfigReadString(config, key), 0);
}

bool ConfigReadBool(QStringView config, QStringView key) {
    return ConfigStrToBool(ConfigReadString(config, key), false);
}

bool ConfigStrToBool(QStringView text, bool defaultValue) {
    if (text == u"1" || WideSameText(text, u"true"))
        return true;
    if (text == u"0" || WideSameText(text, u"false"))
        return false;
    return defaultValue;
}

}  // namespace quillix
