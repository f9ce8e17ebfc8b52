/*
 * Inflates gzip data, including several concatenated members, through zlib in 16 KiB chunks, and
 * counts the output against a limit so an oversized result stops early.
 */
#include "gzip.h"

#include <zlib.h>

namespace trelmane::platform {

std::variant<QByteArray, GunzipError> gunzip(const QByteArray &compressed, qsizetype limit)
{
  z_stream stream{};
  // 16 + MAX_WBITS: expect the gzip wrapper, not raw deflate or zlib.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
    return GunzipError::invalid;
  stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
  stream.avail_in = uInt(compressed.size());

  QByteArray out;
  char chunk[16384];
  int result = Z_OK;
  // Loops until a member has ended with no input left; a member that ends while bytes remain
  // restarts inflation for the next member.
  while (result != Z_STREAM_END || stream.avail_in > 0) {
    if (result == Z_STREAM_END) {
      // Another gzip member follows the one just ended.
      if (inflateReset(&stream) != Z_OK)
        break;
    }
    stream.next_out = reinterpret_cast<Bytef *>(chunk);
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END)
      break;
    const qsizetype produced = qsizetype(sizeof chunk - stream.avail_out);
    // Checked before appending, so the output never exceeds limit (exactly limit is allowed);
    // inflateEnd frees zlib's state on this early return.
    if (out.size() + produced > limit) {
      inflateEnd(&stream);
      return GunzipError::tooLarge;
    }
    out.append(chunk, produced);
    if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
      break; // the input ended inside a member
  }
  // Anything else, such as a zlib error, a failed reset or input that ends mid-member, is reported
  // as invalid.
  const bool complete = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!complete)
    return GunzipError::invalid;
  return out;
}

} // namespace trelmane::platform
