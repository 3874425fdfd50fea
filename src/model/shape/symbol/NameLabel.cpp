// The name placed media show on the stage.
#include <algorithm>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "render/surface/DibSurface.h"

uint32_t CSymbolByFrame::NameLabelColor(const CDibSurface& surface, int left, int top)
{
    // A box at the picture's edge reads the nearest pixel inside it: off the
    // picture reads black, which would put a white label on a white stage.
    const int x = std::clamp(left, 0, std::max(0, surface.GetWidth() - 1));
    const int y = std::clamp(top - 2, 0, std::max(0, surface.GetHeight() - 1));
    const COLORREF probe = surface.GetPixel(x, y);
    const int sum = render::RedOf(probe) + render::GreenOf(probe) + render::BlueOf(probe);
    return sum > 151 ? render::MakeColorRef(0, 0, 0) : render::MakeColorRef(255, 255, 255);
}

IntPoint CSymbolByFrame::PlaceNameLabel(int width, int left, int right, int top)
{
    if (width > right - left)
        return {left, top - 2};
    return {static_cast<int>(static_cast<float>(left + right - width) * 0.5f), top + 11};
}

void CSymbolByFrame::DrawNameLabel(CDibSurface& surface, int left, int right, int top, int size) const
{
    DrawDefinitionNameLabel(m_Shape, surface, left, right, top, size);
}

void DrawDefinitionNameLabel(const CShapeParent* definition, CDibSurface& surface, int left, int right, int top,
                             int size)
{
    CDocumentHost& document = GetDocumentHost();
    if (!definition || !document.GetCurrentMovie())
        return;
    std::string name;
    definition->GetName(name);
    CShapeFont* font = document.GetLabelFont();
    if (!font) {
        font = new CShapeFont(kMessageFontFace, 400, 0, GetKeyboardCharSet(), 0);
        document.SetLabelFont(font);
    }
    platform::LOGFONT description = DescribeForOutlines(*font);
    // The outlines stay with the label font: a label is no part of the
    // movie, and outlines left in it would be saved and, once the document
    // is opened again, made a second time.
    if (!BuildGlyphs(description, *font, name, 1))
        return;
    const uint32_t color = CSymbolByFrame::NameLabelColor(surface, left, top);
    CShapeText text(name, name, font, size, 5);
    CTextByFrame label;
    label.SetShape(&text);
    label.m_BodyColor = color;
    const IntPoint at = CSymbolByFrame::PlaceNameLabel(label.GetWidth(), left, right, top);
    label.m_X = static_cast<float>(at.x);
    label.m_Y = static_cast<float>(at.y);
    ShapeDrawRequest request;
    request.surface = &surface;
    request.noMarkers = 1;
    label.Draw(request);
    label.SetShape(nullptr);
}
