#pragma once

#include <cstdint>
#include <memory>

#include <QByteArray>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

inline TBufferedFileReader FuzzInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), size);
    return TBufferedFileReader(std::make_unique<TMemoryStream>(bytes));
}

}  // namespace quillix::metatags
