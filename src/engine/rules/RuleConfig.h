#pragma once

// The text in which a rule's parameters are stored: KEY:VALUE pairs joined by ";", with each value
// URL-encoded from UTF-8. A reader takes the first pair whose key begins with the one it wants, so
// a key must be written before any longer key that begins with it.

#include <tuple>
#include <type_traits>

#include <QByteArray>
#include <QString>

namespace quillix {

enum class UrlBlank { Plus, Escaped };

QString URLEncode(const QString& value, UrlBlank blank = UrlBlank::Plus);
QString URLDecode(QStringView value);
// Allows a trailing "H"; 0 for a text with any other character that is no hexadecimal digit.
qint64 HexToInt64(QByteArrayView text);

void ConfigWriteString(QString& config, QStringView key, const QString& value);
void ConfigWriteInt(QString& config, QStringView key, int value);
void ConfigWriteBool(QString& config, QStringView key, bool value);

QString ConfigReadString(QStringView config, QStringView key);
int ConfigReadInt(QStringView config, QStringView key);
bool ConfigReadBool(QStringView config, QStringView key);
bool ConfigStrToBool(QStringView text, bool defaultValue);

// Ties a key to a member of a parameter struct. A rule lists its keys once, as a tuple of these in
// the order in which they are written, and hands that to WriteConfig and ReadConfig.
template <typename Parameters, typename Value>
class ConfigKey {
public:
    constexpr ConfigKey(const char16_t* key, Value Parameters::*member)
        : key_(key), member_(member) {}

    void Write(QString& config, const Parameters& parameters) const {
        if constexpr (std::is_same_v<Value, QString>)
            ConfigWriteString(config, key_, parameters.*member_);
        else if constexpr (std::is_same_v<Value, bool>)
            ConfigWriteBool(config, key_, parameters.*member_);
        else
            ConfigWriteInt(config, key_, static_cast<int>(parameters.*member_));
    }

    void Read(QStringView config, Parameters& parameters) const {
        if constexpr (std::is_same_v<Value, QString>)
            parameters.*member_ = ConfigReadString(config, key_);
        else if constexpr (std::is_same_v<Value, bool>)
            parameters.*member_ = ConfigReadBool(config, key_);
        else
            parameters.*member_ = static_cast<Value>(ConfigReadInt(config, key_));
    }

private:
    const char16_t* key_;
    Value Parameters::*member_;
};

template <typename Parameters, typename Keys>
QString WriteConfig(const Parameters& parameters, const Keys& keys) {
    QString config;
    std::apply([&](const auto&... key) { (key.Write(config, parameters), ...); }, keys);
    return config;
}

template <typename Parameters, typename Keys>
void ReadConfig(QStringView config, Parameters& parameters, const Keys& keys) {
    std::apply([&](const auto&... key) { (key.Read(config, parameters), ...); }, keys);
}

}  // namespace quillix
