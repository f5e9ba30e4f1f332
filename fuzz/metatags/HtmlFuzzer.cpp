#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#include "metatags/documents/Html.h"
#include "platform/Stream.h"

// This reader takes a path, so the input becomes a file in memory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const quillix::FileDescriptor file(memfd_create("page", 0));
    if (!file || !quillix::WriteAll(file.Get(), QByteArrayView(data, size)))
        std::abort();
    quillix::metatags::GetHtmlTitle("/proc/self/fd/" + QString::number(file.Get()));
    return 0;
}
