// "Slideshow Navigation": the HTML5 slider's previous/next arrows and its
// bullets. The values are the window's until it saves them.
#pragma once

#include <string>

#include "render/image/Image.h"
#include "render/surface/DibSurface.h"
#include "ui/Wnd.h"
#include "app/dialogs/SliderDialogs.h"
#include "ui/controls/ColorBtn.h"

class CZevDoc;
class CJssorNavigation;

// The arrows over the first slide, as the window last composed them.
class CNavImageArea : public ui::CColorBtn {
public:
    void DrawItem(ui::CDC& dc, const platform::RECT& rect, unsigned state) override;
    CJssorNavigation* m_pOwner = nullptr;
};

class CJssorNavigation : public CSliderWindow {
public:
    // Works on the document's slider; closing posts its command to `owner`.
    CJssorNavigation(ui::CWnd& owner, CZevDoc& doc, ui::CWnd* parent = nullptr);

    // The controls into the document's slider; false (after the range
    // message) when a value is out of range, the values read before it taken.
    bool SaveToDocument();
    // Paints the preview: the first slide at 1:1, the skin's thumbnail at
    // the margin; the last one painted when the thumbnail cannot be read.
    // False with nothing drawn when no skin is chosen or none was painted.
    bool DrawPreview(ui::CDC& dc, const platform::RECT& rect);

    // The skin's name; empty without arrow skins.
    std::string m_sSkin;
    int m_bArrows = 0;
    int m_nMargin = 5;
    int m_bBullets = 1;
    int m_nShape = 0;  // 0 rectangle/square, 1 circle
    int m_nWidth = 10;
    int m_nHeight = 10;
    int m_nSpacing = 10;
    int m_nPlacement = 1;  // 0 fixed distance from a side, 1 centred
    int m_nX = 40;
    int m_nXSide = 0;  // 0 from right, 1 from left
    int m_nY = 20;
    int m_nYSide = 0;  // 0 from bottom, 1 from top
    float m_fOpacity = 0.6f;
    int m_nBorder = 1;
    // Border, normal, active, mouse over, mouse down.
    platform::COLORREF m_Colors[5] = {0x787878, 0xA0A0A0, 0xFFFFFF, 0xD3D3D3, 0x373737};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnCancel() override;
    void OnOK() override {}

private:
    void EnableArrowControls();
    void EnableBulletControls();
    void ChooseColor(int index);
    void SkinChanged();
    void OnPreview();
    // The skin at the list's index; empty when the index is not a skin's.
    std::string SkinAt(int index) const;

    ui::CWnd* m_pMainFrame;
    CZevDoc* m_pDoc;
    CNavImageArea m_Preview;
    // The preview as last composed.
    CDibSurface m_PreviewSurface;
    ui::CColorBtn m_Swatches[5];
    int m_nSkinIndex = -1;
};
