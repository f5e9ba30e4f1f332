#pragma once

#include <cstdint>

#include "metatags/BufferedFileReader.h"
#include "platform/Exception.h"

namespace quillix::metatags {

// A read for the callback of an image library. No exception may cross its C frames, so a failure
// looks like the end of the file.
inline std::size_t ReadForLibrary(TBufferedFileReader& file, void* destination, std::size_t size) {
    try {
        return file.ReadBuffer({static_cast<std::uint8_t*>(destination), size});
    } catch (const Exception&) {
        return 0;
    }
}

}  // namespace quillix::metatags
