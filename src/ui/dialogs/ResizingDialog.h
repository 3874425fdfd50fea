// Dialogs the user can resize: registered controls follow the border by
// their anchor flags, the dialog never gets smaller than it was made, draws a
// size grip, and remembers its size in the profile (section "%x" of its
// template id, values "CX" and "CY"), written only when the user resized it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/Paint.h"
#include "ui/UiHost.h"
#include "ui/Wnd.h"

enum : unsigned { RSZ_MOVE_X = 1, RSZ_MOVE_Y = 2, RSZ_SIZE_X = 4, RSZ_SIZE_Y = 8 };

// The resizing behaviour over any window class; a window that is no dialog
// calls RestoreSize itself once it is made.
template <class Base>
class TResizingWindow : public Base {
public:
    template <class... Args>
    TResizingWindow(platform::UINT templateId, Args&&... args)
        : Base(std::forward<Args>(args)...), m_nTemplateId(templateId) {}
    // A window still open when its object goes (a modeless one closed by
    // deleting it) is destroyed here, while OnDestroy can still keep its size.
    ~TResizingWindow() override {
        if (this->m_hWnd && platform::IsWindow(this->m_hWnd))
            this->DestroyWindow();
    }

    int m_bRememberSize = 1;
    int m_bSizeGrip = 1;
    int m_cxPrev = 0;
    int m_cyPrev = 0;
    int m_cxMin = 0;
    int m_cyMin = 0;
    int m_bResized = 0;
    std::vector<std::uint32_t> m_ControlInfo;
    platform::UINT m_nTemplateId;
    platform::RECT m_rcGrip;
    platform::UINT m_nSectionId = 0;

    // Flags 0 registers nothing; the same id registered twice moves twice.
    void SetControlInfo(platform::UINT id, platform::UINT flags) {
        if (flags & 0xFFFF)
            m_ControlInfo.push_back((flags & 0xFFFF) << 16 | (id & 0xFFFF));
    }

    virtual void GetProfileSection(std::string& section) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%x", m_nSectionId ? m_nSectionId : m_nTemplateId);
        section = buf;
    }

protected:
    int OnCreate(platform::CREATESTRUCT* cs) override {
        if (Base::OnCreate(cs) == -1)
            return -1;
        m_cxMin = cs->cx;
        m_cyMin = cs->cy;
        return 0;
    }

    void OnGetMinMaxInfo(platform::MINMAXINFO* info) override {
        if (m_cxMin) {
            info->ptMinTrackSize = platform::POINT{m_cxMin, m_cyMin};
            return;
        }
        Base::OnGetMinMaxInfo(info);
    }

    void RestoreSize() {
        if (!m_bRememberSize)
            return;
        std::string section;
        GetProfileSection(section);
        const int cx = ui::UiHost().GetProfileInt(section, "CX", 0);
        const int cy = ui::UiHost().GetProfileInt(section, "CY", 0);
        if (cx && cy)
            this->SetWindowPos(nullptr, 0, 0, cx, cy, platform::SWP_NOMOVE | platform::SWP_NOZORDER);
    }

    void OnSize(platform::UINT type, int cx, int cy) override {
        Base::OnSize(type, cx, cy);
        if (type == platform::SIZE_MINIMIZED)
            return;
        const int dx = cx - m_cxPrev, dy = cy - m_cyPrev;
        if (m_cxPrev) {
            m_bResized = 1;
            for (std::uint32_t word : m_ControlInfo) {
                const unsigned flags = word >> 16;
                platform::HWND control =
                    platform::GetDlgItem(this->m_hWnd, static_cast<std::int16_t>(word & 0xFFFF));
                if (!control || !flags)
                    continue;
                platform::RECT r;
                platform::GetWindowRect(control, &r);
                r = platform::ScreenToClient(this->m_hWnd, r);
                if (flags & RSZ_SIZE_X)
                    r.right += dx;
                else if (flags & RSZ_MOVE_X)
                    r.Offset(dx, 0);
                if (flags & RSZ_SIZE_Y)
                    r.bottom += dy;
                else if (flags & RSZ_MOVE_Y)
                    r.Offset(0, dy);
                platform::MoveWindow(control, r.left, r.top, r.Width(), r.Height(), true);
            }
        }
        m_cxPrev = cx;
        m_cyPrev = cy;
        if (m_bSizeGrip)
            this->InvalidateRect(&m_rcGrip, true);
    }

    bool OnPaint(ui::CDC* dc) override {
        if (dc)
            ui::PaintDefault(*dc, this->m_hWnd);
        PaintGrip(dc);
        return dc != nullptr;
    }

    // For a window that paints its own client area first.
    void PaintGrip(ui::CDC* dc) {
        if (m_bSizeGrip) {
            platform::RECT client;
            this->GetClientRect(&client);
            m_rcGrip = platform::RECT{client.right - platform::GetSystemMetrics(platform::SM_CXHSCROLL),
                                      client.bottom - platform::GetSystemMetrics(platform::SM_CYVSCROLL), client.right,
                                      client.bottom};
            if (dc)
                dc->DrawFrameControl(&m_rcGrip, ui::DFC_SCROLL, ui::DFCS_SCROLLSIZEGRIP);
        }
    }

    platform::LRESULT OnNcHitTest(platform::POINT screen) override {
        const platform::LRESULT hit = Base::OnNcHitTest(screen);
        if (hit != platform::HTCLIENT || !m_bSizeGrip)
            return hit;
        platform::RECT r;
        this->GetWindowRect(&r);
        const platform::RECT grip{r.right - platform::GetSystemMetrics(platform::SM_CXHSCROLL),
                                  r.bottom - platform::GetSystemMetrics(platform::SM_CYVSCROLL), r.right, r.bottom};
        return grip.Contains(screen) ? static_cast<platform::LRESULT>(platform::HTBOTTOMRIGHT) : hit;
    }

    void OnDestroy() override {
        if (m_bRememberSize && m_bResized && m_cxPrev && m_cyPrev) {
            platform::RECT r;
            this->GetWindowRect(&r);
            std::string section;
            GetProfileSection(section);
            ui::UiHost().WriteProfileInt(section, "CX", r.Width());
            ui::UiHost().WriteProfileInt(section, "CY", r.Height());
        }
        m_cyPrev = m_cxPrev = m_cyMin = m_cxMin = m_bResized = 0;
        Base::OnDestroy();
    }
};

// The same over a dialog class: the size comes back as the dialog opens.
template <class Base>
class TResizing : public TResizingWindow<Base> {
public:
    using TResizingWindow<Base>::TResizingWindow;

protected:
    bool OnInitDialog() override {
        Base::OnInitDialog();
        this->RestoreSize();
        return false;
    }
};

class CResizingDialog : public TResizing<ui::CDialog> {
public:
    explicit CResizingDialog(platform::UINT templateId, ui::CWnd* parent = nullptr)
        : TResizing<ui::CDialog>(templateId, templateId, parent) {}
};
