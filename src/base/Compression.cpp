/*
 * Wraps zlib for whole strings in memory. Deflate works in a single call, while Inflate goes block
 * by block because the final size is unknown and must stay under a limit. Failures are thrown as
 * Error.
 */
#include "base/Compression.h"

#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "base/Error.h"

namespace vx {

std::string Deflate(std::string_view bytes, int level) {
    // The worst case for this input, so the buffer always has room; compress2 then sets it to the
    // length really used.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), level);
    Expect(status == Z_OK, "cannot compress: {}", zError(status));
    stream.resize(size);
    return stream;
}

std::string Inflate(std::string_view stream, std::size_t limit) {
    z_stream state{};
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());
    Expect(inflateInit(&state) == Z_OK, "cannot start to inflate");
    // Frees zlib's state on every way out, including a throw below.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&state, inflateEnd);

    std::string bytes;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char block[1 << 16];
        state.next_out = reinterpret_cast<Bytef*>(block);
        state.avail_out = sizeof block;
        status = inflate(&state, Z_NO_FLUSH);
        // A stream cut short ends here as well: without input or progress, inflate reports
        // Z_BUF_ERROR, so the loop cannot spin.
        Expect(status == Z_OK || status == Z_STREAM_END, "not a whole zlib stream");
        bytes.append(block, sizeof block - state.avail_out);
        // Checked after each block, so memory passes the limit by one block at most.
        Expect(bytes.size() <= limit, "inflates to more than {} bytes", limit);
    }
    return bytes;
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace vx
