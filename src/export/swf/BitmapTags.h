// JPEG bitmap tags of bitmap files, read by our BMP reader.
#pragma once

#include <string>
#include <vector>

#include "format/swf/ExportSwf.h"

class CShapeBitmap;

// A prepared bitmap as the lossless tags take it: its colour-mapped data,
// and unless `withPixels` is false its pixels and its alpha plane.
SwfBitmapData MakeSwfBitmap(const CShapeBitmap& bitmap, bool withPixels = true);

// The pixels of a bitmap file (0x00BBGGRR, rows top down). A file that
// cannot be opened shows 2091, one that cannot be read 2685; either
// abandons the export (once: later failures show nothing).
bool ReadBitmapFilePixels(CExportSwf& writer, const std::string& path, const std::string& name, int& width,
                          int& height, std::vector<uint32_t>& pixels);

void WriteDefineBitsJpeg2(CExportSwf& writer, int id, const std::string& path, const std::string& name, int quality);
void WriteDefineBitsJPEG3(CExportSwf& writer, int id, const std::string& path, const std::string& name, int quality,
                          const std::vector<uint8_t>& alpha);
