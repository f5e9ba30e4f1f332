#pragma once

#include <span>

#include <QString>

#include "platform/Format.h"

namespace quillix {

// Checks the specifiers, gives each its argument index and renders those for reals. A specifier
// without an index continues after the highest one so far. Raises EFormatSpecError.
QString MakeCanonicalFormat(const QString& pattern, const FormatArgs& args,
                            const TFormatSettings& settings = TFormatSettings::System());

// Format, over the canonical form of the pattern.
QString Uni_WideFormat(const QString& pattern, const FormatArgs& args);
void Uni_WideFmtStr(QString& result, const QString& pattern, const FormatArgs& args,
                    const TFormatSettings& settings = TFormatSettings::System());
// Writes as much as fits and returns the count.
qsizetype Uni_WideFormatBuf(std::span<char16_t> buffer, const QString& pattern,
                            const FormatArgs& args,
                            const TFormatSettings& settings = TFormatSettings::System());

}  // namespace quillix
