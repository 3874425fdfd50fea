// The button images of a tool bar three times over: as loaded, darkened for
// the button under the mouse and greyed for disabled buttons, all derived
// from one strip of images.
#pragma once

#include <memory>
#include <vector>

#include "render/surface/DibSurface.h"
#include "ui/Dc.h"

namespace ui {

// A list of equal-sized images, each with its transparent key colour (or
// none: the image's own alpha).
class CImageList {
public:
    struct Image {
        std::unique_ptr<CDibSurface> pixels;
        bool masked = false;
        COLORREF key = 0;
    };
    bool Create(int cx, int cy, unsigned flags, int initial, int grow);
    void DeleteImageList();
    bool IsCreated() const { return created_; }
    // Appends the images of a strip, cut into cells of the list's width;
    // the index of the first, or -1.
    int Add(const CDibSurface& strip, const COLORREF* maskKey);
    int GetImageCount() const { return static_cast<int>(images_.size()); }
    const Image* GetImage(int index) const;
    unsigned GetFlags() const { return flags_; }
    SIZE GetImageSize() const { return size_; }

private:
    bool created_ = false;
    SIZE size_{0, 0};
    unsigned flags_ = 0;
    std::vector<Image> images_;
};
using HIMAGELIST = const CImageList*;

enum : unsigned { ILC_MASK = 0x1, ILC_COLOR24 = 0x18, ILC_COLOR32 = 0x20 };

class CAlphaImageList {
public:
    virtual ~CAlphaImageList() = default;

    int Create(int cx, int cy, int ignored, int initialCount);
    // Appends the strip of a bitmap resource to the three lists; 1 on success.
    int AddBitmap(unsigned resourceId, COLORREF mask);
    // The list of a kind: 0 normal, 1 hot, 2 disabled; null for any other.
    HIMAGELIST GetImageList(int kind) const;
    // The same with the strip's pixels and bit depth given (resources and tests).
    int AddStrip(const CDibSurface& strip, int bitsPerPixel, COLORREF mask);

    // Whether the system's common controls are newer than version 5 (32-bit
    // images with alpha); set by the application.
    static inline int m_bCommonControls6 = 1;

    CImageList m_Normal;
    CImageList m_Hot;
    CImageList m_Disabled;
    int m_ColorDepth = 24;
    SIZE m_ImageSize{-1, -1};
};

// The two transforms, one channel or pixel at a time: the disabled grey
// (square root of the luminance) and the hot darkening (power 1.4).
int DisabledGrey(int red, int green, int blue);
int HotChannel(int value);

}  // namespace ui
