#pragma once

#include <gtest/gtest.h>

#include <optional>

#include <QStringList>

#include "regex/Regex.h"
#include "support/Printers.h"

namespace quillix::test {

inline TRegex RegexFor(const QString& pattern) {
    TRegex regex;
    regex.SetExpression(pattern);
    return regex;
}

// The subject with every match between angle brackets.
inline QString Marked(const QString& pattern, const QString& subject) {
    return RegexFor(pattern).Replace(subject, u"<$0>", true);
}

template <typename Work>
std::optional<ERegex> ErrorFrom(Work&& work) {
    try {
        work();
    } catch (const ERegex& error) {
        return error;
    }
    return std::nullopt;
}

// As a number, 0 for none.
template <typename Work>
int CodeFrom(Work&& work) {
    const std::optional<ERegex> error = ErrorFrom(work);
    return error ? static_cast<int>(error->Code) : 0;
}

}  // namespace quillix::test
