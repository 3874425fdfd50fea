// What is on the screen turned into image files. The screen here is the
// program's own: every top-level window is painted into pixels the program
// owns (ui::PaintWindow), and a screen rectangle is made up of those
// pictures, so a capture sees exactly what the windows show without asking
// a display server. Pictures go through packed device-independent bitmaps
// (a 40-byte info header, a colour table, rows bottom-up padded to 4 bytes)
// into BMP files, and through the program's image codecs into JPG and PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Window.h"
#include "render/image/Image.h"

class CDibSurface;

namespace ui {

using platform::HWND;
using platform::RECT;

// Header, colour table and pixel rows of one picture, as one block.
using PackedDib = std::vector<std::uint8_t>;

// Bit count and colours used of a packed DIB made from a picture of
// `depth` bits per pixel (planes × bits): 17 or more give 24 bits and no
// table, 9 to 16 give 16 bits, 5 to 8 give 8 bits with 2^depth colours, 3 or
// 4 give 4 bits with 2^depth colours, 1 gives 1 bit with 2, 2 gives 2 bits.
struct DibFormat {
    int bitCount = 24;
    int coloursUsed = 0;
};
DibFormat DibFormatForDepth(int depth);
// Colour-table entries of a DIB: the colours used, or 2^bits when that is 0
// and the bit count is 8 or less.
int DibColourEntries(int bitCount, int coloursUsed);
// ((bits × width + 31) / 32) × 4.
int DibRowSize(int bitCount, int width);

// A packed DIB of a 32-bit surface at 24 bits.
PackedDib MakeDib24(const CDibSurface& surface);
// A packed DIB of a palette image at 8 bits, its palette as the table.
PackedDib MakeDib8(const render::Image& image);
// The pixels of a packed DIB of 8 or 24 bits; false for anything else.
bool DibToImage(const PackedDib& dib, render::Image& image);

// The main window's stage as a capture of "the stage" needs it.
struct CaptureStage {
    RECT stage{};                // in the captured window's client coordinates
    bool stageOffsetMode = false;  // the main window shifts the stage sideways
    int horizontalOffset = 0;    // the document's horizontal stage offset
};

// The image records of a metafile whose picture size a blank bitmap takes.
enum class BlankBitmapRecord { StretchDiBits, BitBlt, StretchBlt, SetDiBitsToDevice };

class CCaptureDib {
public:
    CCaptureDib();
    ~CCaptureDib();
    CCaptureDib(const CCaptureDib&) = delete;
    CCaptureDib& operator=(const CCaptureDib&) = delete;

    // Writes `dib` as a BMP file: 0 on success, 1 when the file cannot be
    // created, 2 when a write fails (the partial file is removed).
    static int WriteBmpFile(const PackedDib& dib, const std::string& path);
    // The display's palette; the program's screen is true colour, so empty.
    static std::vector<std::uint32_t> GetSystemPalette(HWND window);
    // The screen rectangle's pixels (the windows shown there, back to front,
    // over black; no mouse cursor), or null for an empty rectangle or no
    // memory.
    static std::unique_ptr<CDibSurface> CaptureScreenRect(const RECT& screen);
    // A new packed DIB of the bitmap kept as this object's (and returned),
    // or null without memory.
    const PackedDib* BitmapToDib(HWND window, const CDibSurface& bitmap, const std::vector<std::uint32_t>& palette);
    // Palette, DIB, BMP file; false after the message of the step that
    // failed (no bitmap, no memory, cannot open, cannot write).
    bool SaveBitmapToBmp(const std::string& path, HWND window, const CDibSurface* bitmap);
    // A black bitmap of the size read from a metafile image record (its
    // bytes from the record type on), written as BMP with SaveBitmapToBmp's
    // messages.
    void SaveBlankBitmap(const std::string& path, const std::uint8_t* record, std::size_t size,
                         BlankBitmapRecord kind, HWND window);
    // A "bmp" file saved as the target's format (JPEG for "jpg"); true on
    // success. A load or save error shows its message and gives false; a
    // source of another extension gives false silently.
    static bool ConvertBmpFile(const std::string& source, const std::string& target);
    // The same through a reduction to 236 colours.
    static bool ConvertBmpFileTo236Colours(const std::string& source, const std::string& target);
    // The window's rectangle widened by the margins (or, with `useStage`,
    // the frame's stage rectangle) written to `target` as BMP, JPG or PNG by
    // its extension; any other extension writes nothing. Failures show
    // their message.
    void CaptureWindowToFile(const std::string& target, HWND window, const CaptureStage* frame, bool useStage,
                             bool scrollOffset, int left, int top, int right, int bottom);
    // The message of an image library result (none for 0 or unknown codes).
    static void ShowImagingError(int code);

    HWND m_hWnd = nullptr;
    std::unique_ptr<PackedDib> m_pDib;
    std::unique_ptr<CDibSurface> m_hBitmap;
    std::vector<std::uint32_t> m_hPalette;

private:
    void Release();
};

}  // namespace ui
