#include "ui/Paint.h"

#include <algorithm>

#include "platform/PngFile.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"

namespace ui {

using namespace platform;

namespace {

HFONT FontOf(HWND hwnd) {
    auto font = reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
    return font ? font : GetDefaultGuiFont();
}

void PaintButton(CDC& dc, HWND hwnd, const RECT& client) {
    const std::uint32_t style = GetStyle(hwnd);
    const std::uint32_t type = style & BS_TYPEMASK;
    const bool enabled = IsWindowEnabled(hwnd);
    const std::string text = GetWindowText(hwnd);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    if (type == BS_GROUPBOX) {
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        RECT frame = client;
        frame.top += tm.tmHeight / 2;
        dc.DrawEdge(&frame, EDGE_ETCHED, BF_RECT);
        if (!text.empty()) {
            const SIZE extent = dc.GetTextExtent(text);
            dc.FillSolidRect(6, 0, extent.cx + 4, tm.tmHeight, GetSysColor(COLOR_3DFACE));
            RECT r{8, 0, client.right, tm.tmHeight};
            dc.DrawText(text, &r, DT_LEFT | DT_SINGLELINE);
        }
        return;
    }
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
        type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
        const int box = 13;
        RECT r{0, (client.Height() - box) / 2, box, (client.Height() - box) / 2 + box};
        unsigned state = (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
        if (SendMessage(hwnd, BM_GETCHECK, 0, 0))
            state |= DFCS_CHECKED;
        if (!enabled)
            state |= DFCS_INACTIVE;
        dc.DrawFrameControl(&r, DFC_BUTTON, state);
        RECT t{box + 4, 0, client.right, client.bottom};
        dc.DrawText(text, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    RECT r = client;
    if (type == BS_DEFPUSHBUTTON) {
        dc.FrameRect(r, GetSysColor(COLOR_WINDOWFRAME));
        r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    const bool pushed = (SendMessage(hwnd, BM_GETSTATE, 0, 0) & 4) != 0;
    dc.DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? static_cast<unsigned>(DFCS_PUSHED) : 0u));
    if (style & BS_BITMAP) {
        auto bitmap = reinterpret_cast<HBITMAP>(SendMessage(hwnd, BM_GETIMAGE, 0, 0));
        if (CDibSurface* image = BitmapSurface(bitmap))
            dc.DrawSurface(*image, (client.Width() - image->GetWidth()) / 2,
                           (client.Height() - image->GetHeight()) / 2);
        return;
    }
    dc.DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void PaintStatic(CDC& dc, HWND hwnd, const RECT& client) {
    const std::uint32_t style = GetStyle(hwnd);
    const std::uint32_t type = style & SS_TYPEMASK;
    if (type == SS_BLACKFRAME) {
        dc.FrameRect(client, GetSysColor(COLOR_WINDOWFRAME));
        return;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsWindowEnabled(hwnd) ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
    RECT r = client;
    unsigned format = DT_WORDBREAK | DT_EXPANDTABS;
    if (type == SS_CENTER)
        format |= DT_CENTER;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT;
    dc.DrawText(GetWindowText(hwnd), &r, format);
}

void PaintEdit(CDC& dc, HWND hwnd, const RECT& client) {
    const std::uint32_t style = GetStyle(hwnd);
    const bool plain = (style & ES_READONLY) || !IsWindowEnabled(hwnd);
    dc.FillRect(client, plain ? GetSysColor(COLOR_3DFACE) : GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsWindowEnabled(hwnd) ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
    RECT r{client.left + 2, client.top + 1, client.right - 2, client.bottom};
    dc.DrawText(GetWindowText(hwnd), &r,
                (style & ES_MULTILINE) ? (DT_WORDBREAK | DT_NOPREFIX) : (DT_SINGLELINE | DT_NOPREFIX));
}

void PaintList(CDC& dc, HWND hwnd, const RECT& client, bool combo) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const auto items = GetListItems(hwnd);
    const int selection = GetListSelection(hwnd);
    dc.SetBkMode(TRANSPARENT);
    if (combo) {
        const int height = std::min(client.Height(), tm.tmHeight + 6);
        RECT box{0, 0, client.right, height};
        dc.DrawEdge(&box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        dc.FillRect(box, GetSysColor(COLOR_WINDOW));
        const int arrow = GetSystemMetrics(SM_CXVSCROLL);
        RECT button{box.right - arrow, box.top, box.right, box.bottom};
        dc.DrawFrameControl(&button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
        RECT text{box.left + 2, box.top, box.right - arrow - 1, box.bottom};
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        if (selection >= 0 && selection < static_cast<int>(items.size()))
            dc.DrawText(items[static_cast<std::size_t>(selection)], &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    dc.FillRect(client, GetSysColor(COLOR_WINDOW));
    int y = 1;
    for (std::size_t i = 0; i < items.size() && y < client.bottom; ++i, y += tm.tmHeight) {
        const bool selected = static_cast<int>(i) == selection;
        if (selected)
            dc.FillSolidRect(1, y, client.Width() - 2, tm.tmHeight, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT));
        dc.TextOut(3, y, items[i]);
    }
}

void PaintTree(CDC& dc, HWND hwnd, const RECT& client) {
    dc.FillRect(client, GetSysColor(COLOR_WINDOW));
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    dc.SetBkMode(TRANSPARENT);
    int y = 1;
    const HTREEITEM selection = TreeGetSelection(hwnd);
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM parent, int depth) {
        for (HTREEITEM item : TreeGetChildren(hwnd, parent)) {
            if (y >= client.bottom)
                return;
            const std::string text = TreeGetItemText(hwnd, item);
            const int x = 4 + depth * 16;
            if (item == selection) {
                dc.FillSolidRect(x - 1, y, dc.GetTextExtent(text).cx + 2, tm.tmHeight, GetSysColor(COLOR_HIGHLIGHT));
                dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
            }
            dc.TextOut(x, y, text);
            y += tm.tmHeight + 2;
            walk(item, depth + 1);
        }
    };
    walk(TVI_ROOT, 0);
}

// The frame between the window rectangle and its client area.
void PaintFrame(CDC& dc, HWND hwnd, const RECT& window) {
    const RECT in = GetNonClientInsets(hwnd);
    const std::uint32_t style = GetStyle(hwnd), ex = GetExStyle(hwnd);
    RECT r = window;
    if (ex & WS_EX_CLIENTEDGE) {
        RECT inner{r.left + in.left - 2, r.top + in.top - 2, r.right - in.right + 2, r.bottom - in.bottom + 2};
        dc.DrawEdge(&inner, EDGE_SUNKEN, BF_RECT);
    }
    if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_DLGFRAME) || (style & WS_THICKFRAME)) {
        const RECT frame = r;
        RECT edge = frame;
        dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT | BF_ADJUST);
        const int f = (style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : GetSystemMetrics(SM_CXDLGFRAME);
        for (int k = 2; k < f; ++k)
            dc.FrameRect(RECT{frame.left + k, frame.top + k, frame.right - k, frame.bottom - k}, GetSysColor(COLOR_3DFACE));
        if ((style & WS_CAPTION) == WS_CAPTION) {
            RECT caption{frame.left + f, frame.top + f, frame.right - f, frame.top + f + GetSystemMetrics(SM_CYCAPTION)};
            dc.FillRect(caption, GetSysColor(COLOR_ACTIVECAPTION));
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(GetSysColor(COLOR_CAPTIONTEXT));
            HFONT old = dc.SelectFont(GetDefaultGuiFont());
            RECT text{caption.left + 5, caption.top, caption.right - 5, caption.bottom};
            dc.DrawText(GetWindowText(hwnd), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            dc.SelectFont(old);
        }
    } else if (style & WS_BORDER) {
        dc.FrameRect(r, GetSysColor(COLOR_WINDOWFRAME));
    } else if (ex & WS_EX_STATICEDGE) {
        dc.Draw3dRect(r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    }
}

void PaintTree(CDibSurface& surface, HWND hwnd, POINT windowOrigin, const RECT& parentClip) {
    RECT window = GetWindowRectInParent(hwnd);
    RECT frame{windowOrigin.x, windowOrigin.y, windowOrigin.x + window.Width(), windowOrigin.y + window.Height()};
    RECT visible;
    if (!IntersectRect(&visible, frame, parentClip))
        return;
    {
        CDC dc(&surface, windowOrigin, visible);
        PaintFrame(dc, hwnd, RECT{0, 0, window.Width(), window.Height()});
    }
    const RECT in = GetNonClientInsets(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    const POINT clientOrigin{windowOrigin.x + in.left, windowOrigin.y + in.top};
    RECT clientOnSurface{clientOrigin.x, clientOrigin.y, clientOrigin.x + client.right, clientOrigin.y + client.bottom};
    RECT clip;
    if (!IntersectRect(&clip, clientOnSurface, visible))
        return;
    {
        CDC dc(&surface, clientOrigin, clip);
        dc.SelectFont(FontOf(hwnd));
        if (!SendMessage(hwnd, WM_PAINT, reinterpret_cast<WPARAM>(&dc), 0))
            PaintDefault(dc, hwnd);
        ValidateWindow(hwnd);
    }
    const auto children = GetChildren(hwnd);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!IsWindow(*it) || !(GetStyle(*it) & WS_VISIBLE))
            continue;
        const RECT cr = GetWindowRectInParent(*it);
        PaintTree(surface, *it, POINT{clientOrigin.x + cr.left, clientOrigin.y + cr.top}, clip);
    }
}

}  // namespace

void PaintDefault(CDC& dc, HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    const std::string cls = GetClassName(hwnd);
    if (cls == "#32770")
        dc.FillRect(client, GetSysColor(COLOR_3DFACE));
    else if (cls == "Button")
        PaintButton(dc, hwnd, client);
    else if (cls == "Static")
        PaintStatic(dc, hwnd, client);
    else if (cls == "Edit")
        PaintEdit(dc, hwnd, client);
    else if (cls == "ComboBox")
        PaintList(dc, hwnd, client, true);
    else if (cls == "ListBox")
        PaintList(dc, hwnd, client, false);
    else if (cls == "SysTreeView32")
        PaintTree(dc, hwnd, client);
}

bool PaintWindow(HWND hwnd, CDibSurface& surface) {
    if (!IsWindow(hwnd))
        return false;
    const RECT window = GetWindowRectInParent(hwnd);
    if (window.IsEmpty() || !surface.Create(window.Width(), window.Height()))
        return false;
    surface.Clear(GetSysColor(COLOR_3DFACE));
    PaintTree(surface, hwnd, POINT{0, 0}, RECT{0, 0, window.Width(), window.Height()});
    CurrentBackend().WindowPainted(hwnd, surface.GetWidth(), surface.GetHeight(), surface.GetBits());
    return true;
}

bool WriteWindowPng(HWND hwnd, const std::filesystem::path& file, std::string* error) {
    CDibSurface surface;
    if (!PaintWindow(hwnd, surface)) {
        if (error)
            *error = "the window cannot be painted";
        return false;
    }
    return WritePngFile(file, surface.GetWidth(), surface.GetHeight(), surface.GetBits(), surface.GetWidth(), error);
}

}  // namespace ui
