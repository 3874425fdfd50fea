// A static text made a link: blue and underlined, a hand cursor over the
// text, and a click that opens the address in the user's program for it (or,
// in help mode, the context help on a page).
#pragma once

#include <string>

#include "ui/Wnd.h"

class CHyperlinkStatic : public ui::CStatic {
public:
    CHyperlinkStatic();
    void SetLinkText(const std::string& text);
    void SetLinkUrl(const std::string& url) { m_LinkUrl = url; }
    void SetHelpId(int id);

    int m_bHelpMode = 0;
    int m_HelpId = 0;
    std::string m_LinkText;
    std::string m_LinkUrl;
    ui::CFont m_UnderlineFont;
    platform::SIZE m_TextExtent;
    unsigned char m_bFontCreated = 0;
    unsigned char m_bTracking = 0;
    unsigned char m_bExtentValid = 0;
    platform::HCURSOR m_hHandCursor;
    platform::HCURSOR m_hArrowCursor;

protected:
    void PreSubclassWindow() override;
    bool OnPaint(ui::CDC* dc) override;
    void OnLButtonDown(platform::UINT flags, platform::POINT point) override;
    void OnMouseMove(platform::UINT flags, platform::POINT point) override;
    void OnMouseLeave() override;
    void OnDestroy() override;

private:
    void Measure();
    bool IsOnLink(platform::POINT point) const;
};
