/*
 * Paints a preview button from the fill its dialog describes, composing solid, gradient and
 * transformed image fills in one off-screen surface that is then copied to the button. The first
 * draw creates that surface at the button's size, and later draws reuse it. DrawItem picks the
 * painter by the dialog's fill kind, and the painters read the dialog's values afresh on each
 * draw, so a repaint is enough to show a change there. The image fill also needs an earlier
 * successful SetImageFile, which loads the picture; without one only the button face appears.
 */
#include "objectlist/gradient/ColorSample.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "colordialogs.h"
#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"
#include "render/stage/OutlinePoints.h"
#include "render/stage/StageRenderers.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "ui/controls/ColorMath.h"

namespace objectlist {

namespace {

COLORREF Lighten(COLORREF color, int transparency) {
    return transparency > 0 ? ui::LightenForTransparency(color, transparency) : color;
}

// The non-negative remainder: the picture tiles both ways.
int Wrap(int value, int size) {
    // C++ remainders take the sign of the dividend: -1 in a picture 40 wide gives -1 here and 39
    // after the correction, which is the last column of the tile to the left.
    const int r = value % size;
    return r < 0 ? r + size : r;
}

}  // namespace

bool IsSampleImageFile(const std::string& path) {
    // Three letters after the last dot, which must be the fourth character
    // from the end.
    const std::size_t dot = path.rfind('.');
    // The size test comes before the subtraction, which is unsigned and would wrap round for a
    // shorter name. "a.jpeg" fails because its dot is fifth from the end.
    if (dot == std::string::npos || path.size() < 4 || dot != path.size() - 4)
        return false;
    std::string ext = path.substr(dot + 1);
    // The cast to unsigned char matters: tolower is undefined for negative values, which accented
    // letters can have as plain char.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* known : {"bmp", "jpg", "png", "gif", "tif", "pcx"})
        if (ext == known)
            return true;
    return false;
}

// Defined here, where CDavBitmap is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
CColorSample::CColorSample() = default;
CColorSample::~CColorSample() = default;

// The old picture is dropped before anything is checked, so each failure leaves the sample with no
// picture. An empty path or refused extension also clears m_FileName, while a failed load keeps
// the resolved name.
int CColorSample::SetImageFile(const std::string& path, CDocumentHost* document) {
    m_pBitmap.reset();
    m_hPicture = nullptr;
    m_PictureWidth = m_PictureHeight = 0;
    if (path.empty()) {
        m_FileName.clear();
        return 0;
    }
    CDocumentHost& doc = document ? *document : GetDocumentHost();
    m_FileName = doc.ResolvePath(path);
    if (!IsSampleImageFile(m_FileName)) {
        platform::AfxMessageBox(platform::LoadString(IDS_NOT_SUPPORTED_IMAGE), platform::MB_OK);
        m_FileName.clear();
        return 0;
    }
    auto bitmap = std::make_unique<CDavBitmap>(m_FileName);
    if (!bitmap->LoadImage(doc, 1, 0, 0) || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0)
        return 0;
    // Size and pixel pointer are read before the move, which leaves the local pointer null.
    // m_hPicture stays valid only as long as m_pBitmap holds this object.
    m_PictureWidth = bitmap->GetWidth();
    m_PictureHeight = bitmap->GetHeight();
    m_hPicture = bitmap->GetBitmapObject();
    m_pBitmap = std::move(bitmap);
    return 1;
}

bool CColorSample::ClearToFace(ui::CDC& dc, const RECT& rect) {
    if (!m_Surface.IsCreated() && !m_Surface.Create(rect.Width(), rect.Height()))
        return false;
    ui::CDC(&m_Surface).FillSolidRect(0, 0, m_Surface.GetWidth(), m_Surface.GetHeight(),
                                      ui::GetSysColor(ui::COLOR_BTNFACE));
    dc.DrawSurface(m_Surface, rect.left, rect.top);
    return true;
}

void CColorSample::DrawPicture(ui::CDC& dc, const RECT& rect) {
    if (!m_pBitmap)
        return;
    // Clips to the smaller of button and picture, so GetPixel stays inside the picture.
    const int w = std::min(rect.Width(), m_PictureWidth), h = std::min(rect.Height(), m_PictureHeight);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dc.SetPixel(rect.left + x, rect.top + y, m_pBitmap->GetPixel(x, y));
}

void CColorSample::DrawItem(ui::CDC& dc, const RECT& rect, unsigned, unsigned) {
    if (!m_Surface.IsCreated() && !m_Surface.Create(rect.Width(), rect.Height()))
        return;
    // Without a dialog the kind is 0, so the gradient and image painters can use m_pFillDlg
    // without testing it.
    switch (m_pFillDlg ? m_pFillDlg->GetFillKind() : 0) {
    case 0: DrawSolid(dc, rect); break;
    case 1: DrawGradient(dc, rect); break;
    case 2: DrawBitmapFill(dc, rect); break;
    default: break;
    }
}

void CColorSample::DrawSolid(ui::CDC& dc, const RECT& rect) {
    ui::CDC mem(&m_Surface);
    const int W = m_Surface.GetWidth(), H = m_Surface.GetHeight();
    if (m_Transparency <= 0) {
        mem.FillSolidRect(0, 0, W, H, m_Color);
    } else {
        // The lightened ground goes down first, since it would cover the grid. A surface 30 high
        // gets pure lines at rows 11 and 23.
        mem.FillSolidRect(0, 0, W, H, ui::LightenForTransparency(m_Color, m_Transparency));
        // Every 12th row and column from the 12th keeps the pure colour.
        for (int y = 11; y < H; y += 12)
            mem.FillSolidRect(0, y, W, 1, m_Color);
        for (int x = 11; x < W; x += 12)
            mem.FillSolidRect(x, 0, 1, H, m_Color);
    }
    dc.DrawSurface(m_Surface, rect.left, rect.top);
}

void FillWithGradient(CDibSurface& surface, const RECT& rect, CGradient& gradient) {
    gradient.BuildColorTable(0);
    const OutlinePoint corners[] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                                    {rect.left, rect.bottom}};
    CRenderPolygon body(&surface, nullptr, 0, 0, 1, 0, 4, corners, 0, 0, 0, 0, 0, 0, 0, nullptr, &gradient,
                        gradient.m_Linear, rect.left, rect.top, rect.right, rect.bottom, 1.0f, 0, 0, 0, 1.0f, 1.0f,
                        0.0f, 0.0f, gradient.m_ScaleX, gradient.m_ScaleY, gradient.m_RotateSkew0,
                        gradient.m_RotateSkew1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    body.Render();
}

void CColorSample::DrawGradient(ui::CDC& dc, const RECT& rect) {
    const int W = m_Surface.GetWidth(), H = m_Surface.GetHeight();
    // Pixels the gradient leaves unpainted show m_Color.
    ui::CDC(&m_Surface).FillSolidRect(0, 0, W, H, m_Color);
    CGradient gradient;
    const CMarkerList& markers = m_pFillDlg->GetSampleMarkers();
    for (int i = 0; i < markers.GetMarkerCount(); ++i)
        gradient.AddBand(markers.GetMarker(i)->CreateGradientBand());
    gradient.m_Linear = m_pFillDlg->IsRadialGradient() ? 0 : 1;
    const float* g = m_pFillDlg->GetGradientGeometry();
    gradient.m_ScaleX = g[0];
    gradient.m_ScaleY = g[1];
    gradient.m_RotateSkew0 = g[2];
    gradient.m_RotateSkew1 = g[3];
    gradient.m_CenterX = g[4];
    gradient.m_CenterY = g[5];
    FillWithGradient(m_Surface, RECT{0, 0, W, H}, gradient);
    dc.DrawSurface(m_Surface, rect.left, rect.top);
}

void CColorSample::DrawBitmapFill(ui::CDC& dc, const RECT& rect) {
    // The face reaches the screen first, so the early returns below leave a blank button instead
    // of stale pixels.
    ClearToFace(dc, rect);
    if (!m_pBitmap)
        return;
    const float* t = m_pFillDlg->GetBitmapTransform();
    const float a = t[0], b = t[1], c = t[2], d = t[3];
    const float det = a * b - c * d;
    // No inverse: the face alone.
    if (det == 0.0f)
        return;
    // Each screen pixel is mapped back to a picture pixel, which leaves no holes when the picture
    // is enlarged. With a = b = 2 and c = d = 0, det is 4 and the inverse scales are 0.5, so x =
    // 10 without translation reads column 5.
    m_Inverse[0] = static_cast<float>(static_cast<double>(b) / det);
    m_Inverse[1] = static_cast<float>(-static_cast<double>(c) / det);
    m_Inverse[2] = static_cast<float>(-static_cast<double>(d) / det);
    m_Inverse[3] = static_cast<float>(static_cast<double>(a) / det);
    if (m_Transparency <= 0 && a == 1.0f && b == 1.0f && c == 0.0f && d == 0.0f && t[4] == 0.0f && t[5] == 0.0f) {
        DrawPicture(dc, rect);
        return;
    }
    const int tx = static_cast<int>(std::trunc(t[4])), ty = static_cast<int>(std::trunc(t[5]));
    const int w = std::min(m_Surface.GetWidth(), m_PictureWidth), h = std::min(m_Surface.GetHeight(), m_PictureHeight);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const float dx = static_cast<float>(x - tx), dy = static_cast<float>(y - ty);
            int u = static_cast<int>(dx * m_Inverse[0] + dy * m_Inverse[2]);
            int v = static_cast<int>(dx * m_Inverse[1] + dy * m_Inverse[3]);
            if (m_PictureWidth > 0)
                u = Wrap(u, m_PictureWidth);
            if (m_PictureHeight > 0)
                v = Wrap(v, m_PictureHeight);
            const COLORREF pixel = m_pBitmap->GetPixel(u, v);
            // Every 12th column and every 19th row keep the pure picture.
            const bool grid = (x >= 12 && x % 12 == 0) || (y >= 19 && y % 19 == 0);
            m_Surface.SetPixelRGB(x, y, grid ? pixel : Lighten(pixel, m_Transparency));
        }
    dc.DrawSurface(m_Surface, rect.left, rect.top);
}

// Ignores the fill kind and never touches m_pFillDlg, so it needs no dialog.
void CBitmapSample::DrawItem(ui::CDC& dc, const RECT& rect, unsigned, unsigned) {
    if (ClearToFace(dc, rect))
        DrawPicture(dc, rect);
}

}  // namespace objectlist
