// imgdecode: loads an image file as a bitmap record, the way a document
// loads its pictures, and writes the record's pixel copy with its alpha as a
// PNG file, to compare the readers with other decoders by hand or in tests.
//
//   imgdecode IN -o OUT.png [--info]
//
// Targa files go through the Targa reader. With --info the record's flags are
// printed as JSON.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "render/image/DibFileHandler.h"
#include "render/image/Image.h"
#include "render/surface/DibSurface.h"

namespace {

int Usage(const char* message)
{
    if (message)
        std::cerr << "imgdecode: " << message << '\n';
    std::cerr << "usage: imgdecode IN -o OUT.png [--info]\n";
    return 2;
}

// The alpha of a pixel as the record gives it: the alpha plane, or for a
// palette image with a transparent entry that entry's alpha.
int AlphaAt(const CShapeBitmap& bitmap, int x, int y)
{
    if (bitmap.HasAlpha())
        return bitmap.GetAlpha(x, y);
    const auto* encoded = bitmap.GetEncodedData();
    if (!encoded || !bitmap.IsPaletteImage() || !bitmap.HasTransparentIndex())
        return 255;
    const std::size_t table = static_cast<std::size_t>(bitmap.GetPaletteSize()) * 4;
    const std::size_t stride = (static_cast<std::size_t>(bitmap.GetWidth()) + 3) & ~std::size_t(3);
    const std::size_t at = table + stride * y + x;
    if (at >= encoded->size())
        return 255;
    const std::size_t entry = static_cast<std::size_t>((*encoded)[at]) * 4 + 3;
    return entry < table ? (*encoded)[entry] : 255;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string input, output;
    bool info = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc)
            output = argv[++i];
        else if (arg == "--info")
            info = true;
        else if (!arg.empty() && arg[0] == '-')
            return Usage(("unknown option " + arg).c_str());
        else if (input.empty())
            input = arg;
        else
            return Usage("more than one input");
    }
    if (input.empty() || output.empty())
        return Usage(nullptr);

    render::Image image;
    nlohmann::json flags;
    if (render::HasImageExtension(input, "tga")) {
        CDibSurface surface;
        CDibFileHandlerTarga targa;
        if (!targa.Read(surface, input)) {
            std::cerr << "imgdecode: " << input << ": not loaded\n";
            return 1;
        }
        render::AllocateImage(image, surface.GetWidth(), surface.GetHeight(), false);
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = 0xFF000000u | (surface.GetBits()[i] & 0x00FFFFFFu);
        flags = {{"width", image.width}, {"height", image.height}, {"targa", true}};
    } else {
        CDocumentHost document;
        CDavBitmap bitmap(input);
        if (!bitmap.LoadImage(document, 1, 0, 0) || !bitmap.HasImageData()) {
            std::cerr << "imgdecode: " << input << ": not loaded\n";
            return 1;
        }
        if (!render::AllocateImage(image, bitmap.GetWidth(), bitmap.GetHeight(), false))
            return 1;
        image.hasAlpha = true;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.pixels[static_cast<std::size_t>(y) * image.width + x] =
                    std::uint32_t(AlphaAt(bitmap, x, y)) << 24 | render::PixelFromColorRef(bitmap.GetPixel(x, y));
        int width = 0, height = 0;
        const int sized = CShapeBitmap::GetImageSize(input, width, height);
        flags = {{"width", bitmap.GetWidth()},
                 {"height", bitmap.GetHeight()},
                 {"alpha", bitmap.HasAlpha()},
                 {"palette", bitmap.IsPaletteImage()},
                 {"transparentIndex", bitmap.HasTransparentIndex()},
                 {"transparentInUse", bitmap.IsTransparentInUse()},
                 {"transparentColor", bitmap.GetTransparentColor()},
                 {"paletteSize", bitmap.GetPaletteSize()},
                 {"encodedSize", bitmap.GetEncodedSize()},
                 {"headerSize", sized ? nlohmann::json::array({width, height}) : nlohmann::json()}};
    }
    if (render::WriteImageFile(output, image) != render::kImageOk) {
        std::cerr << "imgdecode: cannot write " << output << '\n';
        return 1;
    }
    if (info)
        std::cout << flags.dump() << '\n';
    return 0;
}
