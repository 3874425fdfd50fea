/*
 * Holds the dialogs for depth order, renaming, fills, scaling, button states, copies, point
 * positions and group members, with the helpers they call. Most only carry values: DoDataExchange
 * moves members to the controls and back, and the members hold the result afterwards. The rename
 * and group dialogs act on the shapes themselves before they close. The three depth and group
 * lists share one base class and differ in their resource ids and in what ListShapes returns.
 * Combo boxes that an exchange selects from must be filled before the base OnInitDialog runs.
 */
#include "editing/dialogs/ShapeDialogs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "document/ZevDoc.h"
#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "shapedialogs.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace editing {

namespace {

using platform::LPARAM;
using platform::WPARAM;

const char* const kAngles[] = {"15",  "30",  "45",  "60",  "75",  "90",   "105",  "120",  "135",  "150",  "165",  "180",
                               "-15", "-30", "-45", "-60", "-75", "-90", "-105", "-120", "-135", "-150", "-165", "-180"};

// A record counts as selected through its own flag or through its shape's flag for all frames.
bool Selected(const ShapeByFrame& record)
{
    return record.IsSelected() || (record.GetShape() && record.GetShape()->m_SelectedInAllFrames);
}

// Shapes marked m_DepthDialogItem are kept out of the forward and backward lists.
bool Listed(const CShapeParent* shape) { return shape && !shape->m_DepthDialogItem; }

// The message decides the kind of control, so the same helper fills list boxes and combo boxes.
void AddString(platform::HWND list, unsigned message, const std::string& text)
{
    platform::SendMessage(list, message, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// The search resumes where the text was cut, so back-to-back matches are all removed. An empty
// `what` would match forever, so callers must pass some text.
void RemoveText(std::string& text, const std::string& what)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

}  // namespace

// ---- range checks

void DDX_Text(ui::CDataExchange* dx, int id, float& value)
{
    platform::HWND control = dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        char text[64];
        // %g keeps six significant digits: 1234.567 appears as 1234.57, and saving the untouched
        // field reads back the shorter number.
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        platform::SetWindowText(control, text);
        return;
    }
    std::string text = platform::GetWindowText(control);
    // std::from_chars does not skip leading blanks, so spaces and tabs are trimmed first; a text
    // of blanks only becomes empty.
    const std::size_t a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
    text = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
    float parsed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be a number: " 12.5 " is accepted, while "12px" stops before the end and
    // is refused. from_chars takes no plus sign, so "+5" is refused too. On failure `value` keeps
    // its earlier contents.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        platform::AfxMessageBox("Enter a number.", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        dx->Fail();
        return;
    }
    value = parsed;
}

void DDV_MinMaxFloat(ui::CDataExchange* dx, float value, float low, float high)
{
    // Nothing is checked while the controls are being filled, nor after an earlier failure, so one
    // bad field does not bring up a second message. A NaN fails both comparisons and is therefore
    // refused.
    if (!dx->m_bSaveAndValidate || dx->m_bFailed || (value >= low && value <= high))
        return;
    char text[96];
    std::snprintf(text, sizeof text, "Enter a number between %g and %g.", static_cast<double>(low),
                  static_cast<double>(high));
    platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    dx->Fail();
}

// ---- depth lists

std::vector<CShapeParent*> ShapesAboveSelection(const CVKeyFrame& frame, std::size_t limit)
{
    const std::vector<ShapeByFrame*> records = frame.CurrentShapes();
    // Finds the highest selected record by searching from the end. Without a selection it stays
    // -1, and the loop below then takes in the entire frame.
    int top = -1;
    for (int i = static_cast<int>(records.size()) - 1; i >= 0 && top < 0; --i)
        if (records[static_cast<std::size_t>(i)] && Selected(*records[static_cast<std::size_t>(i)]))
            top = i;
    std::vector<CShapeParent*> out;
    // Runs from the last record down to just above the selection. With five records and 1 and 2
    // selected, top is 2 and the result is 4, 3. A small limit keeps the records furthest from the
    // selection.
    for (int i = static_cast<int>(records.size()) - 1; i > top && out.size() < limit; --i)
        if (const ShapeByFrame* r = records[static_cast<std::size_t>(i)]; r && Listed(r->GetShape()))
            out.push_back(r->GetShape());
    return out;
}

std::vector<CShapeParent*> ShapesBelowSelection(const CVKeyFrame& frame, std::size_t limit)
{
    const std::vector<ShapeByFrame*> records = frame.CurrentShapes();
    // Finds the lowest selected record. Without a selection it stays -1, so the next loop starts
    // at -2 and the list is empty, unlike in ShapesAboveSelection.
    int low = -1;
    for (int i = 0; i < static_cast<int>(records.size()) && low < 0; ++i)
        if (records[static_cast<std::size_t>(i)] && Selected(*records[static_cast<std::size_t>(i)]))
            low = i;
    std::vector<CShapeParent*> out;
    // Starts next to the selection and goes down, so a limit keeps the nearest records. With 2 and
    // 3 selected the result is 1, 0.
    for (int i = low - 1; i >= 0 && out.size() < limit; --i)
        if (const ShapeByFrame* r = records[static_cast<std::size_t>(i)]; r && Listed(r->GetShape()))
            out.push_back(r->GetShape());
    return out;
}

CBringForward::CBringForward(CZevDoc* doc, int keyFrame, ui::CWnd* parent)
    : CBringForward(IDD_BRING_FORWARD, IDC_BRING_LIST, IDC_BRING_PREVIEW, doc, keyFrame, parent)
{
}

// Derived dialogs pass their own template and control ids here and reuse the list and preview
// handling unchanged.
CBringForward::CBringForward(platform::UINT templateId, int listId, int previewId, CZevDoc* doc, int keyFrame,
                             ui::CWnd* parent)
    : ui::CDialog(templateId, parent), m_ListId(listId), m_PreviewId(previewId), m_pDoc(doc), m_nKeyFrame(keyFrame)
{
}

std::vector<CShapeParent*> CBringForward::ListShapes(const CVKeyFrame& frame) const
{
    return ShapesAboveSelection(frame);
}

bool CBringForward::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    const CVKeyFrame* frame = m_pDoc ? m_pDoc->GetKeyFrame(m_nKeyFrame) : nullptr;
    // Without a document, key frame or shapes the list stays empty and GetChosen returns null.
    if (frame && frame->GetShapeCount() > 0)
        m_Shapes = ListShapes(*frame);
    platform::HWND list = platform::GetDlgItem(m_hWnd, m_ListId);
    // Line n of the list box stands for m_Shapes[n], which holds only as long as the list box does
    // not sort.
    for (const CShapeParent* shape : m_Shapes)
        AddString(list, platform::LB_ADDSTRING, shape->Name());
    m_nChosen = 0;
    platform::SendMessage(list, platform::LB_SETCURSEL, 0, 0);
    // The preview must be attached before ShowChosen, which hands it the object to draw.
    m_Preview.SubclassDlgItem(m_PreviewId, this);
    if (m_pDoc)
        m_Preview.SetColor(m_pDoc->GetBackgroundColor());
    ShowChosen();
    return true;
}

// The list keeps shapes but the preview takes a frame's record, so the record is looked up again
// in the key frame. The first record with the chosen shape wins; when there is none the preview is
// given null.
void CBringForward::ShowChosen()
{
    const CShapeParent* chosen = GetChosen();
    ShapeByFrame* object = nullptr;
    if (const CVKeyFrame* frame = m_pDoc && chosen ? m_pDoc->GetKeyFrame(m_nKeyFrame) : nullptr)
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record && record->GetShape() == chosen) {
                object = record;
                break;
            }
    m_Preview.SetObject(object);
    if (m_Preview.m_hWnd)
        m_Preview.Invalidate(false);
}

bool CBringForward::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(platform::LOWORD(wParam)) == m_ListId && platform::HIWORD(wParam) == platform::LBN_SELCHANGE) {
        // Stored without a check, because GetChosen turns an index outside the list into null.
        m_nChosen = platform::GetListSelection(platform::GetDlgItem(m_hWnd, m_ListId));
        ShowChosen();
        return true;
    }
    return ui::CDialog::OnCommand(wParam, lParam);
}

CShapeParent* CBringForward::GetChosen() const
{
    return m_nChosen >= 0 && m_nChosen < static_cast<int>(m_Shapes.size()) ? m_Shapes[static_cast<std::size_t>(m_nChosen)]
                                                                           : nullptr;
}

CSendBackward::CSendBackward(CZevDoc* doc, int keyFrame, ui::CWnd* parent)
    : CBringForward(IDD_SEND_BACKWARD, IDC_SEND_LIST, IDC_SEND_PREVIEW, doc, keyFrame, parent)
{
}

std::vector<CShapeParent*> CSendBackward::ListShapes(const CVKeyFrame& frame) const
{
    return ShapesBelowSelection(frame);
}

CAddToGroupSelect::CAddToGroupSelect(CZevDoc* doc, int keyFrame, ui::CWnd* parent)
    : CBringForward(IDD_ADD_TO_GROUP, IDC_BRING_LIST, IDC_BRING_PREVIEW, doc, keyFrame, parent)
{
}

// Collects the frame's groups, last record first. Neither the selection nor m_DepthDialogItem
// plays a part here, so a selected group is listed as well.
std::vector<CShapeParent*> CAddToGroupSelect::ListShapes(const CVKeyFrame& frame) const
{
    std::vector<CShapeParent*> out;
    const std::vector<ShapeByFrame*> records = frame.CurrentShapes();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (*it && (*it)->IsGroup() && (*it)->GetShape())
            out.push_back((*it)->GetShape());
    return out;
}

// ---- rename

bool IsAddressedByName(const CShapeParent& shape)
{
    // These kinds take the strict path in CRenameShapeDlg::OnOK, where the new name is checked and
    // the actions that use the old one are changed too.
    return shape.IsSprite() || shape.IsButton() || shape.IsSpriteImport() || shape.IsSwf() || shape.IsFlvSprite() ||
           shape.IsFlv() || shape.IsComponent() || shape.IsJQuery() || shape.IsTextField() || shape.IsDiv();
}

bool IsInstanceIdentifier(const std::string& name)
{
    if (name.empty())
        return false;
    const char first = name[0];
    // Only the first character is limited to an ASCII letter; the rest may be anything but a
    // space. "ball-1" passes, "1ball" and "my ball" do not.
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')))
        return false;
    // The double-byte space of the East Asian code pages, and in UTF-8.
    return name.find(' ') == std::string::npos && name.find("\xA1\xA1") == std::string::npos &&
           name.find("\xE3\x80\x80") == std::string::npos;
}

namespace {

// The actions of every definition, then of every key frame, of the movie.
template <class Visit>
void ForEachAction(CZevMovie& movie, Visit&& visit)
{
    // Null shapes, frames and actions are skipped, so `visit` always gets a real action.
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* shape = movie.GetShapeParent(i))
            for (int a = 0; a < shape->GetActionCount(); ++a)
                if (CAction* action = shape->GetActionAt(a))
                    visit(*action);
    for (int f = 0; f < movie.GetKeyFrameCount(); ++f)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(f))
            for (int a = 0; a < frame->GetActionCount(); ++a)
                if (CAction* action = frame->GetActionAt(a))
                    visit(*action);
}

}  // namespace

// Compares whole names, case included, and returns the number of actions changed. An empty oldName
// would match every action whose target comes back empty.
int RenameActionTargets(CZevMovie& movie, const std::string& oldName, const std::string& newName)
{
    int changed = 0;
    ForEachAction(movie, [&](CAction& action) {
        std::string target;
        action.GetTarget(target);
        if (target == oldName) {
            action.SetTarget(newName);
            ++changed;
        }
    });
    return changed;
}

int RenameTextFieldReferences(CZevMovie& movie, const std::string& oldName, const std::string& newName)
{
    int changed = 0;
    ForEachAction(movie, [&](CAction& action) {
        std::string field;
        action.GetTextObject(field);
        // The field name counts only in actions that set dynamic text; any other action is left
        // alone even if its text matches.
        if (action.IsSetDynamicText() && field == oldName) {
            action.SetTextObject(newName);
            ++changed;
        }
    });
    return changed;
}

CRenameShapeDlg::CRenameShapeDlg(CShapeParent* shape, CZevDoc* doc, ui::CWnd* parent)
    : ui::CDialog(IDD_RENAME_SHAPE, parent), m_pShape(shape), m_pDoc(doc)
{
    if (shape)
        m_Name = shape->Name().substr(0, 64);
}

bool CRenameShapeDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_RENAME_EDIT), platform::EM_LIMITTEXT, 256, 0);
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_RENAME_EDIT), m_Name);
    return true;
}

void CRenameShapeDlg::OnOK()
{
    std::string text = platform::GetWindowText(platform::GetDlgItem(m_hWnd, IDC_RENAME_EDIT)).substr(0, 256);
    // A shape addressed by name must get an unused, well-formed name. The test for a used name
    // comes first, so a name that fails both tests brings up only that message.
    if (m_pShape && IsAddressedByName(*m_pShape)) {
        if (m_pDoc && m_pDoc->IsInstanceNameUsed(text)) {
            platform::AfxMessageBox(IDS_NAME_IN_USE);
        } else if (IsInstanceIdentifier(text)) {
            // Copied before SetName, because the actions still hold the old name and are searched
            // for it afterwards.
            const std::string oldName = m_pShape->Name();
            m_pShape->SetName(text);
            m_Name = text;
            if (m_pDoc) {
                RenameActionTargets(m_pDoc->CurrentMovie(), oldName, text);
                // A text field can be named as an action's target and also as the field whose text
                // is set, so both kinds of reference are changed.
                if (m_pShape->IsTextField())
                    RenameTextFieldReferences(m_pDoc->CurrentMovie(), oldName, text);
            }
        } else {
            platform::AfxMessageBox(IDS_NAME_BAD);
        }
    } else if (m_pShape) {
        // The longer sequence has to go first: removing "\r\n" from "\r\r\n" would leave a stray
        // "\r" in the name. Other shapes get no further check, so spaces and duplicates are
        // allowed here.
        RemoveText(text, "\r\r\n");
        RemoveText(text, "\r\n");
        m_pShape->SetName(text);
        m_Name = text;
    }
    // Reached on every path, so IDOK does not prove a rename; after a refused name the shape and
    // m_Name are unchanged.
    EndDialog(platform::IDOK);
}

// ---- fills

CRotateFillDlg::CRotateFillDlg(ui::CWnd* parent) : ui::CDialog(IDD_ROTATE_FILL, parent) {}

bool CRotateFillDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_ROTATE_ANGLE);
    for (std::size_t i = 0; i < std::size(kAngles); ++i) {
        AddString(list, platform::CB_ADDSTRING, kAngles[i]);
        // m_Angle is matched as text, so a value written differently from the table, such as
        // "90.0", leaves nothing selected.
        if (m_Angle == kAngles[i])
            platform::SendMessage(list, platform::CB_SETCURSEL, i, 0);
    }
    return true;
}

void CRotateFillDlg::OnOK()
{
    const int at = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_ROTATE_ANGLE));
    // Without a selection m_Angle keeps its earlier value. The line number indexes kAngles
    // directly, so the combo box must keep the table's order.
    if (at >= 0 && at < static_cast<int>(std::size(kAngles)))
        m_Angle = kAngles[at];
    ui::CDialog::OnOK();
}

namespace {
// The dialog stores an index, not a count: index 0 is 3 sides and index 17 is 20.
constexpr int kFewestSides = 3, kMostSides = 20;
}  // namespace

// The index is clamped to 0 to 17, so a stale or negative value still selects a line.
CPolygonDlg::CPolygonDlg(int sidesIndex, ui::CWnd* parent)
    : ui::CDialog(IDD_POLYGON, parent), m_nSidesIndex(std::clamp(sidesIndex, 0, kMostSides - kFewestSides))
{
}

bool CPolygonDlg::OnInitDialog()
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_POLYGON_SIDES);
    for (int sides = kFewestSides; sides <= kMostSides; ++sides)
        AddString(list, platform::CB_ADDSTRING, std::to_string(sides).c_str());
    // The list is filled before the exchange selects the index.
    return ui::CDialog::OnInitDialog();
}

void CPolygonDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_CBIndex(dx, IDC_POLYGON_SIDES, m_nSidesIndex);
    // A combo box without a selection gives -1, which becomes the first line, so the caller never
    // sees a negative index.
    if (m_nSidesIndex < 0)
        m_nSidesIndex = 0;
}

namespace {
// As for polygons, the index counts from the smallest choice: index 0 is 5 points and index 15 is
// 20.
constexpr int kFewestPoints = 5, kMostPoints = 20;
}  // namespace

CStarDlg::CStarDlg(int pointsIndex, ui::CWnd* parent)
    : ui::CDialog(IDD_STAR, parent), m_nPointsIndex(std::clamp(pointsIndex, 0, kMostPoints - kFewestPoints))
{
}

bool CStarDlg::OnInitDialog()
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_STAR_POINTS);
    // Filled ahead of the base class call for the same reason as in CPolygonDlg.
    for (int points = kFewestPoints; points <= kMostPoints; ++points)
        AddString(list, platform::CB_ADDSTRING, std::to_string(points).c_str());
    return ui::CDialog::OnInitDialog();
}

void CStarDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_CBIndex(dx, IDC_STAR_POINTS, m_nPointsIndex);
    if (m_nPointsIndex < 0)
        m_nPointsIndex = 0;
}

CScaleFillDlg::CScaleFillDlg(ui::CWnd* parent) : ui::CDialog(IDD_SCALE_FILL, parent) {}

void CScaleFillDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_SCALE_X, m_nScaleX);
    // Each check directly follows the exchange of its own field, so a refusal concerns the field
    // just read.
    DDV_MinMaxInt(dx, m_nScaleX, 1, 5000);
    ui::DDX_Text(dx, IDC_SCALE_Y, m_nScaleY);
    DDV_MinMaxInt(dx, m_nScaleY, 1, 5000);
}

CTranslateFillDlg::CTranslateFillDlg(std::string units, ui::CWnd* parent)
    : ui::CDialog(IDD_TRANSLATE_FILL, parent), m_strUnits(std::move(units))
{
}

bool CTranslateFillDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    // Both fields show the same unit text, which is a label only: the numbers are not converted
    // here.
    for (int id : {IDC_SHIFT_X_UNITS, IDC_SHIFT_Y_UNITS})
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, id), m_strUnits);
    return true;
}

void CTranslateFillDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    // The unqualified call with a float picks this file's DDX_Text, which refuses trailing text.
    DDX_Text(dx, IDC_SHIFT_X, m_fHorizontal);
    DDV_MinMaxFloat(dx, m_fHorizontal, -2000.0f, 2000.0f);
    DDX_Text(dx, IDC_SHIFT_Y, m_fVertical);
    DDV_MinMaxFloat(dx, m_fVertical, -2000.0f, 2000.0f);
}

// ---- frames

CScaleAllDlg::CScaleAllDlg(std::string caption, ui::CWnd* parent)
    : ui::CDialog(IDD_SCALE_ALL, parent), m_Caption(std::move(caption))
{
}

bool CScaleAllDlg::OnInitDialog()
{
    platform::HWND combo = platform::GetDlgItem(m_hWnd, IDC_SCALE_PERCENT);
    // Adds 28 lines, 30 to 300 in steps of ten, before the base class runs the exchange that puts
    // m_Scale into the combo box.
    for (int p = 30; p <= 300; p += 10)
        AddString(combo, platform::CB_ADDSTRING, std::to_string(p));
    ui::CDialog::OnInitDialog();
    // An empty caption keeps the title from the dialog template.
    if (!m_Caption.empty())
        SetWindowText(m_Caption);
    return true;
}

void CScaleAllDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_SCALE_PERCENT, m_Scale);
    ui::DDX_Text(dx, IDC_TRANSLATE_X, m_nTranslateX);
    ui::DDX_Text(dx, IDC_TRANSLATE_Y, m_nTranslateY);
    DDV_MinMaxInt(dx, m_nTranslateY, -400, 400);
}

// The percentage is kept as text. atof reads the leading number, so "120%" gives 120, and text
// that does not start with a number gives 0, which callers must expect.
double CScaleAllDlg::GetScalePercent() const { return std::atof(m_Scale.c_str()); }

// ---- button states

CNoOverDownDlg::CNoOverDownDlg(bool copyOver, bool copyDown, std::string title, ui::CWnd* parent)
    : ui::CDialog(IDD_NO_OVER_DOWN, parent), m_CanCopyOver(copyOver), m_CanCopyDown(copyDown), m_Title(std::move(title))
{
    OnCommandId(IDC_STATE_HELP, [] { ui::UiHost().ShowContextHelp(IDS_NO_OVER_DOWN_HELP); });
}

bool CNoOverDownDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    SetWindowText(m_Title);
    const platform::HWND help = platform::GetDlgItem(m_hWnd, IDC_STATE_HELP);
    ui::PutGlyphOnButton(help, ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(ui::CWnd::FromHandle(help), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    // Sets the enabled states at once, so the check boxes are right before the first idle call.
    OnKickIdle();
    return true;
}

// A state that cannot be copied has its check box disabled; repeating this at idle time does no
// harm, as both flags come from the constructor.
void CNoOverDownDlg::OnKickIdle()
{
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_STATE_COPY_OVER), m_CanCopyOver);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_STATE_COPY_DOWN), m_CanCopyDown);
}

bool CNoOverDownDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tip control gets the message before the base class, which may consume it.
    m_ToolTip.RelayEvent(msg);
    return ui::CDialog::PreTranslateMessage(msg);
}

void CNoOverDownDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_Check(dx, IDC_STATE_DRAW_IT, m_bDrawIt);
    ui::DDX_Check(dx, IDC_STATE_COPY_UP, m_bCopyUp);
    ui::DDX_Check(dx, IDC_STATE_COPY_OVER, m_bCopyOver);
    ui::DDX_Check(dx, IDC_STATE_COPY_DOWN, m_bCopyDown);
}

// `button` picks both the template and the help text. The handler captures it by value because it
// runs long after the constructor's argument is gone.
CMovieClipCopy::CMovieClipCopy(bool button, std::string name, ui::CWnd* parent)
    : ui::CDialog(button ? IDD_BUTTON_COPY : IDD_MOVIE_CLIP_COPY, parent), m_Name(std::move(name))
{
    OnCommandId(IDC_COPY_HELP, [button] {
        ui::UiHost().ShowContextHelp(button ? IDS_COMPLETE_BUTTON_COPY_HELP : IDS_COMPLETE_COPY_HELP);
    });
}

bool CMovieClipCopy::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    SetDlgItemText(IDC_COPY_PROMPT, "Do you want a complete copy of movie clip " + m_Name + "?");
    const platform::HWND help = platform::GetDlgItem(m_hWnd, IDC_COPY_HELP);
    ui::PutGlyphOnButton(help, ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(ui::CWnd::FromHandle(help), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    return true;
}

bool CMovieClipCopy::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return ui::CDialog::PreTranslateMessage(msg);
}

void CMovieClipCopy::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    // One choice is spread over two controls: m_Choice 0 sets share to 1 and complete to 0, and
    // m_Choice 1 the reverse.
    int share = m_Choice == 0 ? 1 : 0;
    int complete = m_Choice == 1 ? 1 : 0;
    ui::DDX_Check(dx, IDC_COPY_SHARE, share);
    ui::DDX_Check(dx, IDC_COPY_COMPLETE, complete);
    // Only the complete box decides, so with neither or only share checked the result is 0. While
    // the controls are being filled m_Choice is left alone.
    if (dx->m_bSaveAndValidate)
        m_Choice = complete ? 1 : 0;
}

// ---- points

CSetPointPosition::CSetPointPosition(float x, float y, float newX, float newY, ui::CWnd* parent)
    : ui::CDialog(IDD_SET_POINT_POSITION, parent), m_CurrentX(x), m_CurrentY(y), m_NewX(newX), m_NewY(newY)
{
}

void CSetPointPosition::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    // The current position goes through the same exchange as the new one, so on saving its fields
    // must also hold numbers, but no range applies to them.
    DDX_Text(dx, IDC_POINT_CUR_X, m_CurrentX);
    DDX_Text(dx, IDC_POINT_CUR_Y, m_CurrentY);
    DDX_Text(dx, IDC_POINT_NEW_X, m_NewX);
    // The new coordinates may be negative, down to -500, and go up to 1200 on either axis.
    DDV_MinMaxFloat(dx, m_NewX, -500.0f, 1200.0f);
    DDX_Text(dx, IDC_POINT_NEW_Y, m_NewY);
    DDV_MinMaxFloat(dx, m_NewY, -500.0f, 1200.0f);
}

CGetPointPosition::CGetPointPosition(float x, float y, ui::CWnd* parent)
    : ui::CDialog(IDD_GET_POINT_POSITION, parent), m_X(x), m_Y(y)
{
}

// The coordinates have no range check, but text that is not a number still fails the exchange.
void CGetPointPosition::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_POINT_GET_X, m_X);
    DDX_Text(dx, IDC_POINT_GET_Y, m_Y);
}

}  // namespace editing

namespace editing {

// ---- group members

namespace {

constexpr int kGroupImage = 34;

}  // namespace

platform::LRESULT CGroupSelectTree::WindowProc(platform::UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == platform::WM_LBUTTONDOWN) {
        // Each half of lParam is a signed 16-bit coordinate. The cast to short keeps negatives:
        // 0xFFFB becomes -5 and not 65531.
        const platform::POINT point{static_cast<short>(platform::LOWORD(static_cast<std::uintptr_t>(lParam))),
                                    static_cast<short>(platform::HIWORD(static_cast<std::uintptr_t>(lParam)))};
        unsigned where = 0;
        if (platform::HTREEITEM row = platform::TreeHitTest(m_hWnd, point, &where)) {
            // Pressing on a row is the choice itself and closes the dialog, so the message is not
            // passed on to the tree. If the row's data is no ShapeByFrame the cast gives null, and
            // Choose falls back to the group.
            m_Owner.Choose(dynamic_cast<ShapeByFrame*>(GetItemData(ToRow(row))));
            return 0;
        }
    }
    return ui::CTreeCtrlEx::WindowProc(message, wParam, lParam);
}

// The group counts as chosen from the start, so m_pChosen still names it if the dialog closes
// without a pick.
CGroupSelect::CGroupSelect(ShapeByFrame* group, ui::CWnd* parent)
    : ui::CDialog(IDD_GROUP_SELECT, parent), m_pChosen(group), m_pGroup(group)
{
}

bool CGroupSelect::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    // Without a group or a tree control the dialog still opens, with no rows added.
    if (!m_Tree.SubclassDlgItem(IDC_GROUP_TREE, this) || !m_pGroup)
        return true;
    m_Tree.UseRowImages(m_RowImages);
    std::string name;
    m_pGroup->GetName(name);
    // The root row carries the group itself, so a press on it picks the whole group.
    const ::HTREEITEM root = m_Tree.InsertItem(name, kGroupImage, kGroupImage, nullptr, m_pGroup);
    // The test reads i before the decrement, so three children are visited as 2, 1, 0. The last
    // child is listed first, as records are in the depth lists.
    for (int i = m_pGroup->GetChildCount(); i-- > 0;)
        if (ShapeByFrame* member = m_pGroup->GetChildAt(i))
            member->AddToGroupTree(m_Tree, root, 1);
    m_Tree.Expand(root);
    return true;
}

void CGroupSelect::Choose(ShapeByFrame* chosen)
{
    // The selection moves only when another object is picked; picking the group leaves it alone.
    // The group is deselected first, so whatever that clears cannot undo the new selection.
    if (chosen && m_pGroup && chosen != m_pGroup) {
        m_pGroup->Deselect();
        chosen->Select();
    }
    // A null pick falls back to the group.
    m_pChosen = chosen ? chosen : m_pGroup;
    EndDialog(platform::IDOK);
}

}  // namespace editing
