// "Text Overlay": one text box shown over a slide or a playlist item.
#pragma once

#include <string>

#include "ui/Wnd.h"
#include "ui/controls/ColorBtn.h"

class CTextOverlayItem;

class CTextOverlay : public ui::CDialog {
public:
    CTextOverlay(std::string text, int x, int y, int height, int radius, int anchor, std::string link,
                 platform::COLORREF background, platform::COLORREF border, ui::CWnd* parent = nullptr);

    std::string m_sText;
    int m_nX;       // 0 to 500
    int m_nY;       // 0 to 400
    int m_nHeight;  // 10 to 400
    int m_nRadius;  // 0 to 30
    int m_nAnchor;  // 0 from top, 1 from bottom
    std::string m_sLink;
    platform::COLORREF m_Background;
    platform::COLORREF m_Border;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void ChooseColor(platform::COLORREF& color, ui::CColorBtn& swatch);

    ui::CColorBtn m_BackgroundSwatch;
    ui::CColorBtn m_BorderSwatch;
};

// The overlay's own editing: the dialog on its values, written back after OK.
// True after OK.
bool EditTextOverlay(CTextOverlayItem& overlay, ui::CWnd* parent = nullptr);
