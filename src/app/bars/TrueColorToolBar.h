// Tool bars whose images come from 24-bit strips with a transparent colour,
// and the palette drawer built on them: a floating, captionless row of the
// drawer's commands beside its palette button.
#pragma once

#include <memory>
#include <vector>

#include "app/bars/ToolBars.h"

class CDibSurface;

// The strip's whole cells with every pixel of the mask colour turned into
// `face`: the mask colour is the top-right pixel with `maskFromCorner`, else
// the first pixel of a bottom-up bitmap's data (its bottom-left). Null when
// the strip holds no whole cell.
std::unique_ptr<CDibSurface> MaskedImageStrip(const CDibSurface& strip, int cellWidth, bool maskFromCorner,
                                              platform::COLORREF face);

class CTrueColorToolBar : public CToolBar {
public:
    enum StripKind { kNormalStrip, kHotStrip, kDisabledStrip };
    ~CTrueColorToolBar() override;
    // The normal strip always, the hot and disabled ones when non-zero; true
    // when every one asked for loaded. Stops at the first failure.
    bool LoadImageStrips(int cellWidth, bool maskFromCorner, int normal, int hot, int disabled);

protected:
    bool LoadImageStrip(StripKind kind, int bitmap, int cellWidth, bool maskFromCorner);

    platform::HBITMAP m_HotStrip = nullptr;
    platform::HBITMAP m_DisabledStrip = nullptr;
};

// A palette drawer: the main window owns at most one.
class CSubMenuBar : public CTrueColorToolBar {
public:
    // A hidden floating bar of the commands, owned by the main window.
    bool CreateDrawer(CMainFrame* owner, platform::UINT drawerId, const std::vector<int>& commands);
    // A pick is posted as (message, pick, command) to `notify`; without one
    // it goes to the main window as its command.
    void SetPickTarget(platform::HWND notify, platform::UINT message, platform::WPARAM pick);
    // Shows the given strip (cells of `size`) when the bar has no images of its own.
    void UsePictures(platform::HBITMAP pictures, int size);
    // Its size with every button laid out in one row.
    platform::SIZE RowSize() const;

protected:
    bool OnBarCommand(platform::UINT id, int code) override;

private:
    platform::HWND m_Notify = nullptr;
    platform::UINT m_Message = 0;
    platform::WPARAM m_Pick = 0;
};
