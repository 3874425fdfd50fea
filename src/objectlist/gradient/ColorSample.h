// The preview at the bottom of the fill and colour dialogs: the colour being
// chosen (crossed by a grid of the pure colour when it is partly
// transparent), the gradient the dialog's markers make, or the image fill
// under the dialog's image transform; and
// the plain picture preview of the image dialogs.
#pragma once

#include <memory>
#include <string>

#include "objectlist/gradient/MultiSlider.h"
#include "render/surface/DibSurface.h"
#include "ui/controls/OwnerDrawnButton.h"

class CDavBitmap;
class CGradient;
class CDocumentHost;

namespace objectlist {

using platform::COLORREF;
using platform::RECT;

// What the sample reads of its fill dialog.
class CFillSampleSource {
public:
    virtual ~CFillSampleSource() = default;
    // 0 solid colour, 1 gradient, 2 image.
    virtual int GetFillKind() const = 0;
    // The image transform: p0, p1, p2, p3, then the translation in pixels.
    virtual const float* GetBitmapTransform() const = 0;
    // The gradient: its markers in order, radial or linear, and its four
    // matrix terms and centre.
    virtual const CMarkerList& GetSampleMarkers() const = 0;
    virtual int IsRadialGradient() const = 0;
    virtual const float* GetGradientGeometry() const = 0;
};

class CColorSample : public ui::COwnerDrawnButton {
public:
    CColorSample();
    ~CColorSample() override;

    // Transparency 0..255. No repaint: the caller invalidates the sample.
    void SetColor(COLORREF color, int transparency) {
        m_Color = color;
        m_Transparency = transparency;
    }
    // Loads the picture of an image fill, `path` relative to the document's
    // folder or absolute; 1 when it loaded. `document` resolves the path
    // (the current document when null).
    int SetImageFile(const std::string& path, CDocumentHost* document = nullptr);
    bool HasPicture() const { return m_pBitmap != nullptr; }

    void DrawItem(ui::CDC& dc, const RECT& rect, unsigned action = ui::ODA_DRAWENTIRE, unsigned state = 0) override;

    int m_PictureWidth = 0;
    int m_PictureHeight = 0;
    float m_Inverse[4] = {};
    const CDibSurface* m_hPicture = nullptr;  // the picture's pixels, owned by m_pBitmap
    CDibSurface m_Surface;
    CFillSampleSource* m_pFillDlg = nullptr;
    std::unique_ptr<CDavBitmap> m_pBitmap;
    int m_Transparency = 0;
    COLORREF m_Color = 0;
    std::string m_FileName;

protected:
    // Fills the surface with the button face and puts it on the screen.
    bool ClearToFace(ui::CDC& dc, const RECT& rect);
    void DrawPicture(ui::CDC& dc, const RECT& rect);

private:
    void DrawSolid(ui::CDC& dc, const RECT& rect);
    void DrawBitmapFill(ui::CDC& dc, const RECT& rect);
    void DrawGradient(ui::CDC& dc, const RECT& rect);
};

// The picture alone, unscaled, on the button face.
class CBitmapSample : public CColorSample {
public:
    void DrawItem(ui::CDC& dc, const RECT& rect, unsigned action = ui::ODA_DRAWENTIRE, unsigned state = 0) override;
};

// Fills `rect` of the surface with the gradient (its colour tables built
// first) under the gradient's own matrix.
void FillWithGradient(CDibSurface& surface, const RECT& rect, CGradient& gradient);

// Whether a file name has one of the picture extensions the samples and the
// image fill accept: bmp, jpg, png, gif, tif, pcx (any case, three letters).
bool IsSampleImageFile(const std::string& path);

}  // namespace objectlist
