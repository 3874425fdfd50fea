/*
 * Runs the modal and modeless windows that edit an HTML5 slideshow: its list of slides, the
 * transition script of one slide, and the page settings. The slides window keeps one current
 * index, and its text boxes belong to that slide, so their text is saved before the index moves to
 * another slide. Changes go straight into the document's slider, after which the boxes, list and
 * preview are rebuilt from it. A refilling flag keeps the notifications caused by these rebuilds
 * from being taken for user input. The settings window works on its own copies and writes them to
 * the document when it closes. Both windows end by posting a command to the main window.
 */
#include "app/dialogs/SliderDialogs.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "colordialogs.h"
#include "common/Path.h"
#include "document/JssorSlider.h"
#include "format/zev/RecordReader.h"
#include "document/ZevDoc.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "publish/DocumentCommands.h"
#include "publish/Html5ExportDialogs.h"
#include "render/surface/DibSurface.h"
#include "ui/ButtonGlyphs.h"
#include "resource.h"
#include "slider.h"
#include "ui/DataChecks.h"
#include "ui/Dc.h"
#include "ui/UiHost.h"
#include "ui/dialogs/ImportDialogs.h"

namespace {

// Posted as a WM_COMMAND id, so the main window can tell which slider window was closed; the
// settings window posts 6275 instead.
constexpr platform::UINT kSlidesWindowClosed = 6274;
constexpr const char* kTransitionViewer = "https://www.jssor.com/development/tool-slideshow-transition-viewer.html";
// Pairs of a shown name and its patterns, split by bars and ended by a double bar, as the file
// dialog expects. A new format needs both its own pair and a place in the first one.
constexpr const char* kSlideFilter = "All Formats|*.gif;*.jpg;*.png|GIF|*.gif|JPG|*.jpg|PNG|*.png||";

void Enable(platform::HWND dialog, std::initializer_list<int> ids, bool enable)
{
    for (const int id : ids)
        platform::EnableWindow(platform::GetDlgItem(dialog, id), enable);
}

// The picture stretched to w x h, nearest pixel, over the dialog face
// where it is transparent.
platform::ListViewImage Stretched(const render::Image& image, int w, int h)
{
    // The result has w x h pixels whatever the source holds. Refill() relies on this to give each
    // slide a thumbnail, so that image index and slide index stay equal.
    platform::ListViewImage out;
    out.width = w;
    out.height = h;
    // The cast widens the product before it is multiplied, so the size is computed in size_t.
    out.pixels.assign(static_cast<size_t>(w) * h, 0xFFF0F0F0u);
    if (image.width <= 0 || image.height <= 0 || image.pixels.empty())
        return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer scaling picks the source pixel: with a 400 pixel wide picture and w = 100, x
            // = 99 reads column 396. As x stays below w, the column stays below image.width, and
            // the same holds for rows.
            const std::uint32_t p = image.At(x * image.width / w, y * image.height / h);
            // Alpha is a yes or no here: from 0x80 up the pixel is copied and made fully opaque,
            // below that the face colour stays. Nothing is blended.
            if ((p >> 24) >= 0x80)
                out.pixels[static_cast<size_t>(y) * w + x] = p | 0xFF000000u;
        }
    return out;
}

}  // namespace

// Builds the script text from plain numbers without checking the duration; the dialog's data
// exchange has done that. Kind 0 with 1200 gives {$Duration:1200,$Opacity:2}; kind 1 with
// direction 1 gives {$Duration:1200,x:-1,$Easing:$JssorEasing$.$EaseInQuad}.
std::string SlideTransitionScript(int kind, int direction, int duration)
{
    // An empty object stands for no transition. OnEditScript() stores the same text when the
    // script box was left empty.
    if (kind == 2)
        return "{}";
    const std::string ms = std::to_string(duration);
    if (kind == 0)
        return "{$Duration:" + ms + ",$Opacity:2}";
    static const char* const kMoves[] = {"x:1", "x:-1", "y:1", "y:-1"};
    // Directions 0 to 2 pick their own entry; 3 and anything out of range, such as the -1 of a
    // combo box without a selection, give the last one, so the array is never read outside its
    // bounds.
    const char* move = direction >= 0 && direction < 3 ? kMoves[direction] : kMoves[3];
    return "{$Duration:" + ms + "," + move + ",$Easing:$JssorEasing$.$EaseInQuad}";
}

// The tool tip control sees each message before the dialog handles it, since it works out from the
// mouse messages when to show a tip.
bool CSliderWindow::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// Needs the window and its buttons to exist, so the dialogs call it from OnInitDialog() after the
// base class has run.
void CSliderWindow::AddTips(std::initializer_list<std::pair<int, unsigned>> tips)
{
    // Done before the tool tip control is created, so the help button has its picture even when
    // that creation fails.
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_SLIDE_HELP), ui::Glyph::Help);
    if (!m_ToolTip.Create(this))
        return;
    m_ToolTip.AddTool(GetDlgItem(IDC_SLIDE_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
    for (const auto& [id, text] : tips)
        m_ToolTip.AddTool(GetDlgItem(id), platform::LoadString(text));
    m_ToolTip.Activate(true);
}

// ---- "Slide Transition"

CJssorTransitionDlg::CJssorTransitionDlg(const std::string& script, ui::CWnd* parent)
    : CSliderWindow(IDD_SLIDE_TRANSITION, parent), m_sScript(script)
{
    // The numbers are the kinds SlideTransitionScript() takes, so the two must be changed
    // together.
    OnCommandId(IDC_SLIDE_FADE, [this] { ChooseKind(0); });
    OnCommandId(IDC_SLIDE_SLIDE_IN, [this] { ChooseKind(1); });
    OnCommandId(IDC_SLIDE_NONE, [this] { ChooseKind(2); });
    OnCommandId(IDC_SLIDE_GENERATE, [this] { Generate(); });
    OnCommandId(IDC_SLIDE_HELP, [] { ui::UiHost().ShowContextHelp(IDS_SLIDE_TRANSITION_HELP); });
}

bool CJssorTransitionDlg::OnInitDialog()
{
    // The order of the names is the meaning of m_nDirection: the index of the chosen string goes
    // unchanged to SlideTransitionScript(). They are added before the base class initialises the
    // dialog, because the index can only be selected once the strings are there.
    const platform::HWND direction = platform::GetDlgItem(m_hWnd, IDC_SLIDE_DIRECTION);
    for (const char* name : {"Left", "Right", "Top", "Bottom"})
        platform::SendMessage(direction, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name));
    CDialog::OnInitDialog();
    AddTips();
    m_Link.SetLinkText("Slideshow transition viewer");
    m_Link.SetLinkUrl(kTransitionViewer);
    // Whatever the script holds, the dialog opens on the fade.
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SLIDE_FADE), platform::BM_SETCHECK, 1, 0);
    // Setting the check mark by message does not run the button's handler, so the kind and the
    // enabled controls are set here as well.
    ChooseKind(0);
    return true;
}

// Moves values both ways between members and controls. Each range check follows the exchange of
// its own value, and both durations are checked whichever kind is chosen, so a slide duration of 5
// also stops the generation of a fade.
void CJssorTransitionDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Control(dx, IDC_SLIDE_VIEWER_LINK, m_Link);
    ui::DDX_Text(dx, IDC_SLIDE_FADE_DURATION, m_nFadeDuration);
    ui::DDV_MinMaxInt(dx, m_nFadeDuration, 10, 100000);
    ui::DDX_Text(dx, IDC_SLIDE_SLIDE_DURATION, m_nSlideDuration);
    ui::DDV_MinMaxInt(dx, m_nSlideDuration, 10, 100000);
    ui::DDX_CBIndex(dx, IDC_SLIDE_DIRECTION, m_nDirection);
    // The script box is exchanged too, so text typed by hand is returned on OK without Generate()
    // being used.
    ui::DDX_Text(dx, IDC_SLIDE_SCRIPT, m_sScript);
}

// Only the controls of the chosen kind stay enabled; with kind 2 both groups are off. The kind
// lives in m_nKind alone and is not part of the data exchange.
void CJssorTransitionDlg::ChooseKind(int kind)
{
    m_nKind = kind;
    Enable(m_hWnd, {IDC_SLIDE_FADE_DURATION, IDC_SLIDE_FADE_LABEL}, kind == 0);
    Enable(m_hWnd, {IDC_SLIDE_SLIDE_DURATION, IDC_SLIDE_SLIDE_LABEL, IDC_SLIDE_DIRECTION, IDC_SLIDE_DIRECTION_LABEL},
           kind == 1);
}

void CJssorTransitionDlg::Generate()
{
    // A value out of range ends the generation here, and the script box keeps its text.
    if (!UpdateData(true))
        return;
    // Replaces whatever the exchange just read from the script box, including text typed by hand.
    m_sScript = SlideTransitionScript(m_nKind, m_nDirection, m_nKind == 0 ? m_nFadeDuration : m_nSlideDuration);
    SetDlgItemText(IDC_SLIDE_SCRIPT, m_sScript);
}

// ---- the preview area

void CImageArea::DrawItem(ui::CDC& dc, const platform::RECT& rect, unsigned)
{
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0)
        return;
    CDibSurface surface;
    if (!surface.Create(w, h))
        return;
    const std::uint32_t face = render::PixelFromColorRef(ui::GetSysColor(ui::COLOR_BTNFACE));
    std::uint32_t* bits = surface.GetBits();
    std::fill(bits, bits + static_cast<size_t>(w) * h, face);
    const render::Image& image = m_Image;
    if (image.width > 0 && image.height > 0 && !image.pixels.empty()) {
        // Take an area of 200 x 150. A picture of 800 x 600 becomes 200 x 150; one of 800 x 200
        // becomes 600 x 150, of which 200 columns show; one of 400 x 100 becomes 200 x 50. A
        // picture that fits keeps its size.
        int dw = image.width, dh = image.height;
        // A taller picture takes the area's height even where it is then
        // wider than the area: its right part is cut off.
        if (dh > h) {
            // The lower bound of 1 keeps a very narrow picture visible and the divisor in the loop
            // below from being zero.
            dw = std::max(1, image.width * h / image.height);
            dh = h;
        } else if (dw > w) {
            dh = std::max(1, image.height * w / image.width);
            dw = w;
        }
        // Rows need no clipping, as dh is at most h in each of the cases above; columns do,
        // because dw can be larger than w.
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < std::min(dw, w); ++x) {
                const std::uint32_t p = image.At(x * image.width / dw, y * image.height / dh);
                if ((p >> 24) >= 0x80)
                    bits[static_cast<size_t>(y) * w + x] = p | 0xFF000000u;
            }
    }
    dc.DrawSurface(surface, rect.left, rect.top);
}

// ---- "Slideshow Slide Images"

CThumbnailDlg::CThumbnailDlg(ui::CWnd& owner, CZevDoc& doc, ui::CWnd* parent)
    : CSliderWindow(IDD_SLIDE_IMAGES, parent), m_pMainFrame(&owner), m_pDoc(&doc)
{
    OnCommandId(IDC_SLIDE_ADD, [this] { OnAdd(); });
    OnCommandId(IDC_SLIDE_DELETE, [this] { OnDelete(); });
    OnCommandId(IDC_SLIDE_UP, [this] { OnMove(-1); });
    OnCommandId(IDC_SLIDE_DOWN, [this] { OnMove(1); });
    OnCommandId(IDC_SLIDE_SCRIPT_EDIT, [this] { OnEditScript(); });
    OnCommandId(IDC_SLIDE_PREVIEW_SHOW, [this] { OnPreview(); });
    OnCommandId(IDC_SLIDE_HELP, [] { ui::UiHost().ShowContextHelp(IDS_SLIDE_IMAGES_HELP); });
    // What is typed is the slide's at once: a save from the main window
    // never misses it.
    OnNotifyCode(IDC_SLIDE_LINK, platform::EN_CHANGE, [this] {
        if (!m_bRefilling)
            SaveCurrentItem();
    });
}

// The slider belongs to the document and is made on first use. It is fetched anew on each call,
// because the document can replace it, and a kept reference would then dangle.
CJssorSlider& CThumbnailDlg::Slider()
{
    if (!m_pDoc->m_JssorSlider)
        m_pDoc->m_JssorSlider = std::make_unique<CJssorSlider>();
    return *m_pDoc->m_JssorSlider;
}

// The preview control is attached before Reload() fills the window, so the first picture has a
// control to be drawn in.
bool CThumbnailDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AddTips({{IDC_SLIDE_ADD, IDS_SLIDE_ADD}, {IDC_SLIDE_DELETE, IDS_SLIDE_DELETE}, {IDC_SLIDE_UP, IDS_SLIDE_MOVE_UP},
             {IDC_SLIDE_DOWN, IDS_SLIDE_MOVE_DOWN}});
    for (const auto& [id, glyph] : {std::pair{IDC_SLIDE_ADD, ui::Glyph::Add}, {IDC_SLIDE_DELETE, ui::Glyph::Delete},
                                    {IDC_SLIDE_UP, ui::Glyph::Up}, {IDC_SLIDE_DOWN, ui::Glyph::Down}})
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, id), glyph);
    m_Preview.SubclassDlgItem(IDC_SLIDE_PREVIEW, this);
    CenterWindow();
    Reload();
    return true;
}

// Starts over at the first slide, or at -1 when there is none. The boxes are deliberately not
// saved first: they may still hold the text of a slide from the replaced slider, which would end
// up in the new one.
void CThumbnailDlg::Reload()
{
    m_nCurrent = Slider().GetItemCount() > 0 ? 0 : -1;
    Refill();
    ShowCurrentFields();
}

// The boxes must still show the slide m_nCurrent points to, so call this before the index changes
// or the items are reordered. The picture's path is shown but not read back.
void CThumbnailDlg::SaveCurrentItem()
{
    if (m_nCurrent < 0 || m_nCurrent >= Slider().GetItemCount())
        return;
    CJssorSlideItem* item = Slider().GetItem(m_nCurrent);
    const std::string link = GetDlgItemText(IDC_SLIDE_LINK);
    const std::string script = GetDlgItemText(IDC_SLIDE_SCRIPT);
    // Compared first, so that merely walking through the slides does not mark the document as
    // modified.
    if (item->m_sHyperlink != link || item->m_sTransitionCode != script) {
        item->m_sHyperlink = link;
        item->m_sTransitionCode = script;
        m_pDoc->SetModifiedFlag(1);
    }
}

// The counterpart of SaveCurrentItem(): overwrites the boxes with the current slide, or empties
// them when there is none, then sets the buttons to match.
void CThumbnailDlg::ShowCurrentFields()
{
    const CJssorSlideItem* item =
        m_nCurrent >= 0 && m_nCurrent < Slider().GetItemCount() ? Slider().GetItem(m_nCurrent) : nullptr;
    const bool was = m_bRefilling;
    // Setting the link box fires its change notification while the script box still holds the
    // previous slide's text. Without the flag, SaveCurrentItem() would run at that moment and copy
    // that old script into the new slide.
    m_bRefilling = true;
    // The document keeps the stored form; the box shows it as this system
    // writes it, an address as it stands.
    std::string file;
    if (item)
        file = item->m_sImageFile.find("://") != std::string::npos ? item->m_sImageFile
                                                                    : platform::ShownPathOf(item->m_sImageFile);
    SetDlgItemText(IDC_SLIDE_FILE, file);
    SetDlgItemText(IDC_SLIDE_LINK, item ? item->m_sHyperlink : std::string());
    SetDlgItemText(IDC_SLIDE_SCRIPT, item ? item->m_sTransitionCode : std::string());
    // The earlier value is put back instead of false, so a caller that has already raised the flag
    // keeps it.
    m_bRefilling = was;
    const int count = Slider().GetItemCount();
    Enable(m_hWnd, {IDC_SLIDE_DELETE, IDC_SLIDE_SCRIPT_EDIT}, item != nullptr);
    // With 3 slides, index 0 can only go down, index 2 only up, and index 1 both ways. A single
    // slide has both buttons off.
    Enable(m_hWnd, {IDC_SLIDE_UP}, item && m_nCurrent > 0);
    Enable(m_hWnd, {IDC_SLIDE_DOWN}, item && m_nCurrent < count - 1);
}

// Rebuilds the whole list, since an insert, delete or move shifts the indexes of other slides.
// Every picture is read from its file again, so the cost grows with the number of slides.
void CThumbnailDlg::Refill()
{
    // Emptying, filling and selecting make the list report item changes; while the flag is up
    // OnNotify() does not turn them into a change of the current slide.
    m_bRefilling = true;
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_SLIDE_LIST);
    platform::ListViewDeleteAllItems(list);
    std::vector<platform::ListViewImage> thumbnails;
    CJssorSlider& slider = Slider();
    for (int i = 0; i < slider.GetItemCount(); ++i) {
        // A picture that cannot be read keeps its entry with an empty thumbnail.
        render::Image image;
        render::ReadImageFile(m_pDoc->ResolvePath(slider.GetItem(i)->m_sImageFile), image);
        thumbnails.push_back(Stretched(image, kThumbWidth, kThumbHeight));
    }
    // The images are in place before the items that refer to them by number; item i uses image i.
    platform::ListViewSetImages(list, platform::LVSIL_NORMAL, std::move(thumbnails));
    for (int i = 0; i < slider.GetItemCount(); ++i)
        platform::ListViewInsertItem(list, i, CPath(slider.GetItem(i)->m_sImageFile).GetFileName(), i);
    if (m_nCurrent >= 0 && m_nCurrent < slider.GetItemCount()) {
        platform::SetFocus(list);
        platform::ListViewSetItemState(list, m_nCurrent, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                       platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
        platform::ListViewEnsureVisible(list, m_nCurrent);
    }
    m_bRefilling = false;
    DrawPreview();
}

void CThumbnailDlg::DrawPreview()
{
    // Cleared first, so that without a current slide, or with an unreadable picture, the area goes
    // blank instead of showing the previous one.
    m_Preview.m_Image = render::Image{};
    if (m_nCurrent >= 0 && m_nCurrent < Slider().GetItemCount())
        render::ReadImageFile(m_pDoc->ResolvePath(Slider().GetItem(m_nCurrent)->m_sImageFile), m_Preview.m_Image);
    // Only asks for a repaint; the picture is drawn later in CImageArea::DrawItem().
    if (m_Preview.m_hWnd)
        platform::InvalidateRect(m_Preview.m_hWnd, nullptr, true);
}

// An index that is out of range or already current is ignored, so callers may pass on what the
// list reports without checking it.
void CThumbnailDlg::ChangeCurrent(int index)
{
    if (index == m_nCurrent || index < 0 || index >= Slider().GetItemCount())
        return;
    // Must come before the assignment below: the boxes still show the old slide, and saving
    // afterwards would write its link and script into the new one.
    SaveCurrentItem();
    m_nCurrent = index;
    ShowCurrentFields();
    DrawPreview();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_SLIDE_LIST);
    // Selecting the item here makes the list report a change again. The flag marks it as the
    // window's own, which matters when the step came from the keyboard.
    m_bRefilling = true;
    platform::ListViewSetItemState(list, index, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                   platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
    m_bRefilling = false;
}

bool CThumbnailDlg::OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result)
{
    const auto* header = reinterpret_cast<const platform::NMHDR*>(lParam);
    if (header && header->idFrom == IDC_SLIDE_LIST) {
        if (header->code == platform::LVN_ITEMCHANGED && !m_bRefilling) {
            const auto* change = reinterpret_cast<const platform::NMLISTVIEW*>(lParam);
            // A selection change is reported for the item that loses it as well as for the one
            // that gains it. Only an item going from unselected to selected becomes current.
            if ((change->uNewState & platform::LVIS_SELECTED) && !(change->uOldState & platform::LVIS_SELECTED))
                ChangeCurrent(change->iItem);
            return true;
        }
        if (header->code == platform::LVN_KEYDOWN) {
            // Up and Down step one slide, whatever the rows of the icons.
            const auto* key = reinterpret_cast<const platform::NMLVKEYDOWN*>(lParam);
            if (key->wVKey == platform::VK_UP && m_nCurrent > 0)
                ChangeCurrent(m_nCurrent - 1);
            else if (key->wVKey == platform::VK_DOWN && m_nCurrent >= 0)
                ChangeCurrent(std::min(m_nCurrent + 1, Slider().GetItemCount() - 1));
            return true;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// Overwrites the boxes with the new slide without saving them, so a caller must run
// SaveCurrentItem() first, as OnAdd() does.
bool CThumbnailDlg::AddSlide(const std::string& path)
{
    // A document without a folder takes the picture's own, which gives the relative path below
    // something to be relative to. This happens before the picture is read, so it stays even when
    // the read fails.
    if (m_pDoc->GetDocFolder().empty())
        m_pDoc->SetDocFolder(platform::StoredFolderOf(platform::MapPath(path).parent_path()));
    std::string stored = m_pDoc->MakeRelativePath(path);
    // No relative path was found, so the slide keeps the path as given.
    if (stored.empty())
        stored = path;
    render::Image image;
    if (render::ReadImageFile(path, image) != render::kImageOk || image.width <= 0) {
        platform::AfxMessageBox("There is a problem with the file path");
        return false;
    }
    auto item = std::make_unique<CJssorSlideItem>(stored, image.width, image.height);
    CJssorSlider& slider = Slider();
    // Without a current slide, or with the last one current, the new slide is appended. The
    // increment below then lands on it: in an empty list -1 becomes 0, and with 3 slides index 2
    // becomes 3.
    if (m_nCurrent < 0 || m_nCurrent >= slider.GetItemCount() - 1)
        slider.AddItem(std::move(item));
    else
        slider.InsertItem(m_nCurrent, std::move(item));
    ++m_nCurrent;
    ShowCurrentFields();
    Refill();
    m_pDoc->SetModifiedFlag(1);
    return true;
}

void CThumbnailDlg::OnAdd()
{
    // Saved before the file dialog opens, because AddSlide() refills the boxes; text in the script
    // box has no change handler and would otherwise be lost.
    SaveCurrentItem();
    CImportImageDlg dialog(platform::LoadString(IDS_IMPORT_IMAGE_TITLE), true, "", "",
                           CImportDlg::OFN_HIDEREADONLY | ui::CFileDialog::OFN_PATHMUSTEXIST | CImportDlg::OFN_EXPLORER,
                           kSlideFilter, m_hWnd);
    if (dialog.DoModal() == ui::IDOK)
        AddSlide(dialog.GetPathName());
}

// The boxes are not saved, as their slide is going away. Of 3 slides, deleting index 2 makes 1
// current, deleting index 0 keeps 0, and deleting the only slide leaves -1.
void CThumbnailDlg::OnDelete()
{
    if (m_nCurrent < 0 || m_nCurrent >= Slider().GetItemCount())
        return;
    Slider().RemoveItem(m_nCurrent);
    // The first slide deleted: the next one takes its place as current.
    if (m_nCurrent > 0 || Slider().GetItemCount() == 0)
        --m_nCurrent;
    ShowCurrentFields();
    Refill();
    m_pDoc->SetModifiedFlag(1);
}

// Exchanges the current slide with its neighbour, -1 for up and 1 for down, and follows it, so
// repeated clicks carry the same slide along. A step past either end does nothing.
void CThumbnailDlg::OnMove(int by)
{
    const int to = m_nCurrent + by;
    if (m_nCurrent < 0 || to < 0 || to >= Slider().GetItemCount())
        return;
    // Has to precede the swap: saving goes by index, and after it the boxes' text would land in
    // the neighbour.
    SaveCurrentItem();
    Slider().SwapItems(m_nCurrent, to);
    m_nCurrent = to;
    ShowCurrentFields();
    Refill();
    m_pDoc->SetModifiedFlag(1);
}

void CThumbnailDlg::OnEditScript()
{
    if (m_nCurrent < 0 || m_nCurrent >= Slider().GetItemCount())
        return;
    // The dialog starts from the item, so text typed into the script box must reach the item
    // first.
    SaveCurrentItem();
    CJssorSlideItem* item = Slider().GetItem(m_nCurrent);
    CJssorTransitionDlg dialog(item->m_sTransitionCode, this);
    if (dialog.DoModal() != ui::IDOK)
        return;
    item->m_sTransitionCode = dialog.m_sScript.empty() ? "{}" : dialog.m_sScript;
    // Keeps the box equal to the item; otherwise the next SaveCurrentItem() would write the old
    // script back.
    SetDlgItemText(IDC_SLIDE_SCRIPT, item->m_sTransitionCode);
    m_pDoc->SetModifiedFlag(1);
}

void CThumbnailDlg::OnPreview()
{
    if (Slider().GetItemCount() == 0) {
        platform::AfxMessageBox("If you add at least one slide (using Slides button at top), the Preview will function.");
        return;
    }
    // The preview command works from the document, so the boxes are saved before it is posted.
    // Being posted, it runs only after this handler has returned.
    SaveCurrentItem();
    platform::PostMessage(m_pMainFrame->m_hWnd, platform::WM_COMMAND, publish::kCmdPreviewSlideshow, 0);
}

// Closing keeps the edits. The base class is not called: the window only reports to the main
// window and leaves the closing to it.
void CThumbnailDlg::OnCancel()
{
    SaveCurrentItem();
    platform::PostMessage(m_pMainFrame->m_hWnd, platform::WM_COMMAND, kSlidesWindowClosed, 0);
}

// ---- "Settings"

namespace {

constexpr platform::UINT kSettingsWindowClosed = 6275;

// Reads a number from the slider's record; a tag that is absent or empty gives the fallback, so a
// new slider shows the defaults.
int SliderFlag(const CJssorSlider& slider, const char* tag, int fallback)
{
    const std::string* value = slider.m_Record.Find(tag);
    return value && !value->empty() ? ParseRecordInt(*value) : fallback;
}

}  // namespace

CJssorSettings::CJssorSettings(ui::CWnd& owner, CZevDoc& doc, ui::CWnd* parent)
    : CSliderWindow(IDD_SLIDER_SETTINGS, parent), m_pMainFrame(&owner), m_pDoc(&doc)
{
    // Ensures a slider exists for as long as the window works on this document state;
    // SaveToDocument() uses it without a null check.
    if (!doc.m_JssorSlider)
        doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    const CJssorSlider& slider = *doc.m_JssorSlider;
    m_nInterval = SliderFlag(slider, "$du$", 3000);
    m_bResponsive = SliderFlag(slider, "$rj$", 1);
    m_bGoogleAd = SliderFlag(slider, "$ga$", 0);
    m_bJQuery = SliderFlag(slider, "$ju$", 0);
    // The combo box index is the reverse of the document's flag: index 0 is the separate file, for
    // which the flag is 1.
    m_nExport = doc.m_Settings.m_bLoadJavascript ? 0 : 1;
    m_bSubfolder = doc.m_Settings.m_nHtml5UseSubdir == 1 ? 1 : 0;
    m_sSubfolder = doc.m_Settings.m_sHtml5Subdir;
    OnCommandId(IDC_SLIDER_SAME_FOLDER, [this] { ChooseSameFolder(); });
    OnCommandId(IDC_SLIDER_SUBFOLDER, [this] { ChooseSubfolder(); });
    OnCommandId(IDC_SLIDER_CHANGE, [this] { ChangeSubfolder(); });
    for (const int id : {IDC_SLIDER_RESPONSIVE, IDC_SLIDER_AD, IDC_SLIDER_JQUERY})
        OnCommandId(static_cast<platform::UINT>(id), [this] { m_pDoc->SetModifiedFlag(1); });
    OnCommandId(IDC_SLIDE_HELP, [] { ui::UiHost().ShowContextHelp(IDS_SLIDER_SETTINGS_HELP); });
}

bool CJssorSettings::OnInitDialog()
{
    const platform::HWND combo = platform::GetDlgItem(m_hWnd, IDC_SLIDER_SCRIPT_EXPORT);
    for (const char* name : {"Save to separate .js file", "Embed on web page"})
        platform::SendMessage(combo, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name));
    CDialog::OnInitDialog();
    AddTips();
    // Remembers the name, so that ChooseSubfolder() can offer it again after a switch to the same
    // folder.
    if (m_bSubfolder)
        m_pDoc->m_Settings.m_sHtml5LastSubdir = m_sSubfolder;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, m_bSubfolder ? IDC_SLIDER_SUBFOLDER : IDC_SLIDER_SAME_FOLDER),
                          platform::BM_SETCHECK, 1, 0);
    SetDlgItemText(IDC_SLIDER_SUBFOLDER_NAME, m_bSubfolder ? m_sSubfolder : std::string());
    Enable(m_hWnd, {IDC_SLIDER_SUBFOLDER_NAME, IDC_SLIDER_CHANGE}, m_bSubfolder != 0);
    CenterWindow();
    return true;
}

// The order matters when the interval is refused: the export choice stands before the check and is
// taken, while the check boxes after it are not read and their members keep their values.
void CJssorSettings::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_CBIndex(dx, IDC_SLIDER_SCRIPT_EXPORT, m_nExport);
    ui::DDX_Text(dx, IDC_SLIDER_INTERVAL, m_nInterval);
    ui::DDV_MinMaxInt(dx, m_nInterval, 10, 20000);
    ui::DDX_Check(dx, IDC_SLIDER_RESPONSIVE, m_bResponsive);
    ui::DDX_Check(dx, IDC_SLIDER_AD, m_bGoogleAd);
    ui::DDX_Check(dx, IDC_SLIDER_JQUERY, m_bJQuery);
}

void CJssorSettings::ChooseSameFolder()
{
    // Read before the box is emptied below, as this is what brings the name back when the user
    // returns to the subfolder.
    m_pDoc->m_Settings.m_sHtml5LastSubdir = GetDlgItemText(IDC_SLIDER_SUBFOLDER_NAME);
    m_bSubfolder = 0;
    m_sSubfolder.clear();
    SetDlgItemText(IDC_SLIDER_SUBFOLDER_NAME, "");
    Enable(m_hWnd, {IDC_SLIDER_SUBFOLDER_NAME, IDC_SLIDER_CHANGE}, false);
    m_pDoc->SetModifiedFlag(1);
}

void CJssorSettings::ChooseSubfolder()
{
    m_bSubfolder = 1;
    Enable(m_hWnd, {IDC_SLIDER_SUBFOLDER_NAME, IDC_SLIDER_CHANGE}, true);
    // The name comes from the box, else from the last one used, else it is "js". One holding a
    // slash, such as "js/slider", is refused and the name becomes empty.
    std::string name = GetDlgItemText(IDC_SLIDER_SUBFOLDER_NAME);
    if (name.empty())
        name = m_pDoc->m_Settings.m_sHtml5LastSubdir;
    if (name.empty())
        name = "js";
    if (name.find_first_of("\\/") != std::string::npos) {
        platform::AfxMessageBox("Folder name shouldn't contain a slash or backslash");
        name.clear();
    }
    // An empty name is stored too; SaveToDocument() then treats the choice as no subfolder.
    m_sSubfolder = name;
    SetDlgItemText(IDC_SLIDER_SUBFOLDER_NAME, name);
    if (!name.empty())
        m_pDoc->SetModifiedFlag(1);
}

void CJssorSettings::ChangeSubfolder()
{
    publish::CJavascriptSubdirectory ask(m_sSubfolder, this);
    if (ask.DoModal() != platform::IDOK)
        return;
    m_sSubfolder = ask.m_sSubdir;
    SetDlgItemText(IDC_SLIDER_SUBFOLDER_NAME, m_sSubfolder);
    m_pDoc->SetModifiedFlag(1);
}

bool CJssorSettings::SaveToDocument()
{
    // A refused interval does not stop the save: $du$ keeps its old value, and the remaining
    // settings are written from the members.
    const bool valid = UpdateData(true);
    CDocumentSettings& s = m_pDoc->m_Settings;
    s.m_nHtml5UseSubdir = m_bSubfolder ? 1 : 0;
    // An empty name would put the scripts in no folder at all.
    if (m_bSubfolder && !m_sSubfolder.empty())
        s.m_sHtml5Subdir = m_sSubfolder;
    else if (m_bSubfolder)
        s.m_nHtml5UseSubdir = 0;
    CHeldRecord& r = m_pDoc->m_JssorSlider->m_Record;
    if (valid)
        r.Assign("$du$", std::to_string(m_nInterval));
    r.Assign("$ju$", m_bJQuery ? "1" : "0");
    r.Assign("$ga$", m_bGoogleAd ? "1" : "0");
    r.Assign("$rj$", m_bResponsive ? "1" : "0");
    s.m_bLoadJavascript = m_nExport == 0 ? 1 : 0;
    return valid;
}

void CJssorSettings::OnCancel()
{
    // The result is not used, so an interval out of range does not keep the window open.
    SaveToDocument();
    m_pDoc->SetModifiedFlag(1);
    platform::PostMessage(m_pMainFrame->m_hWnd, platform::WM_COMMAND, kSettingsWindowClosed, 0);
}
