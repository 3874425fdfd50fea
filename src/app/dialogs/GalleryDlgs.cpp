/*
 * Shows the clip art or buttons of a category folder in a grid and adds the chosen one to the
 * document. Choosing a category loads its files as output frames of the current movie; drawing,
 * clicking, playing and adding all refer to them by the same index, m_nSelected. On OK the dialog
 * asks for a placement, lets the derived gallery prepare the item, adds it and closes with the
 * placement as result. The output frames are deleted with the dialog. The button gallery can also
 * play an item through a test page written next to a copy of its SWF.
 */
#include "app/dialogs/GalleryDlgs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/dialogs/WebBrowserDlg.h"
#include "document/ZevDoc.h"
#include "galleries.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/process/Process.h"
#include "platform/ui/Backend.h"
#include "publish/EmbedCode.h"
#include "publish/SwfPreviewPage.h"
#include "publish/SwfPublishing.h"
#include "resource.h"
#include "timeline/ButtonEvents.h"
#include "timeline/FrameEvents.h"
#include "ui/UiHost.h"
#include "ui/dialogs/AddClipartOptionsDlg.h"

namespace fs = std::filesystem;
using platform::UINT;

namespace {

constexpr int kOptionsDialog = 4340;
constexpr int kOptionsScenesDialog = 4614;
// The options dialog's choices as placements.
constexpr int kPlacements[] = {588, 589, 1299, 882, 1826};
// Equal to the first entry of kPlacements, so adding without the question gives the same result as
// picking the first option.
constexpr int kCurrentFrame = 588;
// The selected cell's frame: inset, pen width and colour.
constexpr int kSelectionInset = 5;
constexpr int kSelectionPen = 2;

// Adds a backslash only where one is needed: "C:\Art" and "Cars" give "C:\Art\Cars", and "C:\"
// gives "C:\Cars". An empty folder gives the name alone.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

std::string Lower(std::string text)
{
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char may hold for accented letters.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// ---- the grid

void CGalleryBtn::DrawPreview(ui::CDC& dc, const platform::RECT& rect)
{
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // The cells are drawn into an off-screen view of the button's size and copied to the screen in
    // one go. The background is cleared first, so cells without an item show it.
    CHeadlessStageView view(width, height);
    if (!view.GetDibSurface().Create(width, height) || !view.GetMask().Create(width, height))
        return;
    view.GetDibSurface().Clear(Background());
    if (m_pGallery)
        m_pGallery->DrawItems(view);
    dc.DrawSurface(view.GetDibSurface(), rect.left, rect.top);
}

platform::LRESULT CGalleryBtn::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    // A click picks an item only: the grid never takes the pushed state or
    // the focus, and its drawing covers it whole.
    switch (message) {
    case platform::WM_LBUTTONDOWN:
        if (m_pGallery)
            m_pGallery->OnGridClick(platform::GET_X_LPARAM(lParam), platform::GET_Y_LPARAM(lParam));
        return 0;
    case platform::WM_LBUTTONUP:
    case platform::WM_ERASEBKGND: return 1;
    default: return CPreviewMovieBtn::WindowProc(message, wParam, lParam);
    }
}

// ---- the shared dialog

CGalleryDialog::CGalleryDialog(UINT templateId, CZevApp& app, CMainFrame& frame, CZevDoc& doc, ui::CWnd* parent)
    : CDialog(templateId, parent), m_App(app), m_Frame(frame), m_Doc(doc)
{
    OnNotifyCode(IDC_GALLERY_CATEGORIES, platform::LBN_SELCHANGE, [this] { OnCategorySelected(); });
    // The page is read when the button is clicked, not here: the derived constructors set
    // m_nHelpPage only after this one has run.
    OnCommandId(IDC_GALLERY_HELP, [this] { ui::UiHost().ShowContextHelp(static_cast<int>(m_nHelpPage)); });
}

// The loaded items live in the document's current movie, not in the dialog, so they have to be
// removed here. Anything that uses them by index must be finished by then.
CGalleryDialog::~CGalleryDialog() { m_Doc.CurrentMovie().DeleteOutputFrames(); }

int CGalleryDialog::ItemCount() const { return m_Doc.CurrentMovie().GetOutputFrameCount(); }

// Expects the derived constructor to have set the root folder and the usage terms.
bool CGalleryDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Grid.SubclassDlgItem(IDC_GALLERY_GRID, this);
    m_Grid.SetGallery(this);
    // The list must be attached before FillCategoryList, which works through m_Categories.
    m_Categories.SubclassDlgItem(IDC_GALLERY_CATEGORIES, this);
    std::string terms = m_UsageTerms;
    CZevApp::ReplaceProductNames(terms);
    SetDlgItemText(IDC_GALLERY_TERMS, terms);
    SetDlgItemText(IDC_GALLERY_FOLDER, m_RootFolder);
    FillCategoryList();
    m_Grid.Invalidate();
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_GALLERY_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.AddTool(GetDlgItem(IDC_GALLERY_BROWSE), platform::LoadString(IDS_SELECT_PATH));
        m_ToolTip.Activate(true);
    }
    return true;
}

bool CGalleryDialog::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CGalleryDialog::OnShowWindow(bool show)
{
    CDialog::OnShowWindow(show);
    // LoadCategory does nothing until this is set, so no folder is read before the dialog is
    // visible.
    if (show)
        m_bShown = 1;
}

// Lists the direct subfolders of the root, one category each. A root that cannot be opened gives
// an empty list, as the iterator reports through the error code.
void CGalleryDialog::FillCategoryList()
{
    m_Categories.ResetContent();
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(platform::MapPath(m_RootFolder), error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error))
            if (std::string name = it->path().filename().string(); name != "." && name != "..")
                names.push_back(std::move(name));
    // The list is a sorted one.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        m_Categories.AddString(name);
    // No category is chosen at the start; the first click on the list loads one.
    m_Categories.SetCurSel(-1);
    m_Categories.Invalidate();
}

void CGalleryDialog::OnCategorySelected()
{
    const int selection = m_Categories.GetCurSel();
    if (selection < 0 || selection >= m_Categories.GetCount())
        return;
    // Kept as a member because OnPlay later looks for the item's SWF in this folder.
    m_CategoryFolder = JoinPath(m_RootFolder, m_Categories.GetText(selection));
    LoadCategory();
}

void CGalleryDialog::LoadCategory()
{
    if (!m_bShown || m_CategoryFolder.empty())
        return;
    // Lower-cased so that the folder is recognised however its name is written.
    if (Lower(m_CategoryFolder) == "c:\\recycled")
        return;
    {
        platform::WaitCursor wait;
        // A file that cannot be read ends the loading; what was read shows.
        m_Doc.LoadGalleryFolder(m_CategoryFolder, m_bFixUp);
    }
    // The old index belonged to the previous folder. In an empty folder it stays 0 with no item
    // behind it, so users of m_nSelected compare it with ItemCount first.
    m_nSelected = 0;
    m_Grid.Invalidate();
}

// Fills the cells row by row: with 4 columns, say, item 6 lands in column 2 of row 1. Items beyond
// the last row are not drawn. A null frame leaves its cell empty but still uses up its index, so
// that cells and indices keep matching. Returns whether anything was drawn.
bool CGalleryDialog::DrawItems(CStageView& grid)
{
    const CZevMovie& movie = m_Doc.CurrentMovie();
    bool drawn = false;
    for (int i = 0; i < movie.GetOutputFrameCount(); ++i) {
        const int row = i / CGalleryBtn::kColumns;
        if (row >= CGalleryBtn::kRows)
            break;
        if (CVKeyFrame* item = movie.GetOutputFrame(i)) {
            item->DrawContentInCell(grid, CGalleryBtn::kColumns, i % CGalleryBtn::kColumns, row);
            drawn = true;
        }
    }
    if (drawn)
        DrawSelection(grid);
    return drawn;
}

void CGalleryDialog::DrawSelection(CStageView& grid)
{
    // Cells are square: the width of a column is also used as the row height. With cells of 100
    // pixels, column 1 of row 0 gets a frame from (105, 5) to (195, 95). A cell of 10 pixels or
    // less has no room inside the insets and gets none.
    const int cell = grid.GetClientWidth() / CGalleryBtn::kColumns;
    const int column = m_nSelected % CGalleryBtn::kColumns, row = m_nSelected / CGalleryBtn::kColumns;
    if (m_nSelected < 0 || row >= CGalleryBtn::kRows || cell <= 2 * kSelectionInset)
        return;
    CDibSurface& surface = grid.GetDibSurface();
    surface.SetPenWidth(kSelectionPen).SetPenColor(render::MakeColorRef(228, 166, 139));
    surface.DrawFrameRect(column * cell + kSelectionInset, row * cell + kSelectionInset,
                          (column + 1) * cell - kSelectionInset, (row + 1) * cell - kSelectionInset);
}

void CGalleryDialog::OnGridClick(int x, int y)
{
    platform::RECT client;
    m_Grid.GetClientRect(&client);
    // Must match the cell size in DrawSelection, or clicks would pick another cell than the one
    // framed. In a grid 403 pixels wide with 4 columns a cell is 100: a click at (250, 120) gives
    // column 2, row 1 and index 6, while x = 402 falls in the leftover strip as column 4 and is
    // ignored.
    const int cell = (client.right - client.left) / CGalleryBtn::kColumns;
    if (cell <= 0 || x < 0 || y < 0)
        return;
    const int column = x / cell, row = y / cell;
    if (column >= CGalleryBtn::kColumns || row >= CGalleryBtn::kRows)
        return;
    const int index = row * CGalleryBtn::kColumns + column;
    // An empty cell changes nothing.
    if (index >= ItemCount())
        return;
    m_nSelected = index;
    m_Grid.Invalidate();
}

// Returns the placement id, or 0 when the user cancels the question. The question is skipped, and
// the current frame taken, when the movie has fewer than two key frames, when the setting turns it
// off, or when the movie is not the main one.
int CGalleryDialog::AskPlacement()
{
    const CZevMovie& movie = m_Doc.CurrentMovie();
    if (movie.GetKeyFrameCount() < 2 || !m_App.Settings().bAddToMovieMsg || !movie.m_IsMainMovie)
        return kCurrentFrame;
    // The form with scenes is used only when the document has more than one.
    const int form = m_Doc.UsesSceneFrames() && m_Doc.GetSceneCount() > 1 ? kOptionsScenesDialog : kOptionsDialog;
    CAddClipartOptionsDlg options(form, platform::LoadString(m_nOptionsTitle), this);
    if (options.DoModal() != ui::IDOK)
        return 0;
    // Translates the option's position into its id, so option 2 becomes 1299. A position outside
    // the table counts as a cancel.
    return options.m_nOption >= 0 && options.m_nOption < static_cast<int>(std::size(kPlacements))
               ? kPlacements[options.m_nOption]
               : 0;
}

// The dialog closes in either case; a result of 0 means that nothing was added.
void CGalleryDialog::OnOK()
{
    const int placement = AskPlacement();
    if (placement != 0) {
        // Runs before the item is added, so that what it changes on the loaded item is there when
        // AddItem uses it. It may open a dialog, which is why the wait cursor starts only
        // afterwards.
        BeforeAdd();
        platform::WaitCursor wait;
        AddItem(placement);
    }
    EndDialog(placement);
}

// ---- clip art

CClipartGalleryDlg::CClipartGalleryDlg(CMainFrame& frame, CZevApp& app, CZevDoc& doc, ui::CWnd* parent)
    : CGalleryDialog(IDD_CLIPART_GALLERY, app, frame, doc, parent)
{
    // These members are read by OnInitDialog, LoadCategory and AskPlacement, which the base class
    // runs later, so setting them in the constructor is early enough.
    m_RootFolder = app.Settings().ClipArtPath;
    m_UsageTerms = platform::LoadString(IDS_CLIPART_TERMS);
    m_bFixUp = 1;
    m_nOptionsTitle = IDS_ADD_CLIP_ART;
    m_nHelpPage = IDS_CLIPART_HELP;
}

void CClipartGalleryDlg::AddItem(int placement) { m_Doc.AddGalleryItem(placement, m_nSelected); }

// ---- buttons

CButtonGalleryDlg::CButtonGalleryDlg(CZevApp& app, CMainFrame& frame, CZevDoc& doc, ui::CWnd* parent)
    : CGalleryDialog(IDD_BUTTON_GALLERY, app, frame, doc, parent)
{
    m_RootFolder = app.Settings().ButtonPath;
    m_UsageTerms = platform::LoadString(IDS_BUTTON_TERMS);
    m_bFixUp = 0;
    m_nOptionsTitle = IDS_ADD_BUTTON;
    m_nHelpPage = IDS_BUTTONS_HELP;
    // Only this gallery has a play button, so the handler is registered here and not in the base
    // class.
    OnCommandId(IDC_GALLERY_PLAY, [this] { OnPlay(); });
}

bool CButtonGalleryDlg::OnInitDialog()
{
    CGalleryDialog::OnInitDialog();
    SetWindowText(platform::LoadString(IDS_BUTTON_GALLERY));
    return true;
}

// Opens the events dialog for the first button shape of the chosen item, working directly on the
// loaded shape. Its result is not looked at: cancelling it does not stop the item from being
// added.
void CButtonGalleryDlg::BeforeAdd()
{
    if (m_nSelected < 0 || m_nSelected >= ItemCount())
        return;
    CVKeyFrame* item = m_Doc.CurrentMovie().GetOutputFrame(m_nSelected);
    // A null item gives an empty list, so the loop does nothing.
    for (ShapeByFrame* record : item ? item->CurrentShapes() : std::vector<ShapeByFrame*>{})
        if (record && record->IsButton() && record->GetShape()) {
            FrameEventsContext context;
            context.doc = &m_Doc;
            context.button = record->GetShape();
            context.style = m_Frame.GetSkillLevel();
            CButtonEvents events(std::move(context), this);
            events.DoModal();
            return;
        }
}

void CButtonGalleryDlg::AddItem(int placement) { m_Doc.AddGalleryButton(placement, m_nSelected); }

// Builds the page that plays ~temp.swf. The file is named without a folder, so page and movie must
// lie side by side. `size` is put straight behind another attribute and has to begin with a space,
// as in " width=120 height=40".
std::string CButtonGalleryDlg::TestPage(const std::string& size, bool markOfWeb)
{
    const std::string colour = "ffffff";
    const std::string noPlayer = platform::LoadString(IDS_NO_FLASH_PLUGIN);
    const std::string link = " <A HREF=\"https://ruffle.rs/\">ruffle.rs</A>.";
    std::string page;
    const auto line = [&page](const std::string& text) { page += text + "\r\n"; };
    // These two supply the start of the page, up to the closing head tag written next.
    page += publish::TestPageStart(markOfWeb);
    page += publish::SwfPlayerLoader();
    line("</head>");
    line("<BODY BGCOLOR=\"#" + colour + "\">");
    line("<CENTER>");
    line(" \t    <OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=test" + size +
         " codebase=\"https://ruffle.rs/#version=4,0,0,0\">");
    line(" <PARAM NAME=movie VALUE=\"~temp.swf\">");
    line(" <PARAM NAME=quality VALUE=high>");
    line(" <PARAM NAME=play VALUE=true>");
    line(" <PARAM NAME=loop VALUE=true>");
    line(" <PARAM NAME=bgcolor VALUE=\"#" + colour + "\">");
    line(" <SCRIPT LANGUAGE=JavaScript>");
    line(" <!--");
    line(" var ShockMode = 0;");
    // The script writes an EMBED tag if the browser reports a Flash plug-in, and otherwise the
    // message with the link.
    line(" if (navigator.mimeTypes && navigator.mimeTypes[\"application/x-shockwave-flash\"] &&");
    line("     navigator.mimeTypes[\"application/x-shockwave-flash\"].enabledPlugin &&");
    line("     navigator.plugins && navigator.plugins[\"Shockwave Flash\"])");
    line("     ShockMode = 1;");
    line(" if (ShockMode ) {");
    line(" document.write('<EMBED SRC=\"~temp.swf\"" + size + " bgcolor=\"#" + colour +
         "\" quality=high loop=true TYPE=\"application/x-shockwave-flash\" PLUGINSPAGE=\"https://ruffle.rs/\">');");
    line(" document.write('</EMBED>');");
    line(" } else if (!(navigator.appName && navigator.appName.indexOf(\"Netscape\")>=0 && "
         "navigator.appVersion.indexOf(\"2.\")>=0)) {");
    line(" document.write('<P>" + noPlayer + link + "</P>');");
    line("}");
    line(" //-->");
    line(" </SCRIPT><NOEMBED><P>" + noPlayer + link + "</P></NOEMBED>");
    line("<NOSCRIPT><P>" + noPlayer + link + "</P></NOSCRIPT>");
    line("</OBJECT>");
    line("</CENTER>");
    line("</BODY>");
    line("</html>");
    return page;
}

void CButtonGalleryDlg::OnPlay()
{
    if (m_nSelected < 0 || m_nSelected >= ItemCount())
        return;
    const CVKeyFrame* item = m_Doc.CurrentMovie().GetOutputFrame(m_nSelected);
    if (!item)
        return;
    // The item's name is its file's, without extension and spaces.
    const std::string swf = JoinPath(m_CategoryFolder, item->m_Name + ".swf");
    publish::PlayResult paths;
    // On failure the problem text is shown and nothing has been written yet.
    if (!publish::TakePlayPaths(paths)) {
        platform::AfxMessageBox(paths.problem, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    // Only the folder of the page path is used; the test page gets its own name below.
    const fs::path folder = fs::path(paths.pagePath).parent_path();
    publish::CSwfFileDetails details;
    // The original SWF is read for its width and height, which become the player's size on the
    // page.
    details.ImportFile(platform::MapPath(swf).string());
    const std::string size =
        " width=" + std::to_string(details.m_nMovieWidth) + " height=" + std::to_string(details.m_nMovieHeight);
    std::error_code error;
    // The name is the same for each play, so the copy from the last one has to be overwritten.
    fs::copy_file(platform::MapPath(swf), folder / "~temp.swf", fs::copy_options::overwrite_existing, error);
    if (error) {
        platform::AfxMessageBox("CopyFile: " + error.message());
        platform::AfxMessageBox("Unable to copy button swf to temp or player directory");
        return;
    }
    const fs::path page = folder / "~test.html";
    {
        // Binary mode keeps the \r\n that TestPage already writes from becoming \r\r\n on Windows.
        // The block closes the stream, so the whole page is on disk before a browser opens it.
        std::ofstream out(page, std::ios::binary | std::ios::trunc);
        out << TestPage(size, m_App.Settings().bMarkOfWeb != 0);
        if (!out) {
            platform::AfxMessageBox(IDS_COULD_NOT_CREATE_FILE);
            return;
        }
    }
    // With this setting the page goes to OpenUrl and the gallery carries on at once; otherwise it
    // plays in a modal window over the gallery.
    if (m_App.Settings().nBrowser == 1) {
        m_App.OpenUrl(page.string());
        return;
    }
    CWebBrowserDlg player(page.string(), this);
    player.DoModal();
}
