/*
 * Re-lays an open dialog in its template's font made for a given dpi. Apply creates the font,
 * sizes the window and then has WalkItems pair the template's items with the child windows to move
 * them and give them the font. Restore hands the old font back and frees the new one, but leaves
 * sizes and positions as they are. One scaler serves one window at a time.
 */
#include "ui/dialogs/DialogFontScaler.h"

#include "resource.h"
#include "ui/UiHost.h"

using namespace platform;

TemplateFont ReadTemplateFont(const DialogTemplate& t) {
    TemplateFont font;
    font.hasMenu = !t.menu.IsEmpty();
    if (!t.hasFont)
        return font;
    font.pointSize = t.pointSize;
    // Only extended templates carry weight and slant; a plain one gets weight 0, which leaves the
    // choice to the font mapper.
    font.weight = t.extended ? t.weight : 0;
    font.italic = t.extended && t.italic;
    font.face = t.face;
    return font;
}

// A negative height asks for the character height without internal leading. 8 points at 96 dpi
// give 10.67, plus 0.5 is 11.17, cut to 11, so -11.
int ScaledFontHeight(int pointSize, double dpi) { return -static_cast<int>(pointSize * dpi / 72 + 0.5); }

void CDialogFontScaler::WalkItems(const DialogTemplate& t, HFONT font, bool move, SIZE base) {
    HWND child = GetWindow(m_hWnd, GW_CHILD);
    // Dialog units are quarters of the base width and eighths of the base height: x = 7 with a
    // base width of 6 gives 10.5, rounded to 11.
    auto scale = [](int v, int unit, int div) { return static_cast<int>(v * unit / static_cast<double>(div) + 0.5); };
    for (std::size_t i = 0; i < t.items.size(); ++i) {
        const auto& item = t.items[i];
        // Sign-extends the 16-bit id, so that a static's 0xFFFF compares equal to the control id
        // -1.
        const int id = static_cast<std::int16_t>(item.id & 0xFFFF);
        // The search only moves forward, so children must stand in template order. That is also
        // what pairs repeated ids such as -1 with the right control, one after the other.
        while (child && GetDlgCtrlID(child) != id)
            child = GetWindow(child, GW_HWNDNEXT);
        if (!child)
            return;
        if (move)
            MoveWindow(child, scale(item.x, base.cx, 4), scale(item.y, base.cy, 8), scale(item.cx, base.cx, 4),
                       scale(item.cy, base.cy, 8), true);
        SendMessage(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
        child = GetWindow(child, GW_HWNDNEXT);
    }
}

void CDialogFontScaler::Apply(const void* module, HWND window, std::uint32_t templateId, double dpi) {
    // Without this a second Apply would overwrite m_hFont and leak the first font.
    if (m_hWnd)
        Restore();
    m_hInstance = module;
    m_nTemplateId = templateId;
    m_hWnd = window;
    const auto t = LoadDialogTemplate(static_cast<int>(templateId & 0xFFFF));
    if (!t)
        return;
    TemplateFont font = ReadTemplateFont(*t);
    // Recovers a size held as a negative 16-bit value: 0xFFF8 reads as -8 and becomes 8.
    if (font.pointSize < 0 || font.pointSize > 0x7FFF)
        font.pointSize = -static_cast<std::int16_t>(font.pointSize & 0xFFFF) & 0xFFFF;
    m_hFont = CreateFont(ScaledFontHeight(font.pointSize, dpi), font.weight, font.italic, false, font.face);
    if (!m_hFont)
        return;
    m_hOldFont = reinterpret_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0));
    SendMessage(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), 1);
    const SIZE base = GetDialogBaseUnits(m_hFont);
    // The client area to the template's size, its top-left corner kept.
    RECT client{0, 0, static_cast<int>(t->cx * base.cx / 4.0 + 0.5), static_cast<int>(t->cy * base.cy / 8.0 + 0.5)};
    AdjustWindowRectEx(&client, t->style, font.hasMenu, t->exStyle);
    const RECT now = GetWindowRectInParent(window);
    const RECT insets = GetNonClientInsets(window);
    const POINT clientCorner{now.left + insets.left, now.top + insets.top};
    // AdjustWindowRectEx has moved client.left and client.top outward from zero by the frame, so
    // adding them to the old client corner gives the outer corner.
    MoveWindow(window, clientCorner.x + client.left, clientCorner.y + client.top, client.Width(), client.Height(), true);
    WalkItems(*t, m_hFont, true, base);
}

void CDialogFontScaler::Restore() {
    if (!m_hWnd)
        return;
    // The window may already be gone, for instance when the destructor runs; the font still has to
    // be freed. While it exists, the old font goes back first, so that no control is left holding
    // a deleted one.
    if (IsWindow(m_hWnd)) {
        SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_hOldFont), 1);
        if (const auto t = LoadDialogTemplate(static_cast<int>(m_nTemplateId & 0xFFFF)))
            WalkItems(*t, m_hOldFont, false, {});
    }
    if (m_hFont)
        DeleteFont(m_hFont);
    m_hWnd = nullptr;
    m_hFont = nullptr;
    m_hOldFont = nullptr;
}

bool TStackedSetDpiPage::OnInitDialog() {
    TStackedPage::OnInitDialog();
    m_FontScaler.Apply(nullptr, m_hWnd, m_nTemplateId, ui::UiHost().PaletteDpi());
    return true;
}

CBlankOptions::CBlankOptions(ui::CWnd* parent) : TStackedSetDpiPage(IDD_BLANK_OPTIONS, parent) {}
