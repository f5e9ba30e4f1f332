#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "platform/FormStream.h"

namespace quillix {

// Declares the companions of each published wide property P: "PW" and "P_UTF7". Those of a string
// are only read and dropped; a character is stored in its "PW".
void DefineWideProperties(TFiler& filer, TPersistent& instance);

// For a wide text whose owner keeps only an 8-bit form, and may change that at any time.
const QString& GetSyncedWideString(QString& wide, const QByteArray& ansi);
void SetSyncedWideString(const QString& value, QString& wide, const QByteArray& ansi,
                         const std::function<void(const QByteArray&)>& setAnsi);

}  // namespace quillix
