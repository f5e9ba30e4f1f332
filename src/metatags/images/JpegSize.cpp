#include "metatags/images/JpegSize.h"

#include <stdio.h>  // jpeglib.h needs it first

// clang-format off
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <array>
#include <csetjmp>

#include "metatags/images/LibraryRead.h"

namespace quillix::metatags {
namespace {

// What the library's callbacks work on.
struct Session {
    TBufferedFileReader& file;
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    std::array<JOCTET, 1024> buffer{};
    std::jmp_buf onError{};
};

template <typename Decoder>
Session& SessionOf(Decoder* decoder) {
    return *static_cast<Session*>(decoder->client_data);
}

// At the end of the file this suspends the library, and the header counts as not read.
boolean Fill(j_decompress_ptr decoder) {
    Session& session = SessionOf(decoder);
    const std::size_t count =
        ReadForLibrary(session.file, session.buffer.data(), session.buffer.size());
    session.source.next_input_byte = session.buffer.data();
    session.source.bytes_in_buffer = count;
    return count > 0 ? TRUE : FALSE;
}

void Skip(j_decompress_ptr decoder, long count) {
    Session& session = SessionOf(decoder);
    const std::size_t wanted = std::max(count, 0L);
    const std::size_t buffered = std::min(wanted, session.source.bytes_in_buffer);
    session.source.next_input_byte += buffered;
    session.source.bytes_in_buffer -= buffered;
    session.file.Skip(static_cast<qint64>(wanted - buffered));
}

// An error jumps back here, so nothing between may need a destructor.
bool ReadHeader(Session& session) {
    session.decoder.client_data = &session;
    session.decoder.err = jpeg_std_error(&session.errors);
    session.errors.output_message = [](j_common_ptr) {};
    session.errors.error_exit = [](j_common_ptr decoder) {
        std::longjmp(SessionOf(decoder).onError, 1);
    };
    if (setjmp(session.onError))
        return false;

    jpeg_create_decompress(&session.decoder);
    session.source.init_source = session.source.term_source = [](j_decompress_ptr) {};
    session.source.fill_input_buffer = Fill;
    session.source.skip_input_data = Skip;
    session.source.resync_to_restart = jpeg_resync_to_restart;
    session.decoder.src = &session.source;
    return jpeg_read_header(&session.decoder, TRUE) == JPEG_HEADER_OK;
}

}  // namespace

QSize JpegSize(TBufferedFileReader& file) {
    Session session{file};
    QSize size;
    if (ReadHeader(session)) {
        size = QSize(static_cast<int>(session.decoder.image_width),
                     static_cast<int>(session.decoder.image_height));
    }
    jpeg_destroy_decompress(&session.decoder);
    return size;
}

}  // namespace quillix::metatags
