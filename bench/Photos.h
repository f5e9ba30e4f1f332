#pragma once

#include <sys/stat.h>

#include <QString>

#include "support/Sandbox.h"

namespace quillix::bench {

inline constexpr int kFileCount = 100'000;

inline QString PhotoName(int number) {
    return QString::asprintf("IMG_%06d holiday_photo.jpg", number);
}

// Empty files.
inline void MakePhotos(const test::TempFolder& folder) {
    for (int number = 0; number < kFileCount; ++number)
        mknod(qPrintable(folder.Path(PhotoName(number))), S_IFREG | S_IRUSR | S_IWUSR, 0);
}

}  // namespace quillix::bench
