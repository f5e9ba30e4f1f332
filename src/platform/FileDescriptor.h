#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace quillix {

// Owns an open file, socket or pipe. Closing leaves errno as it was.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int number) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        FileDescriptor taken(std::move(other));
        std::swap(number_, taken.number_);
        return *this;
    }
    ~FileDescriptor() {
        if (number_ < 0)
            return;
        const int error = errno;
        close(number_);
        errno = error;
    }

    // -1 when nothing is open.
    int Get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_ = -1;
};

}  // namespace quillix
