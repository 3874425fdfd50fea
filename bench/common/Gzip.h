// The size of bytes gzipped at level 9, as a web server would send them.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

inline std::size_t Gzipped(const std::string& bytes)
{
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return 0;
    std::vector<unsigned char> out(deflateBound(&z, bytes.size()) + 64);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    const std::size_t size = z.total_out;
    deflateEnd(&z);
    return size;
}

}  // namespace bench
