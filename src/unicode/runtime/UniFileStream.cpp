#include "unicode/runtime/UniFileStream.h"

#include "unicode/runtime/WidePaths.h"

namespace quillix {
namespace {

FileDescriptor Open(const QString& path, int mode) {
    FileDescriptor file = mode == fmCreate ? WideFileCreate(path) : WideFileOpen(path, mode);
    if (!file) {
        const int code = errno;
        (mode == fmCreate ? RaiseCreateError : RaiseOpenError)(WideExpandFileName(path), code);
    }
    return file;
}

}  // namespace

TUniFileStream::TUniFileStream(const QString& path, int mode) : THandleStream(Open(path, mode)) {}

}  // namespace quillix
