/*
 * Builds a column of check buttons whose faces are captions turned on their side. CreateControls
 * sizes the buttons from the first caption and gives them consecutive command ids, then
 * BuildTabBitmap paints the captions into one strip, a column per button. Both depend on the
 * level's caption list, so its length, its first entry and the button count have to agree.
 */
#include <memory>

#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "platform/Resources.h"
#include "ui/Bitmaps.h"
#include "ui/Dc.h"

using namespace platform;

namespace {

constexpr int kColumns = 5;
constexpr COLORREF kCaptionInk = ui::RGB(68, 68, 68);

bool PagesLevel(int level) { return level == 6213; }

}  // namespace

// CreateControls repeats these list lengths as 3 and 5 and measures "Properties" by name, so keep
// that caption first and change the counts together.
std::vector<std::string> CRightDockTBar::Captions(int level) {
    if (PagesLevel(level))
        return {"Properties", "Objects", "Pages"};
    return {"Properties", "Objects", "Frames", "Overview", "Timeline"};
}

int CRightDockTBar::CreateControls(CMainFrame* owner) {
    if (!owner)
        return -1;
    const HFONT font = owner->GetBars().m_VerticalFont;
    const int w = 24;
    // The caption is measured lying flat, so its width becomes the button's height once turned. A
    // width of 60 with the margin of 10 gives 70.
    const int h = GetTextExtent(font, "Properties").cx + m_TextMargin;
    if (!CreateBar(owner, ID_BAR_RIGHT_DOCK, kBarRight))
        return -1;
    const int grow = m_Screen.large ? 13 : m_Screen.medium ? 9 : 7;
    SetSizes(SIZE{w + grow, h + grow}, SIZE{w, h});
    const int count = PagesLevel(owner->GetSkillLevel()) ? 3 : 5;
    std::vector<UINT> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(kFirstCommand + static_cast<UINT>(i));
    // The tabs carry their captions and no tips.
    SetButtons(ids);
    // The buttons must exist by now, because BuildTabBitmap marks them as check buttons by index.
    BuildTabBitmap(w);
    return 1;
}

void CRightDockTBar::BuildTabBitmap(int imageWidth) {
    const HFONT font = m_pOwner->GetBars().m_VerticalFont;
    const std::vector<std::string> captions = Captions(m_pOwner->GetSkillLevel());
    const int length = GetTextExtent(font, captions.front()).cx;
    const int height = length + m_TextMargin;
    auto surface = std::make_unique<CDibSurface>();
    // The strip is five columns wide at either level; with three captions the last two columns
    // stay plain button face.
    surface->Create(kColumns * imageWidth, height);
    ui::CDC dc(surface.get());
    const COLORREF face = ui::GetSysColor(ui::COLOR_BTNFACE);
    dc.FillRect(RECT{0, 0, kColumns * imageWidth, height}, face);
    // The text layer draws across only: each caption is drawn across, then
    // turned a quarter clockwise into its column, its tops to the right.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const SIZE extent = GetTextExtent(font, captions[i]);
        CDibSurface across;
        // An empty extent would otherwise ask for a surface with no pixels.
        across.Create(std::max(1, extent.cx), std::max(1, extent.cy));
        ui::CDC text(&across);
        text.FillRect(RECT{0, 0, across.GetWidth(), across.GetHeight()}, face);
        HFONT old = text.SelectFont(font);
        text.SetBkMode(ui::TRANSPARENT);
        text.SetTextColor(kCaptionInk);
        text.TextOut(0, 0, captions[i]);
        text.SelectFont(old);
        const int left = static_cast<int>(i) * imageWidth + (imageWidth - across.GetHeight()) / 2;
        // The first caption leaves just the margin of 10 over, so it starts at 5 + 3 = 8 and ends
        // 2 pixels short of the bottom.
        const int top = static_cast<int>((height - extent.cx) * 0.5) + 3;
        for (int sy = 0; sy < across.GetHeight(); ++sy)
            for (int sx = 0; sx < across.GetWidth(); ++sx) {
                // Source rows become columns from right to left, and source columns become rows
                // going down. With a text height of 16 in column 1 of width 24, left is 28, so the
                // top row lands at x 43 and the bottom row at x 28.
                const int x = left + across.GetHeight() - 1 - sy, y = top + sx;
                // A caption longer than the first is cut at the bitmap's edges.
                if (x >= static_cast<int>(i) * imageWidth && x < kColumns * imageWidth && y >= 0 && y < height)
                    surface->SetPixelRGB(x, y, across.GetPixel(sx, sy));
            }
        SetButtonCheckBox(static_cast<int>(i));
    }
    // The bar owns the bitmap from here on.
    SetBitmap(ui::CreateBitmapFromSurface(std::move(surface)));
}
