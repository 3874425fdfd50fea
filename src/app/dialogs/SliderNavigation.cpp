/*
 * Edits the arrows and bullets with which a slideshow is navigated, and paints a preview of the
 * chosen arrow skin over the first slide. The constructor reads the settings from the slider's
 * record into members, the data exchange moves them to and from the controls, and saving writes
 * them back under the same tags. Skins are held as an index into the application's lists of names
 * and folders, while the record stores the name. The preview control passes its painting back to
 * the window, which keeps the last finished picture for when a skin's own cannot be read. Saving
 * happens on preview and on closing, and a refused number does not prevent it.
 */
#include "app/dialogs/SliderNavigation.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/ZevApp.h"
#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "format/zev/RecordReader.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "publish/DocumentCommands.h"
#include "render/surface/DibSurface.h"
#include "slider.h"
#include "ui/DataChecks.h"
#include "ui/Dc.h"
#include "ui/UiHost.h"

namespace {

constexpr platform::UINT kNavWindowClosed = 6276;
// Runs parallel to the tags below and to m_Colors and m_Swatches: one index means the same colour
// in all four, so entries must be added or reordered together.
constexpr int kNavColorButtons[] = {IDC_NAV_BORDER_COLOR, IDC_NAV_NORMAL_COLOR, IDC_NAV_ACTIVE_COLOR, IDC_NAV_HOVER_COLOR,
                                 IDC_NAV_DOWN_COLOR};
constexpr const char* kNavColorTags[] = {"$bc$", "$nc$", "$ac$", "$hc$", "$dc$"};

void EnableNavItems(platform::HWND dialog, std::initializer_list<int> ids, bool enable)
{
    for (const int id : ids)
        platform::EnableWindow(platform::GetDlgItem(dialog, id), enable);
}

// An absent or empty tag gives the fallback, so a record that lacks some of the tags still fills
// the window.
int NavNumber(const CHeldRecord& r, const char* tag, int fallback)
{
    const std::string* value = r.Find(tag);
    return value && !value->empty() ? ParseRecordInt(*value) : fallback;
}

std::string NavOpacityText(float opacity)
{
    char text[32];
    // The general format gives six significant digits and drops trailing zeros, so 0.6f is stored
    // as 0.6 and not with the digits of its binary value.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(opacity));
    return text;
}

void FillNavList(platform::HWND combo, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        platform::SendMessage(combo, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name));
}

// `image` drawn 1:1 with its (sx, sy) at the surface's (dx, dy), skipping
// what falls outside and what is transparent.
void BlitNavPicture(CDibSurface& surface, const render::Image& image, int sx, int sy, int dx, int dy, int w, int h)
{
    std::uint32_t* bits = surface.GetBits();
    const int sw = surface.GetWidth(), sh = surface.GetHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int ix = sx + x, iy = sy + y, ox = dx + x, oy = dy + y;
            if (ix < 0 || iy < 0 || ix >= image.width || iy >= image.height || ox < 0 || oy < 0 || ox >= sw ||
                oy >= sh)
                continue;
            const std::uint32_t p = image.At(ix, iy);
            // At least half opaque counts as solid and is copied without blending; anything less
            // leaves what was drawn before, which lets the slide show through around the arrows.
            if ((p >> 24) >= 0x80)
                bits[static_cast<size_t>(oy) * sw + ox] = p | 0xFF000000u;
        }
}

}  // namespace

void CNavImageArea::DrawItem(ui::CDC& dc, const platform::RECT& rect, unsigned)
{
    // The owner is set in OnInitDialog(); until then there is nothing to draw.
    if (m_pOwner)
        m_pOwner->DrawPreview(dc, rect);
}

CJssorNavigation::CJssorNavigation(ui::CWnd& owner, CZevDoc& doc, ui::CWnd* parent)
    : CSliderWindow(IDD_SLIDER_NAVIGATION, parent), m_pMainFrame(&owner), m_pDoc(&doc)
{
    // From here on the slider exists, which is why the preview, OnPreview() and SaveToDocument()
    // use it without a null check.
    if (!doc.m_JssorSlider)
        doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    const CHeldRecord& r = doc.m_JssorSlider->m_Record;
    // Comparing with 1 turns any other number into off. For the placement and the two sides, the
    // same test yields the combo box index 0 or 1.
    m_bArrows = NavNumber(r, "$ja$", 0) == 1;
    if (const std::string* skin = r.Find("$nf$"))
        m_sSkin = *skin;
    m_nMargin = NavNumber(r, "$mo$", 5);
    m_bBullets = NavNumber(r, "$jb$", 1) == 1;
    m_nShape = NavNumber(r, "$bsh$", 0);
    m_nWidth = NavNumber(r, "$bw$", 10);
    m_nHeight = NavNumber(r, "$bh$", 10);
    m_nSpacing = NavNumber(r, "$bs$", 10);
    m_nPlacement = NavNumber(r, "$hp$", 1) == 1;
    m_nX = NavNumber(r, "$bx$", 40);
    m_nXSide = NavNumber(r, "$bxc$", 0) == 1;
    m_nY = NavNumber(r, "$by$", 20);
    m_nYSide = NavNumber(r, "$byc$", 0) == 1;
    const std::string* opacity = r.Find("$bo$");
    // Read as a fraction and not through NavNumber(), which returns whole numbers.
    m_fOpacity = opacity && !opacity->empty() ? static_cast<float>(std::atof(opacity->c_str())) : 0.6f;
    m_nBorder = NavNumber(r, "$bt$", 1);
    // The fallback is the colour the member already holds, so a missing tag leaves the default in
    // place.
    for (int i = 0; i < 5; ++i)
        m_Colors[i] = static_cast<platform::COLORREF>(NavNumber(r, kNavColorTags[i], static_cast<int>(m_Colors[i])));

    OnCommandId(IDC_NAV_BULLETS, [this] {
        // Asks the button directly instead of running the whole data exchange, so an unfinished
        // number elsewhere cannot raise a range message on a click.
        m_bBullets = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_NAV_BULLETS), platform::BM_GETCHECK, 0,
                                           0) == platform::BST_CHECKED;
        EnableBulletControls();
        m_pDoc->SetModifiedFlag(1);
    });
    OnCommandId(IDC_NAV_ARROWS, [this] {
        m_bArrows = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_NAV_ARROWS), platform::BM_GETCHECK, 0,
                                          0) == platform::BST_CHECKED;
        EnableArrowControls();
        m_pDoc->SetModifiedFlag(1);
    });
    for (int i = 0; i < 5; ++i)
        OnCommandId(static_cast<platform::UINT>(kNavColorButtons[i]), [this, i] { ChooseColor(i); });
    OnNotifyCode(IDC_NAV_SKIN, platform::CBN_SELCHANGE, [this] { SkinChanged(); });
    OnNotifyCode(IDC_NAV_SHAPE, platform::CBN_SELCHANGE, [this] {
        m_nShape = static_cast<int>(
            platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_NAV_SHAPE), platform::CB_GETCURSEL, 0, 0));
        // The shape decides whether the height can be edited, so the controls are set again at
        // once.
        EnableBulletControls();
    });
    OnCommandId(IDC_SLIDE_PREVIEW_SHOW, [this] { OnPreview(); });
    OnCommandId(IDC_SLIDE_HELP, [] { ui::UiHost().ShowContextHelp(IDS_SLIDER_NAVIGATION_HELP); });
}

// Gives an empty name for an index outside the list, including the -1 of no selection, and without
// an application object.
std::string CJssorNavigation::SkinAt(int index) const
{
    const CZevApp* app = GetZevApp();
    if (!app || index < 0 || index >= static_cast<int>(app->m_ArrowSkinNames.size()))
        return {};
    return app->m_ArrowSkinNames[static_cast<size_t>(index)];
}

bool CJssorNavigation::OnInitDialog()
{
    // The order of each list is its stored meaning: shape 1 is the circle, placement 1 is centred,
    // side 1 is left or top. All lists are filled before the base class initialises the dialog, so
    // the indexes have strings to select.
    FillNavList(platform::GetDlgItem(m_hWnd, IDC_NAV_SHAPE), {"Rectangle/square", "Circle"});
    FillNavList(platform::GetDlgItem(m_hWnd, IDC_NAV_PLACEMENT), {"Fixed position from side", "Centered horizontally"});
    FillNavList(platform::GetDlgItem(m_hWnd, IDC_NAV_X_SIDE), {"from right", "from left"});
    FillNavList(platform::GetDlgItem(m_hWnd, IDC_NAV_Y_SIDE), {"from bottom", "from top"});
    // The record holds a name, so the index is looked up in the skins just loaded; the test for a
    // negative index below makes the first match win.
    m_nSkinIndex = -1;
    if (CZevApp* app = GetZevApp()) {
        app->LoadJssorArrowSkins();
        const platform::HWND skins = platform::GetDlgItem(m_hWnd, IDC_NAV_SKIN);
        for (size_t i = 0; i < app->m_ArrowSkinNames.size(); ++i) {
            platform::SendMessage(skins, platform::CB_ADDSTRING, 0,
                                  reinterpret_cast<platform::LPARAM>(app->m_ArrowSkinNames[i].c_str()));
            if (m_nSkinIndex < 0 && app->m_ArrowSkinNames[i] == m_sSkin)
                m_nSkinIndex = static_cast<int>(i);
        }
        // A skin no longer installed gives way to the first one.
        if (m_nSkinIndex < 0 && !app->m_ArrowSkinNames.empty())
            m_nSkinIndex = 0;
    }
    CDialog::OnInitDialog();
    AddTips();
    // Set before the control is attached, so that its first painting already finds the window.
    m_Preview.m_pOwner = this;
    m_Preview.SubclassDlgItem(IDC_SLIDE_PREVIEW, this);
    for (int i = 0; i < 5; ++i) {
        m_Swatches[i].SubclassDlgItem(kNavColorButtons[i], this);
        m_Swatches[i].SetColor(m_Colors[i]);
    }
    EnableArrowControls();
    EnableBulletControls();
    CenterWindow();
    return true;
}

// The ranges are repeated in SaveToDocument() and must be kept the same there. The order counts as
// well: a refused value ends the exchange, so the controls after it are not read.
void CJssorNavigation::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Check(dx, IDC_NAV_ARROWS, m_bArrows);
    ui::DDX_CBIndex(dx, IDC_NAV_SKIN, m_nSkinIndex);
    ui::DDX_Text(dx, IDC_NAV_MARGIN, m_nMargin);
    ui::DDV_MinMaxInt(dx, m_nMargin, 0, 50);
    ui::DDX_Check(dx, IDC_NAV_BULLETS, m_bBullets);
    ui::DDX_CBIndex(dx, IDC_NAV_SHAPE, m_nShape);
    ui::DDX_Text(dx, IDC_NAV_BULLET_WIDTH, m_nWidth);
    ui::DDV_MinMaxInt(dx, m_nWidth, 5, 40);
    ui::DDX_Text(dx, IDC_NAV_BULLET_HEIGHT, m_nHeight);
    ui::DDV_MinMaxInt(dx, m_nHeight, 5, 40);
    ui::DDX_Text(dx, IDC_NAV_SPACING, m_nSpacing);
    // There is no upper limit; only negative spacing is refused.
    ui::DDV_MinMaxInt(dx, m_nSpacing, 0, INT_MAX);
    ui::DDX_CBIndex(dx, IDC_NAV_PLACEMENT, m_nPlacement);
    ui::DDX_Text(dx, IDC_NAV_X, m_nX);
    ui::DDV_MinMaxInt(dx, m_nX, 1, 1000);
    ui::DDX_CBIndex(dx, IDC_NAV_X_SIDE, m_nXSide);
    ui::DDX_Text(dx, IDC_NAV_Y, m_nY);
    ui::DDV_MinMaxInt(dx, m_nY, 1, 1000);
    ui::DDX_CBIndex(dx, IDC_NAV_Y_SIDE, m_nYSide);
    editing::DDX_Text(dx, IDC_NAV_OPACITY, m_fOpacity);
    editing::DDV_MinMaxFloat(dx, m_fOpacity, 0.0f, 1.0f);
    ui::DDX_Text(dx, IDC_NAV_BORDER, m_nBorder);
    ui::DDV_MinMaxInt(dx, m_nBorder, 0, 10);
}

void CJssorNavigation::EnableArrowControls()
{
    EnableNavItems(m_hWnd, {IDC_NAV_SKIN, IDC_NAV_MARGIN, IDC_NAV_MARGIN_LABEL}, m_bArrows != 0);
}

// Depends on both the bullets box and the shape, so it runs after either changes. With bullets on
// and the circle chosen, the width is enabled and the height is not.
void CJssorNavigation::EnableBulletControls()
{
    const bool on = m_bBullets != 0;
    EnableNavItems(m_hWnd,
           {IDC_NAV_SHAPE_LABEL, IDC_NAV_SHAPE, IDC_NAV_WIDTH_LABEL, IDC_NAV_BULLET_WIDTH, IDC_NAV_SPACING_LABEL,
            IDC_NAV_SPACING, IDC_NAV_X_LABEL, IDC_NAV_X, IDC_NAV_X_SIDE, IDC_NAV_Y_LABEL, IDC_NAV_Y, IDC_NAV_Y_SIDE,
            IDC_NAV_OPACITY_LABEL, IDC_NAV_OPACITY, IDC_NAV_BORDER_LABEL, IDC_NAV_BORDER},
           on);
    // A circle's size is its width.
    EnableNavItems(m_hWnd, {IDC_NAV_HEIGHT_LABEL, IDC_NAV_BULLET_HEIGHT}, on && m_nShape != 1);
}

// The index selects the same colour in m_Colors and m_Swatches. Cancelling leaves both as they
// were; otherwise the swatch is told the new colour and then repainted to show it.
void CJssorNavigation::ChooseColor(int index)
{
    editing::CBasicColorNoTransDlg chooser(m_Colors[index], nullptr, this);
    if (chooser.DoModal() != ui::IDOK)
        return;
    m_Colors[index] = chooser.GetColor();
    m_Swatches[index].SetColor(m_Colors[index]);
    m_Swatches[index].Invalidate();
    m_pDoc->SetModifiedFlag(1);
}

void CJssorNavigation::SkinChanged()
{
    // The result is not needed: the skin index is exchanged before the first range check, so it is
    // current even when a number further on is refused.
    UpdateData(true);
    const CZevApp* app = GetZevApp();
    if (!app || m_nSkinIndex < 0 || m_nSkinIndex >= static_cast<int>(app->m_ArrowSkinFolders.size()))
        return;
    const std::string thumbnail = app->m_ArrowSkinFolders[static_cast<size_t>(m_nSkinIndex)] + "\\thumbnail.png";
    // With the error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(platform::MapPath(thumbnail), error)) {
        platform::AfxMessageBox("Missing thumbnail.png file -- " + platform::ShownPathOf(thumbnail));
        // Returns without asking for a repaint, so the picture of the previous skin stays.
        return;
    }
    if (m_Preview.m_hWnd)
        platform::InvalidateRect(m_Preview.m_hWnd, nullptr, true);
}

// Builds the preview in layers: face colour, then the first slide, then the arrows. Returns false
// when nothing was drawn.
bool CJssorNavigation::DrawPreview(ui::CDC& dc, const platform::RECT& rect)
{
    const CZevApp* app = GetZevApp();
    if (!app || m_nSkinIndex < 0 || m_nSkinIndex >= static_cast<int>(app->m_ArrowSkinFolders.size()))
        return false;
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    render::Image arrows;
    if (render::ReadImageFile(app->m_ArrowSkinFolders[static_cast<size_t>(m_nSkinIndex)] + "\\thumbnail.png",
                              arrows) != render::kImageOk) {
        // A skin without its picture leaves the last preview showing.
        if (!m_PreviewSurface.HasSize(w, h) || !m_PreviewSurface.IsCreated())
            return false;
        dc.DrawSurface(m_PreviewSurface, rect.left, rect.top);
        return true;
    }
    CDibSurface& surface = m_PreviewSurface;
    if (w <= 0 || h <= 0 || !surface.Create(w, h))
        return false;
    const std::uint32_t face = render::PixelFromColorRef(ui::GetSysColor(ui::COLOR_BTNFACE));
    std::fill(surface.GetBits(), surface.GetBits() + static_cast<size_t>(w) * h, face);
    const CJssorSlider& slider = *m_pDoc->m_JssorSlider;
    if (slider.GetItemCount() > 0) {
        render::Image slide;
        if (render::ReadImageFile(m_pDoc->ResolvePath(slider.GetItem(0)->m_sImageFile), slide) == render::kImageOk)
            BlitNavPicture(surface, slide, 0, slide.height / 2 - h / 2, 0, 0, w, h);
    }
    // Set in from the left by the margin last read, and centred in height: arrows 40 high in an
    // area of 150 start at row 55.
    BlitNavPicture(surface, arrows, 0, 0, m_nMargin, (h - arrows.height) / 2, arrows.width, arrows.height);
    dc.DrawSurface(surface, rect.left, rect.top);
    return true;
}

bool CJssorNavigation::SaveToDocument()
{
    struct Ranged {
        int* value;
        // The initialisers copy the present values into `before`, so this table has to be built
        // before UpdateData() overwrites the members.
        int low, high, before;
    } ranged[] = {{&m_nMargin, 0, 50, m_nMargin}, {&m_nWidth, 5, 40, m_nWidth}, {&m_nHeight, 5, 40, m_nHeight},
                  {&m_nSpacing, 0, INT_MAX, m_nSpacing}, {&m_nX, 1, 1000, m_nX}, {&m_nY, 1, 1000, m_nY},
                  {&m_nBorder, 0, 10, m_nBorder}};
    const float opacity = m_fOpacity;
    const bool valid = UpdateData(true);
    // The value refused keeps what it was; those read before it are taken.
    if (!valid) {
        // The exchange stores a number before its range check refuses it. If the width was 10 and
        // 60 is typed, the member holds 60 at this point and returns to 10, while a new margin,
        // read earlier and in range, is kept.
        for (const Ranged& r : ranged)
            if (*r.value < r.low || *r.value > r.high)
                *r.value = r.before;
        if (m_fOpacity < 0.0f || m_fOpacity > 1.0f)
            m_fOpacity = opacity;
    }
    CHeldRecord& r = m_pDoc->m_JssorSlider->m_Record;
    r.Assign("$ja$", m_bArrows ? "1" : "0");
    // Without a usable index, as when no skins are installed, the name in the record is left alone
    // instead of being emptied.
    if (const std::string skin = SkinAt(m_nSkinIndex); !skin.empty())
        r.Assign("$nf$", skin);
    r.Assign("$mo$", std::to_string(m_nMargin));
    r.Assign("$jb$", m_bBullets ? "1" : "0");
    r.Assign("$bsh$", std::to_string(m_nShape));
    r.Assign("$bw$", std::to_string(m_nWidth));
    r.Assign("$bh$", std::to_string(m_nHeight));
    r.Assign("$bs$", std::to_string(m_nSpacing));
    r.Assign("$hp$", m_nPlacement ? "1" : "0");
    r.Assign("$bx$", std::to_string(m_nX));
    r.Assign("$bxc$", m_nXSide ? "1" : "0");
    r.Assign("$by$", std::to_string(m_nY));
    r.Assign("$byc$", m_nYSide ? "1" : "0");
    r.Assign("$bo$", NavOpacityText(m_fOpacity));
    r.Assign("$bt$", std::to_string(m_nBorder));
    // Colours are stored as decimal numbers, the form in which the constructor reads them: pure
    // red, 0x0000FF, becomes 255.
    for (int i = 0; i < 5; ++i)
        r.Assign(kNavColorTags[i], std::to_string(m_Colors[i]));
    return valid;
}

void CJssorNavigation::OnPreview()
{
    if (m_pDoc->m_JssorSlider->GetItemCount() == 0) {
        platform::AfxMessageBox("If you add at least one slide (using Slides button at top), the Preview will function.");
        return;
    }
    // Puts the window's values into the document before the preview command is handled. A refused
    // number does not stop the preview, which then uses the earlier value.
    SaveToDocument();
    platform::PostMessage(m_pMainFrame->m_hWnd, platform::WM_COMMAND, publish::kCmdPreviewSlideshow, 0);
}

// Closing saves and marks the document as modified whether or not a value changed. The base class
// is not called; the posted command tells the main window that this window is done.
void CJssorNavigation::OnCancel()
{
    SaveToDocument();
    m_pDoc->SetModifiedFlag(1);
    platform::PostMessage(m_pMainFrame->m_hWnd, platform::WM_COMMAND, kNavWindowClosed, 0);
}
