/*
 * Runs the HTML5 galleries for motion scripts, text motion scripts, slide transitions and
 * slide-show skins, and converts parameter sets to and from the held records that slides and shows
 * keep. The shared base fills its list through LoadGallery, GalleryCount and GalleryAt, lays the
 * values from CurrentSet over the entry with the same id, and on OK hands the selected entry to
 * Apply. List rows and m_pSelected are plain pointers into an index held by the document or, for
 * skins, by m_Sets. Each gallery's destructor therefore calls ForgetIndex before that index is
 * deleted.
 */
#include "app/dialogs/Html5Galleries.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/ZevApp.h"
#include "app/dialogs/WebBrowserDlg.h"
#include "common/StandardMessages.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "effects/LibrarySets.h"
#include "format/zev/ReadingState.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "format/zev/WritingState.h"
#include "html5galleries.h"
#include "model/effect/ComponentSkin.h"
#include "model/effect/HeldEffect.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/StoredFolder.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "publish/SwfPublishing.h"
#include "ui/ButtonGlyphs.h"
#include "easing.h"
#include "effectdialogs.h"
#include "resource.h"

namespace fs = std::filesystem;

namespace {

// A skin's definition file stands in the folder of its component kind.
class CSkinValueSet : public CMotionScriptHtml5Parameters {
public:
    CSkinValueSet(const std::string& name, const std::string& kind)
        : CMotionScriptHtml5Parameters(name), m_Kind(kind), m_Folder("Bin/Html5/Skins/" + kind)
    {
    }
    const char* GetTag() const override { return "$ch5$"; }
    // False keeps a skin from being taken for a motion script, since
    // CMotionScriptsHtml5::CurrentSet tests this after its cast to the shared base class.
    bool IsHtml5Script() const override { return false; }
    CEffect* Clone() const override
    {
        // Name and kind go through the constructor, which also rebuilds the folder; CopyTo brings
        // over the rest.
        auto* copy = new CSkinValueSet(GetDefinitionName(), m_Kind);
        CopyTo(*copy);
        return copy;
    }
    const std::string& Kind() const { return m_Kind; }

protected:
    // The pointer leads into m_Folder, so it is good only while this set lives. Building the path
    // here instead would return a dangling pointer.
    const char* Folder() const override { return m_Folder.c_str(); }

private:
    std::string m_Kind, m_Folder;
};

// A held record of kind `tag` read from `text`, which starts with its tag.
std::unique_ptr<CHeldEffect> HeldOfText(const char* tag, const std::string& text)
{
    const HeldKind* kind = FindHeldKind(tag);
    if (!kind)
        return nullptr;
    auto held = std::make_unique<CHeldEffect>(*kind);
    CReadingState reading;
    CRecordReader reader(std::string_view(text), reading);
    std::string line;
    // The first ReadLine takes the tag line off, so that Load starts at the record's body. An
    // unknown tag, empty text or a failed load all give null.
    if (!reader.ReadLine(line) || !held->Load(reader))
        return nullptr;
    return held;
}

// Writes the count and then each name and value on lines of their own: two pairs give the count 2
// followed by four lines.
void WritePairs(CRecordWriter& writer, const CMotionScriptParameters& set)
{
    writer.Int("$num$", set.GetNameValueCount());
    for (int i = 0; i < set.GetNameValueCount(); ++i) {
        std::string name, value;
        set.GetNameValueAt(i, name, value);
        writer.Line(name);
        writer.Line(value);
    }
}

std::unique_ptr<CHeldEffect> SkinOfSet(const CSkinValueSet& set)
{
    std::ostringstream text;
    CWritingState writing;
    CRecordWriter writer(text, writing);
    // The order of kind, id, name, count and pairs is the one SetOfSkin reads back by position, so
    // the two have to change together.
    writer.Tag("$ch5$");
    writer.Text("$c$", set.Kind());
    writer.Text("$id$", set.GetDefinitionId());
    writer.Text("$n$", set.GetDefinitionName());
    WritePairs(writer, set);
    return HeldOfText("$ch5$", text.str());
}

std::unique_ptr<CSkinValueSet> SetOfSkin(const CHeldEffect& skin)
{
    const std::vector<std::string>& v = skin.Record().Values();
    // "$c$", "$id$", "$n$", the count, then the pairs.
    if (!skin.HasTag("$ch5$") || v.size() < 4)
        return nullptr;
    auto set = std::make_unique<CSkinValueSet>(v[2], v[0]);
    set->SetDefinitionId(v[1]);
    // The pairs start at index 4. With two pairs there are eight values and i takes 4 and 6; a
    // last name without a value is left out. The loop goes by the number of values, not by the
    // stored count in v[3].
    for (size_t i = 4; i + 1 < v.size(); i += 2)
        set->AddNameValue(v[i], v[i + 1]);
    return set;
}

void SetListSelection(platform::HWND list, int row)
{
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(row), 0);
}

}  // namespace

// A COLORREF holds red in its low byte, so the bytes come out in reverse order: 0x00336699 becomes
// "#996633". The buffer fits exactly, seven characters and the terminating null.
std::string HashHexColorText(platform::COLORREF color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(color & 0xFF),
                  static_cast<unsigned>((color >> 8) & 0xFF), static_cast<unsigned>((color >> 16) & 0xFF));
    return text;
}

platform::COLORREF ColorOfHashHexText(const std::string& text)
{
    // Skips the first character whatever it is and reads the rest as hex: "#996633" gives
    // 0x996633, then red 0x99, green 0x66 and blue 0x33. Text of fewer than two characters, or
    // without hex digits after the first, gives black.
    const unsigned long rgb = text.size() > 1 ? std::strtoul(text.c_str() + 1, nullptr, 16) : 0;
    return ui::RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::unique_ptr<CMotionScriptParameters> TransitionSetOfSlide(const CSlidePage& slide)
{
    const CHeldEffect* held = slide.GetHtml5Transition();
    // A transition held under another tag counts as none here, though SlideTransitionTitle still
    // shows its name.
    if (!held || !held->HasTag("$th5$"))
        return nullptr;
    return effects::LibrarySetFromHeld(*held);
}

// Goes through text: the set saves itself as a record, and HeldOfText reads that record back in
// the form a slide keeps. A failed save gives null.
std::unique_ptr<CHeldEffect> SlideTransitionOfSet(const CMotionScriptParameters& set)
{
    std::ostringstream text;
    CWritingState writing;
    CRecordWriter writer(text, writing);
    if (!set.Save(writer))
        return nullptr;
    return HeldOfText("$th5$", text.str());
}

std::string SlideTransitionTitle(const CSlidePage& slide)
{
    const CHeldEffect* held = slide.GetHtml5Transition();
    return held ? held->GetDisplayName() : std::string();
}

// ---- The shared design

CHtml5GalleryDlg::CHtml5GalleryDlg(CShapeParent* shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc,
                                   CZevApp* app, int helpPage, ui::CWnd* parent)
    : CEffectChooserFrame(IDD_HTML5_GALLERY, shape, host, mainWnd, &doc,
                          app ? app->Settings().bPreviewEntireMovie : 0, helpPage, parent),
      m_pApp(app)
{
    // The buttons and check box follow the right edge, the list grows only in height, and the grid
    // takes up the remaining growth in both directions.
    for (const int id : {IDC_H5G_DEFAULT, IDC_H5G_HELP, static_cast<int>(platform::IDOK),
                         static_cast<int>(platform::IDCANCEL), IDC_H5G_PREVIEW_ALL, IDC_H5G_PREVIEW, IDC_H5G_BROWSER,
                         IDC_H5G_EXAMPLES})
        SetControlInfo(static_cast<platform::UINT>(id), RSZ_MOVE_X);
    SetControlInfo(kListId, RSZ_SIZE_Y);
    SetControlInfo(kGridId, RSZ_SIZE_X | RSZ_SIZE_Y);
    OnNotifyCode(kListId, platform::LBN_SELCHANGE, [this] { OnSelChangeGallery(); });
}

CHtml5GalleryDlg::~CHtml5GalleryDlg()
{
    // The rows and the chosen entry point into the index, which goes with
    // the dialog.
    ForgetIndex();
}

// Drops pointers only and frees no entry. It runs twice at teardown, once from the derived
// destructor while the entries still exist and once from the base destructor.
void CHtml5GalleryDlg::ForgetIndex()
{
    m_paramList.DeleteAllItems();
    m_pSelected = nullptr;
}

bool CHtml5GalleryDlg::OnInitDialog()
{
    CEffectChooserFrame::OnInitDialog();
    // The list's rows are drawn by it, the chosen one checked.
    m_lstGallery.SubclassDlgItem(kListId, this);
    CreateGrid();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_H5G_HELP), ui::Glyph::Help);
    if (m_toolTip.GetTipWindow()) {
        OnToolTipCreated();
        m_toolTip.AddTool(GetDlgItem(IDC_H5G_PREVIEW_ALL), platform::LoadString(IDS_EASE_PREVIEW_ALL_TIP));
    }
    if (!HasPreview()) {
        if (ui::CWnd* preview = GetDlgItem(IDC_H5G_PREVIEW)) {
            // Hiding alone would leave the button enabled, so it is disabled as well; OnCommand
            // checks HasPreview again before it acts.
            preview->ShowWindow(platform::SW_HIDE);
            preview->EnableWindow(false);
        }
    }
    if (const std::string caption = Caption(); !caption.empty())
        SetWindowText(caption);
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_H5G_PREVIEW_ALL), platform::BM_SETCHECK,
                          m_bPreviewAll ? 1 : 0, 0);

    // A set of its own, taken before the gallery is loaded, so the object itself is not edited
    // while the user tries values.
    const std::unique_ptr<CMotionScriptParameters> current = CurrentSet();
    const platform::HWND list = List();
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    m_nCurSel = -1;
    if (HasNoEffectRow()) {
        const std::string none = platform::LoadString(IDS_MS_NO_EFFECT);
        const auto at = platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(none.c_str()));
        // Item data 0 marks the "No effect" row; OnSelChangeGallery reads it back as a null entry.
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(at), 0);
        if (!current)
            m_nCurSel = static_cast<int>(at);
    }
    LoadGallery();
    m_pSelected = nullptr;
    for (int i = 0; i < GalleryCount(); ++i) {
        CMotionScriptParameters* entry = GalleryAt(i);
        if (!entry)
            continue;
        const std::string title = entry->GetDefinitionName();
        // The row number is the one the list box returns, not i: the "No effect" row and skipped
        // null entries shift the two apart. With that row first, entry 0 normally lands in row 1.
        const auto at = platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(title.c_str()));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(at),
                              reinterpret_cast<platform::LPARAM>(entry));
        // Later equal keys win.
        if (current && entry->GetDefinitionId() == current->GetDefinitionId()) {
            m_nCurSel = static_cast<int>(at);
            // The object's present values replace the entry's own, so the grid opens on what is in
            // use and not on the gallery's defaults.
            current->CopyNameValuesTo(*entry);
            entry->ReadLibraryDefinition(current.get());
            m_pSelected = entry;
        }
    }
    // An effect of another kind, or an id no file has: "No effect".
    if (current && !m_pSelected && HasNoEffectRow())
        m_nCurSel = 0;
    // Without a match and without a "No effect" row this is -1, which clears the list box's
    // selection.
    SetListSelection(list, m_nCurSel);
    m_nPrevSel = m_nCurSel;
    FillParameterList();
    StopTimers();
    // Posted, not sent, so it is handled only after this function has returned.
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
    return true;
}

CMotionScriptEffect* CHtml5GalleryDlg::GetCurrentEffect() { return m_pSelected; }

void CHtml5GalleryDlg::FillParameterList() { ShowLibraryEffect(m_pSelected); }

// Called before the selection changes or the dialog closes, so that a pending replay, preview or
// edit timer does not fire in the middle of that work.
void CHtml5GalleryDlg::StopTimers()
{
    KillReplayTimer();
    KillPreviewTimer();
    m_paramList.KillEditTimer();
}

void CHtml5GalleryDlg::OnBuildPreview() { StopTimers(); }

void CHtml5GalleryDlg::OnSelChangeGallery()
{
    StopTimers();
    const platform::HWND list = List();
    const int row = platform::GetListSelection(list);
    const int rows = static_cast<int>(platform::SendMessage(list, platform::LB_GETCOUNT, 0, 0));
    if (row < 0 || row >= rows)
        return;
    // The old row is kept so that a refusal can go back to it: moving from row 2 to row 5 sets
    // m_nPrevSel to 2, and a refused entry puts both m_nCurSel and the list back to 2.
    m_nPrevSel = m_nCurSel;
    m_nCurSel = row;
    auto* candidate = reinterpret_cast<CMotionScriptParameters*>(
        platform::SendMessage(list, platform::LB_GETITEMDATA, static_cast<platform::WPARAM>(row), 0));
    // "No effect" has a null candidate and is never refused. Setting the selection from code sends
    // no LBN_SELCHANGE, so going back does not call this handler again.
    if (candidate && RefusesEntry()) {
        m_nCurSel = m_nPrevSel;
        SetListSelection(list, m_nCurSel);
        return;
    }
    m_pSelected = candidate;
    m_paramList.HideEditors();
    m_paramList.ShowWindow(platform::SW_SHOW);
    FillParameterList();
    // One second's delay; StopTimers above has ended any earlier wait, so quick steps through the
    // list leave only the last one pending.
    StartPreviewTimer(1000);
}

void CHtml5GalleryDlg::OnExamples()
{
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
    std::string program = m_pApp ? m_pApp->m_ProgramFolder : platform::StoredFolderOf(platform::ProgramFolder());
    if (!program.empty() && program.back() == '\\')
        program.pop_back();
    // The trailing backslash was just removed and the two texts are joined directly, so
    // ExamplesFolder has to bring its own leading separator.
    const std::string folder = program + ExamplesFolder();
    const std::string page = folder + "\\" + ExamplesPage();
    m_strExamplesPage = page;
    // The stored form names its folders with backslashes.
    const fs::path file = platform::MapPath(page);
    // Opening the page for reading is the test that it exists and can be read. The errno message
    // comes first after a failure, before other calls can change errno.
    std::ifstream probe(file, std::ios::binary);
    if (!probe) {
        ShowErrnoMessage(page.c_str());
        platform::AfxMessageBox(IDS_COULD_NOT_CREATE_FILE);
        return;
    }
    probe.close();
    // Setting 1 hands the page to the application's OpenUrl. Any other value, or no application
    // object, shows it in the modal browser dialog.
    if (m_pApp && m_pApp->Settings().nBrowser == 1) {
        m_pApp->OpenUrl(file.string());
        return;
    }
    CWebBrowserDlg browser(file.string(), m_pMainWnd);
    browser.DoModal();
}

bool CHtml5GalleryDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    case kPreview:
        if (HasPreview())
            OnPreview();
        return true;
    case kExamples:
        OnExamples();
        return true;
    case ID_PARAM_ARRAY_CHANGED:
    case ID_PARAM_FONT_CHANGED:
    case ID_PARAM_GRADIENT_EDIT:
        // Rows of these kinds tell nothing here.
        return true;
    default:
        break;
    }
    return CEffectChooserFrame::OnCommand(wParam, lParam);
}

void CHtml5GalleryDlg::OnOK()
{
    StopTimers();
    // Order matters: the open edit goes into the grid, the grid into the selected entry, and only
    // then does Apply copy the entry. Leaving out a step would lose the value typed last.
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
    if (m_pSelected)
        m_pSelected->ReadParameters(m_paramList);
    if (Apply(m_pSelected))
        m_pDoc->SetModifiedFlag(1);
    EndDialog(platform::IDOK);
}

// Changed values sit only in the gallery's entries, which go with the dialog, so there is nothing
// to undo on the object.
void CHtml5GalleryDlg::OnCancel()
{
    StopTimers();
    EndDialog(platform::IDCANCEL);
}

void CHtml5GalleryDlg::OnSize(platform::UINT type, int cx, int cy)
{
    // Nothing plays in the dialog: a resize only ends the grid's edit.
    CResizingDialog::OnSize(type, cx, cy);
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
}

// ---- Motion scripts

CMotionScriptsHtml5::CMotionScriptsHtml5(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc,
                                         CZevApp* app, ui::CWnd* parent)
    : CHtml5GalleryDlg(&shape, host, mainWnd, doc, app, IDS_H5G_MOTION_SCRIPT_HELP, parent)
{
}

CMotionScriptsHtml5::~CMotionScriptsHtml5()
{
    // Has to be done here although the base destructor does it too: that one runs after this body,
    // when the entries are already deleted.
    ForgetIndex();
    m_pDoc->DeleteMotionScriptHtml5Parameters();
}

CMotionScriptsHtml5Text::CMotionScriptsHtml5Text(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd,
                                                 CZevDoc& doc, CZevApp* app, ui::CWnd* parent)
    : CMotionScriptsHtml5(shape, host, mainWnd, doc, app, parent)
{
}

// The base destructor follows this one, so the document is told to delete the plain motion-script
// index as well as the text one.
CMotionScriptsHtml5Text::~CMotionScriptsHtml5Text()
{
    ForgetIndex();
    m_pDoc->DeleteMotionScriptHtml5TextParameters();
}

void CMotionScriptsHtml5::LoadGallery() { m_pDoc->LoadMotionScriptsHtml5(); }
int CMotionScriptsHtml5::GalleryCount() const { return m_pDoc->GetMotionScriptHtml5ParametersCount(); }
CMotionScriptParameters* CMotionScriptsHtml5::GalleryAt(int index) const
{
    return m_pDoc->GetMotionScriptHtml5Parameters(index);
}
std::string CMotionScriptsHtml5::ExamplesFolder() const { return platform::LoadString(IDS_H5G_MOTION_EXAMPLES); }

void CMotionScriptsHtml5Text::LoadGallery() { m_pDoc->LoadMotionScriptsHtml5Text(); }
int CMotionScriptsHtml5Text::GalleryCount() const { return m_pDoc->GetMotionScriptHtml5TextParametersCount(); }
CMotionScriptParameters* CMotionScriptsHtml5Text::GalleryAt(int index) const
{
    return m_pDoc->GetMotionScriptHtml5TextParameters(index);
}
std::string CMotionScriptsHtml5Text::ExamplesFolder() const { return platform::LoadString(IDS_H5G_TEXT_EXAMPLES); }

std::unique_ptr<CMotionScriptParameters> CMotionScriptsHtml5::CurrentSet()
{
    // Only the first effect counts, and the early return keeps index 0 from being asked for on an
    // empty list.
    if (m_pShape->GetMotionScriptEffectCount() == 0)
        return nullptr;
    CEffect* first = m_pShape->GetMotionScriptEffectAt(0);
    if (const auto* script = dynamic_cast<const CMotionScriptHtml5Parameters*>(first);
        script && script->IsHtml5Script())
        return std::unique_ptr<CMotionScriptParameters>(static_cast<CMotionScriptParameters*>(script->Clone()));
    // A record whose kind the reader kept as read.
    if (const auto* held = dynamic_cast<const CHeldEffect*>(first);
        held && (held->HasTag("$msh$") || held->HasTag("$msht$")))
        return effects::LibrarySetFromHeld(*held);
    return nullptr;
}

bool CMotionScriptsHtml5::RefusesEntry()
{
    // One transition or one spin effect on the shape is enough to refuse a script;
    // OnSelChangeGallery then puts the former row back.
    if (m_pShape->GetTransitionCount() == 0 && m_pShape->GetSpinRotateEffectCount() == 0)
        return false;
    platform::AfxMessageBox(platform::LoadString(IDS_MS_NOT_WITH_TRANSITIONS), platform::MB_OK);
    return true;
}

bool CMotionScriptsHtml5::Apply(const CMotionScriptParameters* chosen)
{
    m_pShape->DeleteMotionScriptEffects();
    if (!chosen)
        return false;
    // The shape gets a clone, because the gallery's entry is deleted with the dialog.
    m_pShape->AddMotionScriptEffect(chosen->Clone());
    return true;
}

void CMotionScriptsHtml5::OnPreview()
{
    StopTimers();
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
    if (!m_pSelected)
        return;
    m_pSelected->ReadParameters(m_paramList);
    // The shape's own scripts step aside, the same objects, while the page
    // is written.
    std::vector<CEffect*> kept;
    // The pointers have to be collected before the detach, which empties the shape's list but
    // leaves the objects alive; afterwards they could no longer be found through the shape.
    for (int i = 0; i < m_pShape->GetMotionScriptEffectCount(); ++i)
        kept.push_back(m_pShape->GetMotionScriptEffectAt(i));
    m_pShape->DetachMotionScriptEffects();
    std::unique_ptr<CEffect> clone(m_pSelected->Clone());
    // The shape borrows the clone while unique_ptr keeps owning it. It has to be detached again
    // before this function ends, or the shape would hold a deleted effect.
    m_pShape->AddMotionScriptEffect(clone.get());
    int browser = 0;
    if (m_pApp)
        browser = std::exchange(m_pApp->Settings().nBrowser, 1);
    const publish::PlayResult played = publish::PlayHtml5Page(*m_pDoc, true);
    if (m_pApp)
        m_pApp->Settings().nBrowser = browser;
    ++m_nPreviews;
    // Takes the clone out before the kept scripts return in their former order, so the shape ends
    // with the same objects it had at the start.
    m_pShape->DetachMotionScriptEffects();
    for (CEffect* effect : kept)
        m_pShape->AddMotionScriptEffect(effect);
    if (!played.ok && !played.problem.empty())
        platform::AfxMessageBox(played.problem, platform::MB_OK);
}

// ---- Transitions

CTransitionsHtml5::CTransitionsHtml5(CSlidePage& slide, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc,
                                     CZevApp* app, ui::CWnd* parent)
    : CHtml5GalleryDlg(nullptr, host, mainWnd, doc, app, IDS_H5G_TRANSITION_HELP, parent), m_pSlide(&slide)
{
}

CTransitionsHtml5::~CTransitionsHtml5()
{
    ForgetIndex();
    m_pDoc->DeleteTransitionHtml5Parameters();
}

void CTransitionsHtml5::LoadGallery() { m_pDoc->LoadTransitionsHtml5(); }
int CTransitionsHtml5::GalleryCount() const { return m_pDoc->GetTransitionHtml5ParametersCount(); }
CMotionScriptParameters* CTransitionsHtml5::GalleryAt(int index) const
{
    return m_pDoc->GetTransitionHtml5Parameters(index);
}
std::string CTransitionsHtml5::ExamplesFolder() const
{
    return "\\" + platform::LoadString(IDS_H5G_TRANSITION_EXAMPLES);
}

std::unique_ptr<CMotionScriptParameters> CTransitionsHtml5::CurrentSet() { return TransitionSetOfSlide(*m_pSlide); }

bool CTransitionsHtml5::Apply(const CMotionScriptParameters* chosen)
{
    m_pSlide->DeleteHtml5Transition();
    if (!chosen)
        return false;
    // The slide stores a held record and not a parameter set, so the chosen entry is converted
    // first. The entry itself stays in the gallery.
    std::unique_ptr<CHeldEffect> transition = SlideTransitionOfSet(*chosen);
    if (!transition)
        return false;
    m_pSlide->SetHtml5Transition(std::move(transition));
    return true;
}

// ---- Skins

CSkinsHtml5::CSkinsHtml5(CShapeSlideShow& show, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc, CZevApp* app,
                         ui::CWnd* parent)
    : CHtml5GalleryDlg(&show, host, mainWnd, doc, app, IDS_H5G_SKIN_HELP, parent), m_pShow(&show)
{
}

CSkinsHtml5::~CSkinsHtml5()
{
    // Needed before the members go: m_Sets is destroyed after this body but ahead of the base
    // destructor, which would otherwise be the first to drop the pointers into it.
    ForgetIndex();
    m_pDoc->DeleteComponentSkinHtml5Parameters();
}

bool CSkinsHtml5::OnInitDialog()
{
    // A slide show without a skin takes its kind's default one first, kept
    // even when the dialog is cancelled.
    if (!m_pShow->HasHtml5Skin()) {
        // This comes before the base's OnInitDialog, which reads the current skin and lists only
        // the skins of the show's kind.
        m_pDoc->LoadHtml5Skins();
        std::vector<const CComponentSkinHtml5Parameters*> skins;
        for (int i = 0; i < m_pDoc->GetComponentSkinHtml5ParametersCount(); ++i)
            skins.push_back(m_pDoc->GetComponentSkinHtml5Parameters(i));
        constexpr const char* kNotAttached = "Html5 was not successfully attached to component in CSkinsHtml5";
        if (!m_pShow->AttachHtml5Skin(skins))
            platform::AfxMessageBox(kNotAttached, platform::MB_OK);
        if (!m_pShow->HasHtml5Skin())
            platform::AfxMessageBox(kNotAttached, platform::MB_OK);
        else
            m_pDoc->SetModifiedFlag(1);
    }
    return CHtml5GalleryDlg::OnInitDialog();
}

void CSkinsHtml5::LoadGallery()
{
    m_pDoc->LoadHtml5Skins();
    // Destroys the sets of an earlier load, so rows or a selection that still point to them must
    // not be used after this.
    m_Sets.clear();
    for (int i = 0; i < m_pDoc->GetComponentSkinHtml5ParametersCount(); ++i) {
        const CComponentSkinHtml5Parameters* skin = m_pDoc->GetComponentSkinHtml5Parameters(i);
        // Only skins for this show's component kind are listed, so an index into m_Sets is not the
        // document's index.
        if (!skin || skin->GetSkinComponent() != m_pShow->GetHtml5SkinKind())
            continue;
        // The document's skins are held records, and each is turned into an editable set of its
        // own. A record with fewer than four values gives null and is left out.
        if (std::unique_ptr<CSkinValueSet> set = SetOfSkin(*skin))
            m_Sets.push_back(std::move(set));
    }
}

CMotionScriptParameters* CSkinsHtml5::GalleryAt(int index) const
{
    // An index outside the list gives null, which the base's fill loop skips.
    return index >= 0 && index < GalleryCount() ? m_Sets[static_cast<size_t>(index)].get() : nullptr;
}

std::string CSkinsHtml5::ExamplesFolder() const { return "\\" + platform::LoadString(IDS_H5G_SKIN_EXAMPLES); }

std::unique_ptr<CMotionScriptParameters> CSkinsHtml5::CurrentSet()
{
    const CHeldEffect* skin = m_pShow->GetHtml5Skin();
    return skin ? std::unique_ptr<CMotionScriptParameters>(SetOfSkin(*skin)) : nullptr;
}

bool CSkinsHtml5::Apply(const CMotionScriptParameters* chosen)
{
    m_pShow->DeleteHtml5Skin();
    // The cast gives null both for "No effect" and for a set that is not a skin; either way the
    // show is left without one.
    const auto* set = dynamic_cast<const CSkinValueSet*>(chosen);
    if (!set)
        return false;
    m_pShow->SetHtml5Skin(SkinOfSet(*set));
    // Asks the show itself, since SkinOfSet can return null.
    return m_pShow->HasHtml5Skin();
}

void CSkinsHtml5::OnEditColorParameter()
{
    const int row = m_paramList.m_nLastRow;
    // The last row can be unset or lie beyond the present list, so it is checked before GetItem.
    if (row < 0 || row >= m_paramList.GetItemCount())
        return;
    std::string value;
    m_paramList.GetItem(row)->GetValueString(value);
    editing::CBasicColorNoTransDlg chooser(ColorOfHashHexText(value), m_pMainFrame, m_pMainWnd);
    if (chooser.DoModal() != platform::IDOK)
        return;
    const std::string text = HashHexColorText(chooser.GetColor());
    if (m_pSelected)
        if (effects::CParameter* parameter = m_pSelected->GetParameterAt(row))
            parameter->SetValueText(text);
    m_paramList.GetItem(row)->SetValueText(text);
    if (m_pSelected)
        m_pSelected->ReadParameters(m_paramList);
    RedrawParameterList();
    StartPreviewTimer(1000);
}
