#include "export/swf/BitmapTags.h"

#include <cerrno>
#include <cstdio>

#include "format/swf/SwfMessages.h"
#include "model/bitmap/ShapeBitmap.h"
#include "platform/FileSystem.h"
#include "render/image/BmpFile.h"
#include "render/surface/DibSurface.h"

namespace {

// The first failure stays the cause: a later one neither replaces its text
// nor aborts the writer again.
void Abandon(CExportSwf& writer, const std::string& text)
{
    if (writer.Failed())
        return;
    writer.Fail(text);
    writer.Abort(1);
}

}  // namespace

SwfBitmapData MakeSwfBitmap(const CShapeBitmap& bitmap, bool withPixels)
{
    SwfBitmapData out;
    out.Width = bitmap.GetWidth();
    out.Height = bitmap.GetHeight();
    out.HasAlpha = bitmap.HasAlpha() != 0;
    if (const std::vector<std::uint8_t>* encoded = bitmap.GetEncodedData())
        out.ColorMapped = *encoded;
    out.ColorCount = bitmap.GetPaletteSize();
    if (const std::vector<COLORREF>* pixels = bitmap.GetPixels(); pixels && withPixels) {
        out.Pixels.reserve(pixels->size());
        for (COLORREF p : *pixels)
            out.Pixels.push_back(static_cast<uint32_t>(p) & 0xFFFFFF);
    }
    if (const std::vector<std::uint8_t>* alpha = bitmap.GetAlphaPlane(); alpha && withPixels)
        out.Alpha = *alpha;
    return out;
}

bool ReadBitmapFilePixels(CExportSwf& writer, const std::string& path, const std::string& name, int& width,
                          int& height, std::vector<uint32_t>& pixels)
{
    // An abandoned export reads no more files.
    if (writer.Failed())
        return false;
    std::string problem;
    std::FILE* file = platform::OpenRegularFile(platform::MapPath(path), platform::kMaxMediaFile, problem);
    if (!file) {
        Abandon(writer, swf_messages::Text(IDS_CANT_OPEN_BMP) + " -- " + name + ": " + problem);
        return false;
    }
    std::fclose(file);
    CDibSurface surface;
    if (!render::LoadBmpFile(path, surface, nullptr, 0) || surface.GetWidth() <= 0 || surface.GetHeight() <= 0) {
        Abandon(writer, swf_messages::Text(IDS_BMP_NOT_EXPORTABLE) + " -- " + name + "\n\n" +
                            swf_messages::Text(IDS_JPEG_ERROR_CODE) + " 1\n\n" +
                            swf_messages::Text(IDS_CONVERT_TO_BMP));
        return false;
    }
    width = surface.GetWidth();
    height = surface.GetHeight();
    pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] = surface.GetPixel(x, y) & 0xFFFFFF;
    return true;
}

void WriteDefineBitsJpeg2(CExportSwf& writer, int id, const std::string& path, const std::string& name, int quality)
{
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    if (ReadBitmapFilePixels(writer, path, name, width, height, pixels))
        writer.WriteDefineBitsJpeg2(id, width, height, pixels, quality);
}

void WriteDefineBitsJPEG3(CExportSwf& writer, int id, const std::string& path, const std::string& name, int quality,
                          const std::vector<uint8_t>& alpha)
{
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    if (ReadBitmapFilePixels(writer, path, name, width, height, pixels))
        writer.WriteDefineBitsJPEG3(id, width, height, pixels, quality, alpha);
}
