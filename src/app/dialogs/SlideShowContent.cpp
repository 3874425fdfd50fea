/*
 * Runs the dialogs that edit the slides of a slide-show component: the list of slides, and the
 * editor of a single one. CSlideShowContent works on the show's own list, so adding, deleting and
 * moving take effect at once and mark the document modified. CSlideContentDlg works on copied
 * values, which reach the slide only through WriteBack after OK. EditSlidePage joins the two: it
 * picks the dialog for the current style, runs it and takes the result back. Both dialogs keep the
 * selected row in an int member, -1 for none, and rebuild their list box from the data after a
 * change.
 */
#include "app/dialogs/SlideShowContent.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "actions/FrameActionDialogs.h"
#include "app/ZevApp.h"
#include "app/dialogs/IntroDlg.h"
#include "app/dialogs/SlideContentHtml5.h"
#include "app/dialogs/TextOverlayDlg.h"
#include "colordialogs.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "filenotices.h"
#include "intro.h"
#include "mediaplayercontent.h"
#include "menucontents.h"
#include "model/MainFrameState.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/sound/SwfSound.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "render/image/Image.h"
#include "resource.h"
#include "slidecontent.h"
#include "slideshowwizard.h"
#include "ui/dialogs/FileDialog.h"

namespace {

// The buttons' tips, from the string table.
void AddButtonTips(ui::CDialog& dialog, ui::CToolTipCtrl& tips, std::initializer_list<std::pair<int, unsigned>> buttons)
{
    // A tip appears only when the dialog also passes its messages to RelayEvent, as both
    // PreTranslateMessage methods here do. If the tip window can't be made, the buttons go without
    // tips and the dialog still opens.
    if (!tips.Create(&dialog))
        return;
    for (const auto& [id, text] : buttons)
        tips.AddTool(dialog.GetDlgItem(id), platform::LoadString(text));
    tips.Activate(true);
}

// The index of a tone is the value stored in $to$, so the order must stay as it is. The last two
// entries are offered on the AS3 template only: OnInitDialog adds six there and four otherwise.
constexpr const char* kTones[] = {"normal", "sepia", "B/W", "transition uses color channels", "ease out", "bounce"};
constexpr const char* kAudioWarning =
    "Including an audio file is incompatible with choosng to embed in the SWF. Change to Load Dynamically and put "
    "both audio and image files in the same folder as the eventual swf.";
// The fields a new slide takes from the one added before it.
constexpr const char* kRememberedTags[] = {"$tr$", "$sm$", "$tt$", "$ot1$", "$ot2$", "$it$", "$to$", "$ei$", "$es$", "$bg$"};

platform::HWND Item(const ui::CWnd& dialog, int id) { return platform::GetDlgItem(dialog.m_hWnd, id); }

void AddString(platform::HWND combo, const std::string& text)
{
    platform::SendMessage(combo, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
}

void Select(platform::HWND combo, int index)
{
    platform::SendMessage(combo, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(index), 0);
}

// Gives -1 (CB_ERR) when the combo has no selection; OnOK and ChooseSound test for that.
int Selected(platform::HWND combo) { return static_cast<int>(platform::SendMessage(combo, platform::CB_GETCURSEL, 0, 0)); }

// Looks at the last four characters without regard to case, so "Tune.WAV" counts. The length test
// comes first because size() - 4 is unsigned and would wrap around for a shorter path.
bool EndsWithWav(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".wav";
}

// The path is written only after OK, so the caller's string survives a cancel.
bool OpenFile(ui::CWnd* parent, const std::string& title, const std::string& filter, std::string& path)
{
    ui::CFileDialog dialog(true, {}, {}, ui::CFileDialog::OFN_FILEMUSTEXIST, filter, parent->m_hWnd);
    dialog.m_Title = title;
    if (dialog.DoModal() != ui::IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}

// An empty answer from MakeRelativePath means there is no relative form to store; the full path is
// then kept, so that the choice isn't lost.
std::string StoredPath(CZevDoc& doc, const std::string& path)
{
    std::string stored = doc.MakeRelativePath(path);
    return stored.empty() ? path : stored;
}

}  // namespace

// ---- one slide

CSlideContentDlg::CSlideContentDlg(platform::UINT templateId, CShapeSlideShow* show, CSlidePage* slide, CZevDoc* doc,
                                   CZevApp* app, ui::CWnd* parent)
    : CDialog(templateId, parent), m_pShow(show), m_pSlide(slide), m_pDoc(doc), m_pApp(app)
{
    // The slide is read once, here, so it has to be complete before the dialog is constructed.
    // Numeric tags go through atoi: an empty or non-numeric field becomes 0 and replaces the
    // default given in the class, such as 4 for $ot1$. The overlays are not taken yet;
    // OnInitDialog copies them.
    m_sTransitionId = slide->GetTransitionId();
    m_nCropScale = slide->GetCropScale();
    m_nTransitionTime = std::atoi(slide->Field("$tt$").c_str());
    m_sDuration = slide->Field("$it$");
    m_nTone = std::atoi(slide->Field("$to$").c_str());
    m_nOverlayTransition = slide->GetOverlayTransition();
    m_sImageFile = slide->GetImageFile();
    m_sLabel = slide->Field("$lab$");
    m_sSoundFile = slide->Field("$au$");
    m_crBackground = slide->GetBackgroundColor();
    m_nImageLoad = slide->GetImageEmbedLoad();
    m_nSoundLoad = std::atoi(slide->Field("$es$").c_str());
    m_nOverlayDuration = std::atoi(slide->Field("$ot1$").c_str());
    m_nOverlayTime = std::atoi(slide->Field("$ot2$").c_str());
    m_sHyperlink = slide->Field("$hyp$");
    m_sTarget = slide->Field("$tar$");
}

CSlideContentDlg::~CSlideContentDlg() = default;

// The template id is the dialog's record of the script version, chosen by EditSlidePage from the
// show. It decides how many tones are offered, whether the overlay timing shows, and whether OnOK
// may warn about audio.
bool CSlideContentDlg::IsAS3() const { return GetTemplateId() == IDD_SLIDE_CONTENT_AS3; }

CTextOverlayItem* CSlideContentDlg::GetOverlayAt(int index) const
{
    // The range test lets a caller pass m_nOverlay as it stands: -1, no selection, gives null.
    return index >= 0 && index < GetOverlayCount() ? m_Overlays[static_cast<std::size_t>(index)].get() : nullptr;
}

bool CSlideContentDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

bool CSlideContentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AddButtonTips(*this, m_ToolTip, {{IDC_SLC_OVERLAY_ADD, IDS_OVERLAY_ADD_TIP}, {IDC_SLC_OVERLAY_EDIT, IDS_OVERLAY_EDIT_TIP}, {IDC_SLC_OVERLAY_DELETE, IDS_OVERLAY_DELETE_TIP}, {IDC_SLC_IMAGE_BROWSE, IDS_SELECT_IMAGE}, {IDC_SLC_SOUND_BROWSE, IDS_SOUND_SELECT_TIP}, {IDC_SLC_SOUND_REMOVE, IDS_SOUND_REMOVE_TIP}});
    // Clones, so that adding, editing and deleting overlays leaves the slide alone until
    // WriteBack. As they are made here and not in the constructor, WriteBack on a dialog that was
    // never opened would find none and strip the slide of its overlays.
    for (const auto& overlay : m_pSlide->m_Overlays)
        m_Overlays.push_back(overlay->Clone());
    SetDlgItemText(IDC_SLC_IMAGE, m_sImageFile);
    SetDlgItemText(IDC_SLC_SOUND, m_sSoundFile);
    SetDlgItemText(IDC_SLC_DURATION, m_sDuration);
    SetDlgItemText(IDC_SLC_LABEL, m_sLabel);
    SetDlgItemText(IDC_SLC_OVERLAY_DURATION, std::to_string(m_nOverlayDuration));
    // Embedding is added first and loading second, so the selected index is itself the stored
    // value: 0 embeds, 1 loads. The .wav tests and the audio warning in OnOK depend on this order.
    for (int id : {IDC_SLC_IMAGE_LOAD, IDC_SLC_SOUND_LOAD}) {
        AddString(Item(*this, id), platform::LoadString(IDS_MSP_EMBED));
        AddString(Item(*this, id), platform::LoadString(IDS_MSP_LOAD));
    }
    Select(Item(*this, IDC_SLC_IMAGE_LOAD), m_nImageLoad);
    Select(Item(*this, IDC_SLC_SOUND_LOAD), m_nSoundLoad);
    // The three strings need consecutive ids in the order of the stored crop values, because the
    // index selected here is what gets stored.
    for (platform::UINT s = IDS_MSP_CROP_FIRST; s < IDS_MSP_CROP_FIRST + 3; ++s)
        AddString(Item(*this, IDC_SLC_CROP), platform::LoadString(s));
    Select(Item(*this, IDC_SLC_CROP), m_nCropScale);
    const int tones = IsAS3() ? 6 : 4;
    for (int i = 0; i < tones; ++i)
        AddString(Item(*this, IDC_SLC_TONE), kTones[i]);
    // An index beyond the last entry clears the selection. A slide with tone 5 opened on the
    // template with four tones shows none; Current then gives -1 and OnOK leaves the 5 in place.
    Select(Item(*this, IDC_SLC_TONE), m_nTone);
    // Both times are stored as the index, not as the number shown: a $tt$ of 3 selects the entry
    // "4". Taking the text instead of the index in OnOK would shift the stored time by one.
    for (int i = 1; i <= 10; ++i) {
        AddString(Item(*this, IDC_SLC_TRANSITION_TIME), std::to_string(i));
        AddString(Item(*this, IDC_SLC_OVERLAY_TIME), std::to_string(i));
    }
    Select(Item(*this, IDC_SLC_TRANSITION_TIME), m_nTransitionTime);
    Select(Item(*this, IDC_SLC_OVERLAY_TIME), m_nOverlayTime);
    for (platform::UINT s = IDS_TRANSITION_FIRST; s < IDS_TRANSITION_FIRST + 6; ++s)
        AddString(Item(*this, IDC_SLC_OVERLAY_TRANSITION), platform::LoadString(s));
    Select(Item(*this, IDC_SLC_OVERLAY_TRANSITION), m_nOverlayTransition);
    // An id that isn't in the list leaves this at -1 and the combo without a selection. The id
    // itself survives, because m_sTransitionId changes only when the user picks an entry. If two
    // entries share an id, the first is shown.
    int selected = -1;
    if (m_pApp) {
        m_pApp->LoadTransitionIds();
        for (int i = 0; i < m_pApp->GetTransitionCount(); ++i) {
            const CTransitionID* entry = m_pApp->GetTransitionIdAt(i);
            AddString(Item(*this, IDC_SLC_TRANSITION), entry->m_Name);
            if (selected < 0 && entry->m_Id == m_sTransitionId)
                selected = i;
        }
    }
    Select(Item(*this, IDC_SLC_TRANSITION), selected);
    m_Swatch.SubclassDlgItem(IDC_SLC_BACKGROUND, this);
    m_Swatch.SetColor(m_crBackground);
    // Without AS3 the overlay timing is out of reach, but its controls were filled above all the
    // same. OnOK reads them like the visible ones, so the slide keeps the overlay times it had.
    if (!IsAS3())
        for (int id : {IDC_SLC_OVERLAY_TIME, IDC_SLC_OVERLAY_TIME_LABEL, IDC_SLC_OVERLAY_DURATION,
                       IDC_SLC_OVERLAY_DURATION_LABEL})
            if (ui::CWnd* control = GetDlgItem(id)) {
                control->EnableWindow(false);
                control->ShowWindow(platform::SW_HIDE);
            }
    FillOverlays();
    return true;
}

int CSlideContentDlg::Current(int id) const { return Selected(Item(*this, id)); }

void CSlideContentDlg::FillOverlays()
{
    const platform::HWND list = Item(*this, IDC_SLC_OVERLAYS);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    for (const auto& overlay : m_Overlays) {
        std::string line;
        overlay->FormatListLine(line);
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(line.c_str()));
    }
    // LB_RESETCONTENT dropped the selection, so it is set again. An m_nOverlay of -1 cast to
    // WPARAM is the value with which LB_SETCURSEL clears the selection, so "none" needs no branch.
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_nOverlay), 0);
}

void CSlideContentDlg::AddOverlay()
{
    auto overlay = std::make_unique<CTextOverlayItem>();
    // The box of the slide's own first overlay, else of the last other
    // slide that has one; never its text or link.
    const CTextOverlayItem* model = m_pSlide->m_Overlays.empty() ? nullptr : m_pSlide->m_Overlays.front().get();
    // Goes from the last slide to the first and stops as soon as a model is found, since the
    // condition tests it before each step. The edited slide is passed over because its own
    // overlays were looked at above.
    for (auto it = m_pShow->m_Slides.rbegin(); !model && it != m_pShow->m_Slides.rend(); ++it)
        if (it->get() != m_pSlide && !(*it)->m_Overlays.empty())
            model = (*it)->m_Overlays.front().get();
    if (model)
        overlay->CopyBoxFrom(*model);
    if (m_EditOverlay)
        m_EditOverlay(*overlay);
    else
        EditTextOverlay(*overlay, this);
    m_Overlays.push_back(std::move(overlay));
    m_nOverlay = GetOverlayCount() - 1;
    FillOverlays();
}

void CSlideContentDlg::EditOverlay()
{
    CTextOverlayItem* overlay = GetOverlayAt(m_nOverlay);
    if (!overlay)
        return;
    if (m_EditOverlay)
        m_EditOverlay(*overlay);
    else
        EditTextOverlay(*overlay, this);
    FillOverlays();
}

bool ChooseSwatchColour(ui::CWnd& owner, const std::function<bool(platform::COLORREF&)>& chooser,
                        platform::COLORREF& colour, ui::CColorBtn& swatch)
{
    // The chooser works on a copy, so a cancel leaves both the caller's colour and the button as
    // they were.
    platform::COLORREF chosen = colour;
    const bool ok = chooser ? chooser(chosen) : [&] {
        editing::CBasicColorNoTransDlg dialog(chosen, nullptr, &owner);
        if (dialog.DoModal() != ui::IDOK)
            return false;
        chosen = dialog.GetColor();
        return true;
    }();
    if (!ok)
        return false;
    colour = chosen;
    swatch.SetColor(chosen);
    swatch.Invalidate(true);
    return true;
}

bool ChooseSlideImage(ui::CWnd& owner, CZevDoc& doc, const SlideContentChoosers& choosers, std::string& imageFile)
{
    std::string path;
    const bool chosen = choosers.image ? choosers.image(path)
                                       : OpenFile(&owner, platform::LoadString(IDS_IMPORT_IMAGE_TITLE),
                                                  platform::LoadString(IDS_SLC_IMAGE_FILTER), path);
    if (!chosen)
        return false;
    // A document without a folder takes the picture's folder as its working folder. This comes
    // before the picture is read, so it stands even when the picture proves unusable.
    if (doc.GetDocFolder().empty())
        doc.m_Settings.m_WorkingFolder = platform::StoredFolderOf(platform::MapPath(path).parent_path());
    // The picture is decoded only as a test, and its pixels are dropped on return. One that fails
    // to load, or has no width, empties imageFile but still counts as chosen, so the caller shows
    // the empty name.
    render::Image image;
    const bool loads = render::ReadImageFile(platform::MapPath(path).string(), image) == render::kImageOk && image.width > 0;
    imageFile = loads ? StoredPath(doc, path) : std::string();
    return true;
}

void CSlideContentDlg::ChooseImage()
{
    if (ChooseSlideImage(*this, *m_pDoc, m_Choosers, m_sImageFile))
        SetDlgItemText(IDC_SLC_IMAGE, m_sImageFile);
}

void CSlideContentDlg::ChooseSound()
{
    std::string path;
    const bool chosen = m_Choosers.sound ? m_Choosers.sound(path)
                                         : OpenFile(this, {}, platform::LoadString(IDS_SOUND_FILE_FILTER), path);
    if (!chosen)
        return;
    // The combo has the last word; the stored setting serves only while the combo shows no
    // selection.
    const int load = Current(IDC_SLC_SOUND_LOAD) >= 0 ? Current(IDC_SLC_SOUND_LOAD) : m_nSoundLoad;
    // Loading at run time (1) is refused for a .wav, and the sound chosen earlier goes as well.
    // OnCommand makes the same test when the load mode changes, so it doesn't matter which of the
    // two the user sets first.
    if (load == 1 && EndsWithWav(path)) {
        m_sSoundFile.clear();
        SetDlgItemText(IDC_SLC_SOUND, m_sSoundFile);
        platform::AfxMessageBox(IDS_SLC_NO_WAV);
        return;
    }
    // This goes into the document at once, not through WriteBack, so cancelling the dialog later
    // doesn't take it back.
    m_pDoc->m_Settings.m_WorkingFolder = platform::StoredFolderOf(platform::MapPath(path).parent_path());
    m_sSoundFile = StoredPath(*m_pDoc, path);
    // The lower-cased extension picks the sound class: "Song.MP3" gives "mp3". A name without a
    // dot gives an empty extension, hence no sound object, and the file is dropped below.
    const auto dot = path.find_last_of('.');
    std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    std::unique_ptr<CSwfSound> sound;
    if (extension == "wav")
        sound = std::make_unique<CWavSound>(m_sSoundFile);
    else if (extension == "mp3")
        sound = std::make_unique<CMP3Sound>(m_sSoundFile);
    // Playing is the test here, as decoding is for a picture: a sound that can't be played isn't
    // kept.
    if (!sound || !sound->Play(*m_pDoc, 1))
        m_sSoundFile.clear();
    SetDlgItemText(IDC_SLC_SOUND, m_sSoundFile);
}

bool CSlideContentDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    // List and combo notifications carry codes of their own, so they are handled before the filter
    // that lets only BN_CLICKED through to the switch. What isn't handled here goes on to CDialog.
    const int id = platform::LOWORD(wParam), code = platform::HIWORD(wParam);
    if (id == IDC_SLC_OVERLAYS) {
        // EditOverlay and the delete button go by m_nOverlay, not by the list box, so it has to
        // follow each change of selection.
        if (code == platform::LBN_SELCHANGE)
            m_nOverlay = static_cast<int>(platform::SendMessage(Item(*this, id), platform::LB_GETCURSEL, 0, 0));
        else if (code == platform::LBN_DBLCLK)
            EditOverlay();
        return true;
    }
    if (id == IDC_SLC_TRANSITION && code == platform::CBN_SELCHANGE) {
        // Without an application, or without an entry at that index, the previous id stands.
        if (const CTransitionID* entry = m_pApp ? m_pApp->GetTransitionIdAt(Current(id)) : nullptr)
            m_sTransitionId = entry->m_Id;
        return true;
    }
    if (id == IDC_SLC_SOUND_LOAD && code == platform::CBN_SELCHANGE) {
        m_nSoundLoad = Current(id);
        if (m_nSoundLoad == 1 && EndsWithWav(m_sSoundFile)) {
            m_sSoundFile.clear();
            SetDlgItemText(IDC_SLC_SOUND, m_sSoundFile);
            platform::AfxMessageBox(IDS_SLC_NO_WAV);
        }
        return true;
    }
    if (code != platform::BN_CLICKED)
        return CDialog::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_SLC_IMAGE_BROWSE:
        ChooseImage();
        return true;
    case IDC_SLC_SOUND_BROWSE:
        ChooseSound();
        return true;
    case IDC_SLC_SOUND_REMOVE:
        m_sSoundFile.clear();
        SetDlgItemText(IDC_SLC_SOUND, m_sSoundFile);
        return true;
    case IDC_SLC_BACKGROUND:
        ChooseSwatchColour(*this, m_Choosers.colour, m_crBackground, m_Swatch);
        return true;
    case IDC_SLC_EXAMPLES: {
        const std::string page = (platform::ProgramFolder() / "Bin" / "transition_explorer.html").string();
        CIntroDlg dialog(IDD_INTRO, page, 600, 360, platform::LoadString(IDS_PLAY_CAPTION), this);
        dialog.DoModal();
        return true;
    }
    case IDC_SLC_HYPERLINK: {
        actions::CGetURLDlg dialog(m_sHyperlink, m_sTarget, this);
        if (dialog.DoModal() == ui::IDOK) {
            m_sHyperlink = dialog.m_strUrl;
            m_sTarget = dialog.m_strWindow;
        }
        return true;
    }
    case IDC_SLC_OVERLAY_ADD:
        AddOverlay();
        return true;
    case IDC_SLC_OVERLAY_EDIT:
        EditOverlay();
        return true;
    case IDC_SLC_OVERLAY_DELETE:
        // The row above becomes the selection: deleting row 2 selects row 1. Deleting row 0 gives
        // -1, and Edit and Delete then do nothing until a row is picked.
        if (m_nOverlay >= 0 && m_nOverlay < GetOverlayCount()) {
            m_Overlays.erase(m_Overlays.begin() + m_nOverlay);
            --m_nOverlay;
            FillOverlays();
        }
        return true;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CSlideContentDlg::OnOK()
{
    m_sDuration = GetDlgItemText(IDC_SLC_DURATION);
    m_sLabel = GetDlgItemText(IDC_SLC_LABEL);
    m_nOverlayDuration = std::atoi(GetDlgItemText(IDC_SLC_OVERLAY_DURATION).c_str());
    // A combo without a selection keeps the value that came from the slide, so pressing OK doesn't
    // overwrite a setting the combo was unable to show.
    const auto take = [&](int id, int& value) {
        if (const int at = Current(id); at >= 0)
            value = at;
    };
    take(IDC_SLC_IMAGE_LOAD, m_nImageLoad);
    take(IDC_SLC_SOUND_LOAD, m_nSoundLoad);
    take(IDC_SLC_CROP, m_nCropScale);
    take(IDC_SLC_TONE, m_nTone);
    take(IDC_SLC_TRANSITION_TIME, m_nTransitionTime);
    take(IDC_SLC_OVERLAY_TRANSITION, m_nOverlayTransition);
    take(IDC_SLC_OVERLAY_TIME, m_nOverlayTime);
    // A warning only: the user may still mean it.
    if (IsAS3() && !m_sSoundFile.empty() && m_nImageLoad == 0)
        platform::AfxMessageBox(kAudioWarning);
    EndDialog(ui::IDOK);
}

// Writes the values whether they changed or not, under the tags the constructor reads. The
// duration passes through atoi, so "5 s" is stored as 5 and text without a leading number as 0.
void CSlideContentDlg::WriteBack(CSlidePage& slide) const
{
    slide.SetTransitionId(m_sTransitionId);
    slide.SetCropScale(m_nCropScale);
    slide.SetField("$tt$", std::to_string(m_nTransitionTime));
    slide.SetSlideDuration(std::atoi(m_sDuration.c_str()));
    slide.SetField("$to$", std::to_string(m_nTone));
    slide.SetOverlayTransition(m_nOverlayTransition);
    slide.SetImageFile(m_sImageFile);
    slide.SetField("$lab$", m_sLabel);
    slide.SetField("$au$", m_sSoundFile);
    slide.SetBackgroundColor(m_crBackground);
    slide.SetImageEmbedLoad(m_nImageLoad);
    slide.SetField("$es$", std::to_string(m_nSoundLoad));
    slide.SetField("$ot1$", std::to_string(m_nOverlayDuration));
    slide.SetField("$ot2$", std::to_string(m_nOverlayTime));
    slide.SetField("$hyp$", m_sHyperlink);
    slide.SetField("$tar$", m_sTarget);
    // The overlays are replaced as a whole, since the dialog keeps no record of which were added,
    // edited or deleted. The slide receives clones, so the dialog's own overlays stay valid
    // afterwards.
    slide.m_Overlays.clear();
    for (int i = 0; i < GetOverlayCount(); ++i)
        slide.AddTextOverlay(GetOverlayAt(i)->Clone());
}

bool EditSlidePage(CSlidePage& slide, CShapeSlideShow& show, CZevDoc& doc, CZevApp* app, ui::CWnd* parent)
{
    if (IsHtml5Style(GetMainFrameState().m_SkillLevel)) {
        // Picture and duration travel through public members, set before DoModal and taken back
        // after OK. CSlideContentDlg below needs no such filling, because its constructor reads
        // the slide.
        CSlideContentHtml5 dialog(&show, slide, doc, app, parent);
        dialog.m_sImageFile = slide.GetImageFile();
        dialog.m_sDuration = slide.Field("$it$");
        if (dialog.DoModal() == ui::IDOK) {
            slide.SetImageFile(dialog.m_sImageFile);
            slide.SetSlideDuration(std::atoi(dialog.m_sDuration.c_str()));
        }
        return true;
    }
    // The show's own script version: a movie's version change converts its
    // components, a component read or pasted in keeps its own until then.
    CSlideContentDlg dialog(show.IsComponentAS3() ? IDD_SLIDE_CONTENT_AS3 : IDD_SLIDE_CONTENT, &show, &slide, &doc, app,
                            parent);
    if (dialog.DoModal() == ui::IDOK)
        dialog.WriteBack(slide);
    return true;
}

// ---- the slides

CSlideShowContent::CSlideShowContent(CShapeSlideShow* show, CZevDoc* doc, CZevApp* app, ui::CWnd* parent)
    : CDialog(IDD_SLIDE_SHOW_CONTENT, parent), m_pShow(show), m_pDoc(doc), m_pApp(app),
      m_pRemembered(std::make_unique<CSlidePage>())
{
}

CSlideShowContent::~CSlideShowContent() = default;

bool CSlideShowContent::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

bool CSlideShowContent::OnInitDialog()
{
    CDialog::OnInitDialog();
    AddButtonTips(*this, m_ToolTip, {{IDC_SSC_ADD, IDS_MP_ADD_TIP}, {IDC_SSC_EDIT, IDS_MP_EDIT_TIP}, {IDC_SSC_DELETE, IDS_MP_DELETE_TIP}, {IDC_SSC_UP, IDS_MP_UP_TIP}, {IDC_SSC_DOWN, IDS_MP_DOWN_TIP}});
    // Has to be set before Refill, which selects this row and enables the buttons by it.
    m_nCurrent = m_pShow->m_Slides.empty() ? -1 : 0;
    Refill();
    return true;
}

void CSlideShowContent::Refill()
{
    const platform::HWND list = Item(*this, IDC_SSC_LIST);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    for (const auto& slide : m_pShow->m_Slides) {
        std::string line;
        slide->GetListText(line);
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(line.c_str()));
    }
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_nCurrent), 0);
    EnableButtons();
}

void CSlideShowContent::EnableButtons()
{
    const int count = static_cast<int>(m_pShow->m_Slides.size());
    // With three slides, row 0 enables Down but not Up, row 2 Up but not Down, and -1 disables all
    // four buttons. Add is left alone, since it needs no selection.
    const bool current = m_nCurrent >= 0 && m_nCurrent < count;
    const auto enable = [&](int id, bool on) {
        if (ui::CWnd* button = GetDlgItem(id))
            button->EnableWindow(on);
    };
    enable(IDC_SSC_EDIT, current);
    enable(IDC_SSC_DELETE, current);
    enable(IDC_SSC_UP, current && m_nCurrent > 0);
    enable(IDC_SSC_DOWN, current && m_nCurrent < count - 1);
}

bool CSlideShowContent::EditSlide(CSlidePage& slide)
{
    return m_EditSlide ? m_EditSlide(slide) : EditSlidePage(slide, *m_pShow, *m_pDoc, m_pApp, this);
}

void CSlideShowContent::Add()
{
    auto slide = std::make_unique<CSlidePage>();
    // Label, sound and link are not among the remembered tags, so they don't carry over from the
    // slide added before.
    for (const char* tag : kRememberedTags)
        slide->SetField(tag, m_pRemembered->Field(tag));
    slide->SetOverlayTransition(m_pRemembered->GetOverlayTransition());
    if (const CHeldEffect* transition = m_pRemembered->GetHtml5Transition())
        slide->SetHtml5Transition(std::unique_ptr<CHeldEffect>(static_cast<CHeldEffect*>(transition->Clone())));
    // The copying back further down sets a transition but doesn't clear one. Without this, a slide
    // left with no transition would pass an older one on to the next slide.
    m_pRemembered->DeleteHtml5Transition();
    EditSlide(*slide);
    // Cancelled, or no picture chosen: nothing is added.
    if (slide->GetImageFile().empty())
        return;
    // The values must be taken before the slide is moved into the show, because the pointer is
    // null after that.
    for (const char* tag : kRememberedTags)
        m_pRemembered->SetField(tag, slide->Field(tag));
    m_pRemembered->SetOverlayTransition(slide->GetOverlayTransition());
    if (const CHeldEffect* transition = slide->GetHtml5Transition())
        m_pRemembered->SetHtml5Transition(std::unique_ptr<CHeldEffect>(static_cast<CHeldEffect*>(transition->Clone())));
    m_pShow->AddSlidePage(std::move(slide));
    m_nCurrent = static_cast<int>(m_pShow->m_Slides.size()) - 1;
    Refill();
    m_pDoc->SetModifiedFlag(1);
}

void CSlideShowContent::Edit()
{
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_pShow->m_Slides.size()))
        return;
    EditSlide(*m_pShow->m_Slides[static_cast<std::size_t>(m_nCurrent)]);
    Refill();
    m_pDoc->SetModifiedFlag(1);
}

bool CSlideShowContent::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam), code = platform::HIWORD(wParam);
    auto& slides = m_pShow->m_Slides;
    const int count = static_cast<int>(slides.size());
    if (id == IDC_SSC_LIST) {
        if (code == platform::LBN_SELCHANGE) {
            m_nCurrent = static_cast<int>(platform::SendMessage(Item(*this, id), platform::LB_GETCURSEL, 0, 0));
            EnableButtons();
        } else if (code == platform::LBN_DBLCLK) {
            Edit();
        }
        return true;
    }
    if (code != platform::BN_CLICKED)
        return CDialog::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_SSC_ADD:
        Add();
        return true;
    case IDC_SSC_EDIT:
        Edit();
        return true;
    case IDC_SSC_DELETE:
        if (m_nCurrent >= 0 && m_nCurrent < count) {
            slides.erase(slides.begin() + m_nCurrent);
            --m_nCurrent;
            Refill();
            m_pDoc->SetModifiedFlag(1);
        }
        return true;
    case IDC_SSC_UP:
    case IDC_SSC_DOWN: {
        // Swapping the owning pointers moves a slide without touching the slide object, and the
        // selection goes with it. At either end the neighbour falls outside the list, for instance
        // -1 for Up on row 0; the method then returns before the document is marked modified.
        const int other = id == IDC_SSC_UP ? m_nCurrent - 1 : m_nCurrent + 1;
        if (m_nCurrent < 0 || m_nCurrent >= count || other < 0 || other >= count)
            return true;
        std::swap(slides[static_cast<std::size_t>(m_nCurrent)], slides[static_cast<std::size_t>(other)]);
        m_nCurrent = other;
        Refill();
        m_pDoc->SetModifiedFlag(1);
        return true;
    }
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}
