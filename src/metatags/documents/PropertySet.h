#pragma once

#include <cstdint>
#include <map>
#include <variant>

#include <QByteArray>
#include <QString>

namespace quillix::metatags {

struct FileTime {
    std::uint64_t ticks;  // of 100 ns, since 1601 in universal time
};

using PropertyValue = std::variant<std::int32_t, QString, FileTime>;
using PropertySet = std::map<std::uint32_t, PropertyValue>;

// The numbers, texts and times in the first section of a property-set stream, by identifier.
// Properties of other types and damaged ones are left out.
PropertySet ParsePropertySet(const QByteArray& bytes);

}  // namespace quillix::metatags
