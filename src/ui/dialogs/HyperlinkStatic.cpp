/*
 * Draws a static control's text as an underlined blue link and acts on a click inside the text's
 * rectangle, either opening m_LinkUrl or showing a context help page. Painting creates the
 * underlined font, and the mouse handlers need that font to measure the text, so nothing counts as
 * on the link until the first paint has made it. The measured size is cached, and setting new text
 * drops it.
 */
#include "ui/dialogs/HyperlinkStatic.h"

#include "platform/process/Process.h"
#include "resource.h"
#include "ui/UiHost.h"

using namespace platform;

CHyperlinkStatic::CHyperlinkStatic()
    : m_hHandCursor(LoadCursor(IDC_HAND_CURSOR)), m_hArrowCursor(LoadCursor(IDC_ARROW)) {}

void CHyperlinkStatic::SetLinkText(const std::string& text) {
    m_LinkText = text;
    m_bExtentValid = 0;
}

void CHyperlinkStatic::SetHelpId(int id) {
    m_HelpId = id;
    m_bHelpMode = 1;
}

void CHyperlinkStatic::PreSubclassWindow() {
    // Without SS_NOTIFY a static control lets mouse input pass to its parent, and the click and
    // hover handlers would never run.
    ModifyStyle(0, SS_NOTIFY);
    m_LinkText = GetWindowText();
    m_bExtentValid = 0;
    CStatic::PreSubclassWindow();
}

void CHyperlinkStatic::Measure() {
    if (m_bExtentValid || !m_bFontCreated)
        return;
    m_TextExtent = GetTextExtent(m_UnderlineFont, m_LinkText);
    m_bExtentValid = 1;
}

bool CHyperlinkStatic::IsOnLink(POINT p) const {
    return m_bExtentValid && p.x >= 0 && p.x < m_TextExtent.cx && p.y >= 0 && p.y < m_TextExtent.cy;
}

bool CHyperlinkStatic::OnPaint(ui::CDC* dc) {
    if (!m_bFontCreated) {
        HFONT parentFont = GetParent() ? GetParent()->GetFont() : nullptr;
        LOGFONT log;
        if (parentFont && GetFontInfo(parentFont, &log)) {
            // Copying the parent's font keeps face and size equal to the surrounding dialog text.
            log.lfUnderline = 1;
            m_bFontCreated = m_UnderlineFont.CreateFontIndirect(log);
        }
    }
    if (!dc)
        return false;
    HFONT old = m_bFontCreated ? dc->SelectFont(m_UnderlineFont) : dc->GetCurrentFont();
    dc->SetBkMode(ui::TRANSPARENT);
    dc->SetTextColor(0xFF0000);
    dc->TextOut(0, 0, m_LinkText);
    dc->SelectFont(old);
    return true;
}

void CHyperlinkStatic::OnLButtonDown(UINT flags, POINT point) {
    Measure();
    if (IsOnLink(point)) {
        if (m_bHelpMode)
            ui::UiHost().ShowContextHelp(m_HelpId);
        else
            ShellOpen(m_LinkUrl);
    }
    CStatic::OnLButtonDown(flags, point);
}

void CHyperlinkStatic::OnMouseMove(UINT flags, POINT point) {
    if (m_bTracking) {
        Measure();
        SetCursor(IsOnLink(point) ? m_hHandCursor : m_hArrowCursor);
    } else {
        // A leave notice is given once per request, so OnMouseLeave clears the flag and the next
        // move asks again.
        TrackMouseLeave(m_hWnd);
        m_bTracking = 1;
    }
    CStatic::OnMouseMove(flags, point);
}

void CHyperlinkStatic::OnMouseLeave() {
    m_bTracking = 0;
    SetCursor(m_hArrowCursor);
}

void CHyperlinkStatic::OnDestroy() {
    CStatic::OnDestroy();
    m_UnderlineFont.DeleteObject();
}
