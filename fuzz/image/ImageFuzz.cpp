// Image files come from outside: every reader must take any bytes without
// reading or writing out of bounds, and what it accepts must be a whole
// picture that encodes again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "render/image/BmpFile.h"
#include "render/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Decoder = int (*)(const std::uint8_t*, std::size_t, render::Image&);
    static const Decoder decoders[] = {render::DecodePng, render::DecodeJpeg, render::DecodeGif,  render::DecodeTiff,
                                       render::DecodeBmp, render::DecodePcx,  render::DecodeTarga};
    // The first byte picks a reader, so that each sees every kind of input;
    // the rest goes through the sniffing entry point too.
    if (size == 0)
        return 0;
    render::Image image;
    const Decoder decode = decoders[data[0] % (sizeof decoders / sizeof decoders[0])];
    for (int pass = 0; pass < 2; ++pass) {
        const int result = pass == 0 ? decode(data + 1, size - 1, image) : render::DecodeImage(data + 1, size - 1, image, true);
        if (result == render::kImageOk) {
            const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
            if (image.width <= 0 || image.height <= 0 || image.pixels.size() != count ||
                (!image.indices.empty() && image.indices.size() != count))
                std::abort();
            std::string bytes;
            if (count <= 4096 && !render::EncodeBmp24(image, bytes))
                std::abort();
        } else if (result < 1 || result > 15) {
            std::abort();
        }
    }
    (void)render::ColourCountOfBmp(data, size);
    return 0;
}
