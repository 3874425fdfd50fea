// Lays a dialog out again at a chosen resolution: the template's font made
// at that resolution, given to the window and its controls, and every
// control moved to its template rectangle in the new font's base units.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/DialogTemplate.h"
#include "ui/dialogs/StackedDialog.h"

struct TemplateFont {
    int pointSize = 8;
    int weight = 400;
    bool italic = false;
    std::string face = "Tahoma";
    bool hasMenu = false;
};
// The template's font; "Tahoma" 8, weight 400, upright without the font bit.
TemplateFont ReadTemplateFont(const platform::DialogTemplate& dialogTemplate);
// The font height for a point size at a resolution: -(int)(points × dpi / 72 + 0.5).
int ScaledFontHeight(int pointSize, double dpi);

struct CDialogFontScaler {
    CDialogFontScaler() = default;
    ~CDialogFontScaler() { Restore(); }
    CDialogFontScaler(const CDialogFontScaler&) = delete;
    CDialogFontScaler& operator=(const CDialogFontScaler&) = delete;

    // `module` stands for the resources holding the template: null is the program's.
    void Apply(const void* module, platform::HWND window, std::uint32_t templateId, double dpi);
    void Restore();

    std::uint32_t m_nTemplateId = 0;
    const void* m_hInstance = nullptr;
    platform::HWND m_hWnd = nullptr;
    platform::HFONT m_hFont = nullptr;
    platform::HFONT m_hOldFont = nullptr;

private:
    // Gives the font to each control matched to a template item, moving it
    // too when `move`; the walk stops at the first item with no control.
    void WalkItems(const platform::DialogTemplate& t, platform::HFONT font, bool move, platform::SIZE base);
};

// A stacked page laid out at the palette's resolution when it opens.
class TStackedSetDpiPage : public TStackedPage {
public:
    explicit TStackedSetDpiPage(platform::UINT templateId, ui::CWnd* parent = nullptr)
        : TStackedPage(templateId, parent), m_nTemplateId(templateId) {}
    CDialogFontScaler m_FontScaler;
    platform::UINT m_nTemplateId;

protected:
    bool OnInitDialog() override;
};

// The empty option page of tools without options.
class CBlankOptions : public TStackedSetDpiPage {
public:
    explicit CBlankOptions(ui::CWnd* parent = nullptr);
};
