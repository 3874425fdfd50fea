/*
 * Lets the user pick a preloader for the document, edit its parameters in a grid and watch it in
 * an embedded browser. The free functions list the choices, create an effect for one, recognise
 * the document's present one and write the preview page. The dialog works directly on the
 * document: a new choice replaces its effect while the old one waits in m_Saved, OK drops the old
 * one and Cancel puts it back. Changes in the list, the grid or the speed box end in a posted
 * kPreviewCommand, which exports the movie anew. m_Busy keeps previews from overlapping and holds
 * back OK and Cancel meanwhile.
 */
#include "publish/PreloaderChooser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "effects/MotionScriptEffect.h"
#include "effects/ParameterRows.h"
#include "effects/ParameterTexts.h"
#include "effects/Preloaders.h"
#include "ui/dialogs/FileDialog.h"
#include "model/effect/HeldEffect.h"
#include "model/holder/CurrentMovieGuard.h"
#include "platform/Ascii.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "preloaderchooser.h"
#include "publish/EmbedCode.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPreviewPage.h"
#include "publish/SwfPublishing.h"
#include "resource.h"
#include "ui/UiHost.h"

namespace publish {

namespace {

// Tells the kinds of list entry apart. kUserDefined can stand on several entries at once, so for
// it the entry's text has to be compared as well.
enum : int {
    kNone = 1003,
    kTextMessage = 1004,
    kZevMovie = 1005,
    kGradientBar = 1006,
    kUserDefined = 6151,
    kGlowBar = 6161,
    kMovingLines = 6162,
};

// Posted to rebuild the preview.
constexpr platform::UINT kPreviewCommand = 837;
// What the grid's rows post.
constexpr platform::UINT kRowChanged[] = {756, 760, 761, 764, 765, 829, 836};
// Commands from the grid's rows that ask for a redraw or for a chooser; OnCommand sorts them. They
// must stay distinct from the ids in kRowChanged, which are tested first.
constexpr platform::UINT kRowRedrawn = 759, kRowColour = 758, kRowGradient = 997, kRowMovieFile = 1007;
constexpr std::uintptr_t kReplayTimer = 1228;
constexpr unsigned kReplayDelayMs = 500;

// The preloader the entries compare with: one kept as read is looked at as
// its kind.
std::unique_ptr<CPreloaderEffect> KindOf(const CEffect* preloader)
{
    // A null result also means "not a held effect"; IsPreloaderOf then goes on with the pointer it
    // was given.
    if (auto* held = dynamic_cast<const CHeldEffect*>(preloader))
        return effects::PreloaderFromHeld(*held);
    return nullptr;
}

}  // namespace

std::vector<std::string> LoadPreloaderClassNames(const std::filesystem::path& programFolder)
{
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path folder = programFolder / "Bin" / "AS3" / "Classes" / "zq" / "preloaders";
    // Errors go to `ec` instead of being thrown. A missing folder sets it at once and gives an
    // empty list; an error on the way ends the loop and keeps the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        // "*.as" in any case: a class saved as "Bar.AS" is one too.
        if (!it->is_directory(ec) && platform::AsciiLower(it->path().extension().string()) == ".as")
            names.push_back(it->path().stem().string());
    // A directory is read in no particular order; sorting keeps the list the same from one run to
    // the next. Capitals sort before small letters.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<PreloaderEntry> PreloaderEntries(const CZevDoc& doc, const std::vector<std::string>& classNames)
{
    std::vector<PreloaderEntry> entries = {{kNone, "No Preloader"}};
    // Outside AS3 the choices are fixed and classNames is ignored. The .zev movie is offered in
    // this branch alone.
    if (!doc.IsAS3()) {
        entries.push_back({kGradientBar, "Gradient Bar"});
        entries.push_back({kTextMessage, "Text Message"});
        entries.push_back({kZevMovie, "Pellwick Movie (.zev)"});
        return entries;
    }
    // In AS3 a choice appears if its class file was found, in the order of the names. Four known
    // classes get a readable title and an effect type of their own; another name, say "Bar",
    // becomes a user-defined entry whose text is the class name.
    for (const std::string& name : classNames) {
        if (name == "GlowBarPreloader")
            entries.push_back({kGlowBar, "Glow Bar"});
        else if (name == "GradientBarPreloader")
            entries.push_back({kGradientBar, "Gradient Bar"});
        else if (name == "MovingLinesPreloader")
            entries.push_back({kMovingLines, "Moving Lines"});
        else if (name == "TextMessagePreloader")
            entries.push_back({kTextMessage, "Text Message"});
        else
            entries.push_back({kUserDefined, name});
    }
    return entries;
}

// Gives a null pointer for "No Preloader", which the dialog passes on to the document as "none".
// For a user-defined entry the shown text doubles as the name of the class to use.
std::unique_ptr<CEffect> CreatePreloaderOf(const PreloaderEntry& entry)
{
    switch (entry.command) {
    case kTextMessage:
        return std::make_unique<CTextPreloader>();
    case kZevMovie:
        return std::make_unique<CZevFilePreloader>();
    case kGradientBar:
        return std::make_unique<CTolvanePreloader>();
    case kGlowBar:
        return std::make_unique<CGlowBarPreloader>();
    case kMovingLines:
        return std::make_unique<CMovingLinesPreloader>();
    case kUserDefined:
        return std::make_unique<CUserDefinedPreloader>(entry.text);
    default:
        return nullptr;
    }
}

bool IsPreloaderOf(const CEffect* preloader, const PreloaderEntry& entry)
{
    // `kind` owns the converted effect, so it has to live until the comparison below is done.
    const std::unique_ptr<CPreloaderEffect> kind = KindOf(preloader);
    const CEffect* effect = kind ? kind.get() : preloader;
    switch (entry.command) {
    case kNone:
        return !effect;
    case kTextMessage:
        return dynamic_cast<const CTextPreloader*>(effect) != nullptr;
    case kZevMovie:
        return dynamic_cast<const CZevFilePreloader*>(effect) != nullptr;
    case kGradientBar:
        return dynamic_cast<const CTolvanePreloader*>(effect) != nullptr;
    case kGlowBar:
        return dynamic_cast<const CGlowBarPreloader*>(effect) != nullptr;
    case kMovingLines:
        return dynamic_cast<const CMovingLinesPreloader*>(effect) != nullptr;
    case kUserDefined: {
        // The type alone would match every user-defined entry, so the name decides. If the class
        // is no longer in the list, no entry matches and the dialog starts without a selection.
        auto* user = dynamic_cast<const CUserDefinedPreloader*>(effect);
        return user && user->GetPreloaderName() == entry.text;
    }
    default:
        return false;
    }
}

// Returns the path of the page written, or an empty text once a message has told what failed.
// Dialog::Preview relies on that to leave the browser alone after a failure.
std::string WritePreloaderPreview(CZevDoc& doc, bool dialup, const std::string& into)
{
    std::string problem;
    const std::string folder = into.empty() ? PlayFolder(doc, &problem) : into;
    const std::filesystem::path page = std::filesystem::path(folder.empty() ? "." : folder) / "~test.html";
    // The blank page first, so what played before stops.
    int error = 0;
    // An empty folder is tested first, so nothing is written to the "." that stands in for it in
    // the path. The reason then comes from PlayFolder's text instead of the error number.
    if (folder.empty() ||
        platform::WriteWholeFile(page, BlankTestPage(MarkOfWebSetting()), &error) != platform::WriteFailure::None) {
        // The play folder is the user's: named as the windows spell it.
        const std::string reason = folder.empty() ? platform::PathText(problem)
                                                  : platform::PathText(page) + ": " + std::strerror(error);
        platform::AfxMessageBox(reason + "\n" + platform::LoadString(IDS_COULD_NOT_CREATE_FILE), platform::MB_OK);
        return {};
    }
    // Without a preloader the blank page is the whole preview, and no movie is exported.
    if (!doc.m_PreloaderEffect)
        return page.string();
    const std::string movie = (std::filesystem::path(folder) / "~player.swf").string();
    CCurrentMovieGuard current(doc);
    // The export is made with the main movie as the current one, whichever holder the user was
    // working in. Restore ends the switch before a result is looked at, so the failure path is
    // covered too.
    current.SwitchTo(doc.m_MainMovieHolder);
    doc.m_CurrentMovie = doc.GetMovie();
    // A preloader just picked counts for the preview, as it will on OK.
    const int hadPreloader = doc.m_HasPreloader;
    doc.m_HasPreloader = 1;
    SwfExportOptions options;
    options.simulateDownload = dialup ? DownloadSimulation::Dialup : DownloadSimulation::Dsl;
    const SwfExportResult exported = ExportSwf(doc, movie, 0, 1, options);
    // Put back before the result is tested: a preview must not decide whether the document has a
    // preloader, since that is settled by OK or Cancel.
    doc.m_HasPreloader = hadPreloader;
    current.Restore();
    if (!exported.ok) {
        if (!exported.problem.empty())
            platform::AfxMessageBox(platform::PathText(exported.problem),
                                    platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return {};
    }
    PreviewPageLook look;
    look.background = doc.GetBackgroundColor();
    // Overwrites the blank page under the same path, now with the movie's size and background. It
    // has to follow the export, as the movie it names is written there.
    if (!WriteSwfPreviewPage(page.string(), movie, static_cast<int>(doc.GetMovieWidth()),
                             static_cast<int>(doc.GetMovieHeight()), look, &problem)) {
        platform::AfxMessageBox(problem + "\n" + platform::LoadString(IDS_COULD_NOT_CREATE_FILE), platform::MB_OK);
        return {};
    }
    return page.string();
}

CPreloaderDlg::CPreloaderDlg(CZevDoc& doc, ui::CWnd* parent) : CResizingDialog(IDD_PRELOADER, parent), m_Doc(doc)
{
    // On resizing, the buttons and the speed box shift sideways with the right edge, while the
    // browser takes up the added width and height.
    for (const platform::UINT id : {platform::UINT(platform::IDOK), platform::UINT(platform::IDCANCEL),
                                    platform::UINT(IDC_PRE_HELP), platform::UINT(IDC_PRE_REPLAY),
                                    platform::UINT(IDC_PRE_SPEED), platform::UINT(IDC_PRE_DEFAULT)})
        SetControlInfo(id, RSZ_MOVE_X);
    SetControlInfo(IDC_PRE_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
    OnNotifyCode(IDC_PRE_LIST, platform::LBN_SELCHANGE, [this] { OnSelect(); });
    OnNotifyCode(IDC_PRE_SPEED, platform::CBN_SELCHANGE, [this] {
        ui::CWnd* speed = GetDlgItem(IDC_PRE_SPEED);
        const auto index = speed ? speed->SendMessage(platform::CB_GETCURSEL) : -1;
        // CB_GETCURSEL gives -1 when nothing is selected; m_nSpeed then keeps its value.
        if (index >= 0)
            m_nSpeed = static_cast<int>(index);
        // Posted, not called: the export can take a while and starts after the combo box has
        // finished handling its own message.
        PostMessage(platform::WM_COMMAND, kPreviewCommand);
    });
    OnCommandId(kPreviewCommand, [this] { Preview(); });
    OnCommandId(IDC_PRE_REPLAY, [this] { Replay(); });
    OnCommandId(IDC_PRE_HELP, [] { ui::UiHost().ShowContextHelp(IDS_PRE_HELP); });
    // Enter ends the grid's edit and leaves the dialog open.
    OnCommandId(IDC_PRE_DEFAULT, [this] { m_Grid.CommitEditIfActive(m_Grid.GetCurRow()); });
}

CPreloaderDlg::~CPreloaderDlg() = default;

bool CPreloaderDlg::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_PRE_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.AddTool(GetDlgItem(IDC_PRE_SPEED), platform::LoadString(IDS_PRE_SPEED_TIP));
        m_ToolTip.Activate(true);
    }
    if (ui::CWnd* speed = GetDlgItem(IDC_PRE_SPEED)) {
        // The order matters: the row number is stored in m_nSpeed, and Preview reads 0 as dial-up
        // and anything else as DSL.
        for (const char* text : {"Dial-up", "DSL"})
            speed->SendMessage(platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text));
        speed->SendMessage(platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nSpeed));
    }
    // The names read at start-up or at the last switch of style.
    m_Entries = PreloaderEntries(m_Doc, m_Doc.IsAS3() ? m_Doc.m_PreloaderClassNames : std::vector<std::string>{});
    ui::CWnd* list = GetDlgItem(IDC_PRE_LIST);
    if (!list)
        return true;
    // The flag counts before the pointer: an effect object with the flag off is treated as none,
    // and "No Preloader" gets selected.
    const CEffect* current = m_Doc.m_HasPreloader ? m_Doc.m_PreloaderEffect.get() : nullptr;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        // Rows are added in the order of m_Entries, because OnSelect uses the row number as the
        // index into it. The first match wins.
        list->SendMessage(platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(m_Entries[i].text.c_str()));
        if (m_Selection < 0 && IsPreloaderOf(current, m_Entries[i]))
            m_Selection = static_cast<int>(i);
    }
    if (m_Selection >= 0)
        list->SendMessage(platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_Selection));
    // Noted before SetPreloaderEffect or the lines after it can change the flag; OnCancel writes
    // this value back.
    m_HadPreloader = m_Doc.m_HasPreloader;
    // A preloader kept as it was read is edited as its kind; Cancel puts
    // the one read back.
    if (m_Doc.m_HasPreloader && dynamic_cast<const CHeldEffect*>(m_Doc.m_PreloaderEffect.get()))
        if (std::unique_ptr<CPreloaderEffect> editable = effects::EditablePreloader(m_Doc.m_PreloaderEffect.get())) {
            // The editable copy was made from the original beforehand, so the original can now
            // move aside. m_Taken marks m_Saved as filled, which keeps OnSelect from overwriting
            // it with a trial effect.
            m_Saved = std::move(m_Doc.m_PreloaderEffect);
            m_Taken = true;
            m_Doc.SetPreloaderEffect(std::move(editable));
            m_Doc.m_HasPreloader = 1;
        }
    properties::CreateGridOverPlaceholder(*this, m_Grid, IDC_PRE_PARAMETERS);
    ShowParameters();
    PostMessage(platform::WM_COMMAND, kPreviewCommand);
    return true;
}

void CPreloaderDlg::OnSelect()
{
    StopTimer();
    ui::CWnd* list = GetDlgItem(IDC_PRE_LIST);
    const int index = list ? static_cast<int>(list->SendMessage(platform::LB_GETCURSEL)) : -1;
    // LB_GETCURSEL gives -1 without a selection. Choosing the present row again is ignored too, as
    // a new effect would lose the parameters already edited.
    if (index < 0 || index >= static_cast<int>(m_Entries.size()) || index == m_Selection)
        return;
    m_Selection = index;
    // What the document had is kept aside, to go back on Cancel.
    if (!m_Taken) {
        // Done for the first change only. On a second one the document holds a trial effect, and
        // saving that would lose what Cancel has to restore. The saved pointer may be null, hence
        // the separate flag.
        m_Saved = std::move(m_Doc.m_PreloaderEffect);
        m_Taken = true;
    }
    // The rows were built from the outgoing effect's parameters, so they go before that effect is
    // replaced.
    m_Grid.KillEditTimer();
    m_Grid.DeleteAllItems();
    m_Doc.SetPreloaderEffect(CreatePreloaderOf(m_Entries[static_cast<size_t>(index)]));
    ShowParameters();
    PostMessage(platform::WM_COMMAND, kPreviewCommand);
}

void CPreloaderDlg::Preview()
{
    StopTimer();
    // A preview asked for while one is still being made is dropped, not queued. The same flag
    // makes OnOK and OnCancel return, so the document is not changed and the dialog not closed in
    // the middle of an export.
    if (m_Busy)
        return;
    m_Busy = true;
    const platform::HWND view = platform::GetDlgItem(m_hWnd, IDC_PRE_BROWSER);
    m_sPreviewPage = WritePreloaderPreview(m_Doc, m_nSpeed == 0);
    if (!m_sPreviewPage.empty() && view)
        platform::WebViewNavigate(view, m_sPreviewPage);
    m_Busy = false;
}

void CPreloaderDlg::Replay()
{
    // Loads the page already written once more; no export is made, which is what sets this apart
    // from Preview.
    if (const platform::HWND view = platform::GetDlgItem(m_hWnd, IDC_PRE_BROWSER))
        platform::WebViewReload(view);
}

void CPreloaderDlg::OnSize(platform::UINT type, int cx, int cy)
{
    CResizingDialog::OnSize(type, cx, cy);
    // The preview replays once the user has stopped resizing.
    if (++m_Resizes > 2) {
        // Starts once the counter has passed 2, so the first calls merely count. Each later call
        // restarts the delay, and the replay comes 500 ms after the last change of size.
        StopTimer();
        m_TimerSet = SetTimer(kReplayTimer, kReplayDelayMs) != 0;
    }
}

void CPreloaderDlg::OnTimer(std::uintptr_t id)
{
    if (id != kReplayTimer)
        return CResizingDialog::OnTimer(id);
    // Stopped first, as a window timer repeats: one pause in resizing should give one replay. The
    // posted command is the one the Replay button sends.
    StopTimer();
    PostMessage(platform::WM_COMMAND, IDC_PRE_REPLAY);
}

bool CPreloaderDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CResizingDialog::PreTranslateMessage(msg);
}

void CPreloaderDlg::StopTimer()
{
    if (m_TimerSet)
        KillTimer(kReplayTimer);
    m_TimerSet = false;
}

CMotionScriptEffect* CPreloaderDlg::EditedPreloader() const
{
    auto* effect = dynamic_cast<CMotionScriptEffect*>(m_Doc.m_PreloaderEffect.get());
    // Null unless the document's preloader is switched on, is a motion script effect and is a
    // built-in one. Callers take null as "nothing to edit", and the grid then stays empty.
    return m_Doc.m_HasPreloader && effect && effect->IsBuiltInEffect() ? effect : nullptr;
}

void CPreloaderDlg::ShowParameters()
{
    m_Grid.KillEditTimer();
    m_Grid.DeleteAllItems();
    if (CMotionScriptEffect* effect = EditedPreloader()) {
        // Cleared first, so that building starts from an empty set and showing the same effect
        // again does not meet its earlier parameters.
        effect->RemoveAllParameters();
        effect->BuildParameters();
        m_Grid.ShowParameters(*effect, m_hWnd);
    }
    if (m_Grid.m_hWnd)
        m_Grid.Invalidate();
}

void CPreloaderDlg::TakeRows()
{
    CMotionScriptEffect* effect = EditedPreloader();
    // A negative m_nLastRow means that no row has been worked on, so there is nothing to read
    // back.
    if (!effect || m_Grid.m_nLastRow < 0)
        return;
    effect->ReadParameters(m_Grid);
    m_Grid.HideEditorsAndRedraw();
    PostMessage(platform::WM_COMMAND, kPreviewCommand);
}

void CPreloaderDlg::SetRowText(int row, const std::string& text)
{
    CMotionScriptEffect* effect = EditedPreloader();
    if (!effect || row < 0 || row >= m_Grid.GetItemCount())
        return;
    // Effect and grid row both get the text. TakeRows then reads the rows back into the effect, so
    // a row left with its old text would undo the change.
    if (effects::CParameter* parameter = effect->GetParameterAt(row))
        parameter->SetValueText(text);
    m_Grid.GetItem(row)->SetValueText(text);
    TakeRows();
}

void CPreloaderDlg::EditColourRow()
{
    const int row = m_Grid.m_nLastRow;
    if (!EditedPreloader() || row < 0 || row >= m_Grid.GetItemCount())
        return;
    std::string value;
    m_Grid.GetItem(row)->GetValueString(value);
    // The row holds the colour as text: it is converted for the chooser and back for the row.
    // Cancel leaves the row and the preview as they are.
    editing::CBasicColorNoTransDlg chooser(ColorOfParameterText(value), nullptr, this);
    if (chooser.DoModal() == platform::IDOK)
        SetRowText(row, ColorParameterText(chooser.GetColor()));
}

void CPreloaderDlg::EditGradientRow()
{
    const int row = m_Grid.m_nLastRow;
    if (!EditedPreloader() || row < 0 || row >= m_Grid.GetItemCount())
        return;
    std::string value, chosen;
    m_Grid.GetItem(row)->GetValueString(value);
    // `chosen` is used only if the chooser reports a choice; `value` gives it the present gradient
    // to start from.
    if (editing::ChooseGradientRowText(value, nullptr, this, chosen))
        SetRowText(row, chosen);
}

void CPreloaderDlg::EditMovieFileRow()
{
    const int row = m_Grid.m_nLastRow;
    if (!EditedPreloader() || row < 0 || row >= m_Grid.GetItemCount())
        return;
    std::string value;
    m_Grid.GetItem(row)->GetValueString(value);
    ui::CFileDialog dialog(true, {}, value, ui::CFileDialog::OFN_FILEMUSTEXIST, "*.zev|*.zev||", m_hWnd);
    dialog.m_Title = platform::LoadString(IDS_PRE_MOVIE_FILE_TITLE);
    if (dialog.DoModal() != platform::IDOK)
        return;
    // The row keeps the bare name: "/movies/Loader.zev" becomes "Loader.zev". The extension is
    // lowered for the test alone, so "Loader.ZEV" passes and keeps its spelling.
    std::string name = std::filesystem::path(dialog.GetPathName()).filename().string();
    std::string extension = std::filesystem::path(name).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".zev") {
        platform::AfxMessageBox(platform::LoadString(IDS_PRE_NOT_ZEV), platform::MB_OK);
        // After the message the row is emptied by SetRowText below and does not return to its
        // former value.
        name.clear();
    }
    SetRowText(row, name);
}

bool CPreloaderDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    // Row changes are looked for before the switch and handled alike. What neither recognises,
    // kPreviewCommand among it, goes on to the base class.
    if (std::find(std::begin(kRowChanged), std::end(kRowChanged), id) != std::end(kRowChanged)) {
        TakeRows();
        return true;
    }
    switch (id) {
    case kRowRedrawn:
        m_Grid.HideEditorsAndRedraw();
        PostMessage(platform::WM_COMMAND, kPreviewCommand);
        return true;
    case kRowColour:
        EditColourRow();
        return true;
    case kRowGradient:
        EditGradientRow();
        return true;
    case kRowMovieFile:
        EditMovieFileRow();
        return true;
    default:
        return CResizingDialog::OnCommand(wParam, lParam);
    }
}

void CPreloaderDlg::OnOK()
{
    StopTimer();
    if (m_Busy)
        return;
    // An open edit is committed first, since ReadParameters takes the values from the rows and
    // would miss text still being typed.
    m_Grid.CommitEditIfActive(m_Grid.GetCurRow());
    if (CMotionScriptEffect* effect = EditedPreloader(); effect && m_Grid.GetItemCount() > 0)
        effect->ReadParameters(m_Grid);
    m_Grid.DeleteAllItems();
    // Asks for the type alone, not for EditedPreloader, so parameters are also removed from an
    // effect that is not built in. The values have been read by then, and the grid's rows are
    // gone.
    if (auto* effect = dynamic_cast<CMotionScriptEffect*>(m_Doc.m_PreloaderEffect.get()))
        effect->RemoveAllParameters();
    m_Saved.reset();
    // The flag follows the pointer: picking "No Preloader" leaves a null effect and gives 0.
    m_Doc.m_HasPreloader = m_Doc.m_PreloaderEffect ? 1 : 0;
    m_Doc.SetModifiedFlag(1);
    CResizingDialog::OnOK();
}

void CPreloaderDlg::OnCancel()
{
    StopTimer();
    if (m_Busy)
        return;
    m_Grid.DeleteAllItems();
    if (m_Taken) {
        // The assignment discards the trial effect. m_Saved can be null when the document had
        // none, and moving it back restores that state as well. The flag is restored separately,
        // since SetPreloaderEffect and OnInitDialog work on the document's own.
        m_Doc.m_PreloaderEffect = std::move(m_Saved);
        m_Doc.m_HasPreloader = m_HadPreloader;
    }
    CResizingDialog::OnCancel();
}

}  // namespace publish
