/*
 * Runs two dialogs that edit lists kept by a movie clip, one for its actions and one for its
 * parameters. In both, a command changes the clip first, and Changed then rebuilds the list from
 * it, selects a row and calls m_OnModified, so the clip and not the list holds the truth. The item
 * buttons are run and enabled through a command table in OnCmdMsg. Parameter rows have one more
 * layer: a typed copy of each record feeds the row, and an edit made in the row comes back as a
 * command that carries the value into the copy and then the record.
 */
#include "app/dialogs/SpriteDialogs.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "effects/Parameters.h"
#include "model/action/Action.h"
#include "model/action/ActionKinds.h"
#include "model/effect/Parameter.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "objectlist/TreeContentsDlg.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "properties/PropertyItem.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"
#include "spritedialogs.h"
#include "ui/Menu.h"
#include "ui/Bitmaps.h"
#include "ui/UiHost.h"
#include "ui/dialogs/ParameterDialogs.h"

using namespace platform;

namespace {

// The popup returns this id to OnAdd instead of sending it as a command.
constexpr UINT kActionScript = 587;
// The commands the parameter rows' editors send.
constexpr UINT kArrayValue = 756, kNumberValue = 760, kTextValue = 761, kColorValue = 758, kFontValue = 759;
constexpr UINT kBooleanFirst = 764, kBooleanSecond = 765;

// A missing field and an empty one both give an empty string, so callers can't tell them apart.
std::string Field(const CParameter& parameter, const char* tag)
{
    const std::string* text = parameter.m_Record.Find(tag);
    return text ? *text : std::string();
}

// A typed parameter of the kind saved under `tag`, with its own default value.
std::unique_ptr<effects::CParameter> RowParameterOfKind(std::string_view tag)
{
    if (tag == "$apm$")
        return std::make_unique<effects::CArrayParm>();
    // Two saved tags share the boolean kind.
    if (tag == "$bpm$" || tag == "$bipm$")
        return std::make_unique<effects::CBooleanParm>();
    if (tag == "$cpm$")
        return std::make_unique<effects::CColorParm>();
    if (tag == "$fpm$")
        return std::make_unique<effects::CFontParm>();
    if (tag == "$npm$")
        return std::make_unique<effects::CNumericParm>();
    // The fallback: "$tpm$", an empty tag and an unknown one all become text.
    return std::make_unique<effects::CTextParm>();
}

// The typed parameter that shows a clip parameter's record as a row.
std::unique_ptr<effects::CParameter> RowParameterOf(const CParameter& parameter)
{
    // A null tag is replaced first, because a string_view must not be built from a null pointer.
    std::unique_ptr<effects::CParameter> row = RowParameterOfKind(parameter.Tag() ? parameter.Tag() : "");
    row->SetName(Field(parameter, "$n$"));
    row->SetDescription(Field(parameter, "$h$"));
    // A boolean is kept as 0 or 1: a saved "5" becomes 1, and empty or non-numeric text becomes 0.
    if (row->IsBoolean())
        row->SetIntValue(std::atoi(Field(parameter, "$v$").c_str()) == 0 ? 0 : 1);
    else
        row->SetValueText(Field(parameter, "$v$"));
    if (row->IsNumeric())
        row->SetRangeText(Field(parameter, "$mn$"), Field(parameter, "$mx$"));
    return row;
}

// The value a row's parameter keeps in the clip's record.
std::string RecordValueOf(const effects::CParameter& row)
{
    // The counterpart of RowParameterOf: booleans go back as "0" or "1", other kinds as their
    // text.
    return row.IsBoolean() ? std::to_string(row.GetIntValue()) : row.GetValueText();
}

// Ties an Add command to the tag its parameter is saved under and to its menu text.
struct NewKind {
    UINT command;
    const char* tag;
    const char* label;
};
// A null label keeps a kind out of the Add menu, but OnCommand and AddParameterOfKind still accept
// its command.
constexpr NewKind kNewKinds[] = {
    {CSpriteParameters::kAddArray, "$apm$", "Array"},       {CSpriteParameters::kAddBoolean, "$bpm$", "Boolean"},
    {CSpriteParameters::kAddColor, "$cpm$", "Color"},       {CSpriteParameters::kAddNumber, "$npm$", "Number"},
    {CSpriteParameters::kAddString, "$tpm$", "String"},     {CSpriteParameters::kAddFont, "$fpm$", nullptr},
};

// A padlock in one 16-pixel cell, on the button face.
HBITMAP MakeLockPicture()
{
    constexpr int kCell = 16;
    auto surface = std::make_unique<CDibSurface>();
    surface->Create(kCell, kCell);
    const ui::COLORREF face = ui::GetSysColor(ui::COLOR_BTNFACE);
    surface->FillRect(0, 0, kCell, kCell, render::RedOf(face), render::GreenOf(face), render::BlueOf(face));
    const ui::COLORREF ink = ui::RGB(0, 0, 128);
    // The body covers x 4 to 11 and y 8 to 13. The shackle's legs stand on it at x 5 and 10, and
    // its top at y 2 spans only x 6 to 9, which leaves the corners rounded.
    for (int x = 4; x <= 11; ++x)
        for (int y = 8; y <= 13; ++y)
            surface->SetPixelRGB(x, y, ink);
    for (int y = 3; y <= 7; ++y) {
        surface->SetPixelRGB(5, y, ink);
        surface->SetPixelRGB(10, y, ink);
    }
    for (int x = 6; x <= 9; ++x)
        surface->SetPixelRGB(x, 2, ink);
    // The surface is handed over to the bitmap; the dialog that asked for the picture deletes it
    // in its destructor.
    return ui::CreateBitmapFromSurface(std::move(surface));
}

}  // namespace

// ---- Movie Clip Actions

CSpriteActionsDlg::CSpriteActionsDlg(CShapeSymbol* clip, ui::CWnd* parent)
    : CDialog(IDD_SPRITE_ACTIONS, parent), m_pClip(clip)
{
}

CSpriteActionsDlg::~CSpriteActionsDlg()
{
    // The window goes before the strips, which its buttons were set up with.
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
    ui::DeleteBitmap(m_hStrip);
    ui::DeleteBitmap(m_hDisabledStrip);
}

void CSpriteActionsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    DDX_Control(dx, IDC_SPRITE_ADD, m_AddButton);
    DDX_Control(dx, IDC_SPRITE_EDIT, m_EditButton);
    DDX_Control(dx, IDC_SPRITE_DELETE, m_DeleteButton);
    DDX_Control(dx, IDC_SPRITE_UP, m_UpButton);
    DDX_Control(dx, IDC_SPRITE_DOWN, m_DownButton);
}

bool CSpriteActionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ui::SetUpItemButtons(this, {&m_AddButton, &m_EditButton, &m_DeleteButton, &m_UpButton, &m_DownButton},
                         {IDS_SPRITE_ADD_ACTION, IDS_SPRITE_EDIT_ACTION, IDS_SPRITE_DELETE_ACTION, IDS_SPRITE_ACTION_UP,
                          IDS_SPRITE_ACTION_DOWN},
                         m_ToolTip, m_hStrip, m_hDisabledStrip);
    // Set before the fill, because FillActionList applies m_nSelRow to the rebuilt list.
    if (m_pClip && m_pClip->GetActionCount() > 0)
        m_nSelRow = 0;
    FillActionList();
    return true;
}

void CSpriteActionsDlg::FillActionList()
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_SPRITE_ACTION_LIST);
    platform::SendMessage(list, LB_RESETCONTENT);
    // One row is added for each action, an empty one where the action is null, so a row number is
    // also the action's index in the clip.
    for (int i = 0; m_pClip && i < m_pClip->GetActionCount(); ++i) {
        std::string text;
        if (const CAction* action = m_pClip->GetActionAt(i))
            action->GetListText(text);
        platform::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // A row of -1 clears the selection.
    platform::SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(m_nSelRow));
    UpdateDialogControls(this, false);
}

// True only for a selected action that has parameters to edit; the other buttons don't depend on
// the action's kind.
bool CSpriteActionsDlg::CanEdit() const
{
    if (!m_pClip || m_pClip->GetActionCount() == 0 || m_nSelRow < 0 || m_nSelRow >= m_pClip->GetActionCount())
        return false;
    const CAction* action = m_pClip->GetActionAt(m_nSelRow);
    return action && action->HasParameters();
}

bool CSpriteActionsDlg::CanMoveDown() const
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_SPRITE_ACTION_LIST);
    // Counts the list's rows, which equal the clip's actions after a fill. Of three rows, row 1
    // can move down and row 2 can't.
    return m_nSelRow != -1 && m_nSelRow < static_cast<int>(platform::SendMessage(list, LB_GETCOUNT)) - 1;
}

// The common end of each successful change. The row is stored before the fill that uses it, and
// m_OnModified comes last, when the list already shows the new state.
void CSpriteActionsDlg::Changed(int select)
{
    m_nSelRow = select;
    FillActionList();
    if (m_OnModified)
        m_OnModified();
}

void CSpriteActionsDlg::OnAdd()
{
    RECT r{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_SPRITE_ADD), &r);
    ui::CMenu menu;
    menu.AppendMenu(ui::MF_ENABLED, kActionScript, "Action Script...");
    // The menu opens under the button's lower left corner. Dismissing it returns 0, which matches
    // no command, so nothing is added.
    if (ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, POINT{r.left, r.bottom}, m_hWnd) == static_cast<int>(kActionScript))
        AddNewAction(new CSpriteActionScripting);
}

// Takes ownership of `action`. The tests run in order: without a clip no dialog opens, and a
// cancelled dialog never reaches AddAction. Any failure deletes the action here; after a
// successful AddAction it is left to the clip.
void CSpriteActionsDlg::AddNewAction(CAction* action)
{
    if (!action)
        return;
    if (!m_pClip || !action->EditParameters(true) || !m_pClip->AddAction(action)) {
        delete action;
        return;
    }
    Changed(m_pClip->GetActionCount() - 1);
}

void CSpriteActionsDlg::OnEdit()
{
    if (!m_pClip || m_nSelRow < 0 || m_pClip->GetActionCount() == 0)
        return;
    // A double click comes here without passing CanEdit, so a row past the end is brought back to
    // the last action.
    CAction* action = m_pClip->GetActionAt(std::min(m_nSelRow, m_pClip->GetActionCount() - 1));
    if (action && action->EditParameters(false))
        Changed(m_nSelRow);
}

void CSpriteActionsDlg::OnDelete()
{
    if (!m_pClip || !CanDelete() || m_nSelRow >= m_pClip->GetActionCount())
        return;
    m_pClip->RemoveActionAt(m_nSelRow);
    // The row above is selected next: after deleting row 2 that is row 1, and after row 0 it is
    // -1, no selection.
    Changed(m_nSelRow - 1);
}

void CSpriteActionsDlg::OnUp()
{
    // OnCmdMsg runs a command without asking whether it is enabled, so the handler tests that
    // again, here and in OnDelete and OnDown.
    if (!m_pClip || !CanMoveUp() || m_nSelRow >= m_pClip->GetActionCount())
        return;
    m_pClip->SwapActions(m_nSelRow, m_nSelRow - 1);
    // The selection follows the moved action, so repeated clicks keep moving the same one.
    Changed(m_nSelRow - 1);
}

void CSpriteActionsDlg::OnDown()
{
    if (!m_pClip || !CanMoveDown() || m_nSelRow + 1 >= m_pClip->GetActionCount())
        return;
    m_pClip->SwapActions(m_nSelRow, m_nSelRow + 1);
    Changed(m_nSelRow + 1);
}

bool CSpriteActionsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_SPRITE_ACTION_LIST && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        // Read before OnEdit, which works on m_nSelRow. With no selection the list answers -1.
        m_nSelRow = static_cast<int>(
            platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SPRITE_ACTION_LIST), LB_GETCURSEL));
        UpdateDialogControls(this, false);
        if (code == LBN_DBLCLK)
            OnEdit();
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Serves two kinds of call for the item buttons: an update request sets the enabled state, and a
// click runs the handler. Other ids and codes go on to the base class.
bool CSpriteActionsDlg::OnCmdMsg(UINT id, int code, ui::CCmdUI* update)
{
    struct Command {
        UINT id;
        void (CSpriteActionsDlg::*run)();
        bool (CSpriteActionsDlg::*enabled)() const;
    };
    static const Command commands[] = {
        {IDC_SPRITE_ADD, &CSpriteActionsDlg::OnAdd, nullptr},
        {IDC_SPRITE_EDIT, &CSpriteActionsDlg::OnEdit, &CSpriteActionsDlg::CanEdit},
        {IDC_SPRITE_DELETE, &CSpriteActionsDlg::OnDelete, &CSpriteActionsDlg::CanDelete},
        {IDC_SPRITE_UP, &CSpriteActionsDlg::OnUp, &CSpriteActionsDlg::CanMoveUp},
        {IDC_SPRITE_DOWN, &CSpriteActionsDlg::OnDown, &CSpriteActionsDlg::CanMoveDown},
    };
    for (const Command& c : commands) {
        if (c.id != id)
            continue;
        if (code == ui::CN_UPDATE_COMMAND_UI && update) {
            // A null test means the command is enabled at all times, as for Add.
            update->Enable(!c.enabled || (this->*c.enabled)());
            return true;
        }
        if (code == ui::CN_COMMAND || code == static_cast<int>(BN_CLICKED)) {
            (this->*c.run)();
            return true;
        }
    }
    return CDialog::OnCmdMsg(id, code, update);
}

// Refreshes the buttons in idle time, so a state that changed without an explicit update still
// reaches them.
void CSpriteActionsDlg::OnKickIdle() { UpdateDialogControls(this, false); }

bool CSpriteActionsDlg::PreTranslateMessage(MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// ---- Movie Clip Parameters

std::string ParameterTextOfColor(std::uint32_t colorRef)
{
    // A COLORREF has red in its low byte, while the text holds a decimal number with red above
    // green above blue and 255 in the top byte. Pure red, 0x0000FF, gives 4278190080 + 255 *
    // 65536, so "#4294901760".
    const std::uint64_t red = colorRef & 0xFF, green = (colorRef >> 8) & 0xFF, blue = (colorRef >> 16) & 0xFF;
    return "#" + std::to_string(4278190080ull + red * 65536 + green * 256 + blue);
}

std::uint32_t ColorFromParameterText(const std::string& text)
{
    // Skips the first character and reads the rest as decimal. Text of fewer than two characters
    // gives 0, black. The top byte is dropped, so "#4294901760" comes back as 0x0000FF.
    const std::uint64_t argb = text.size() > 1 ? std::strtoull(text.c_str() + 1, nullptr, 10) : 0;
    const auto red = static_cast<std::uint32_t>((argb >> 16) & 0xFF);
    const auto green = static_cast<std::uint32_t>((argb >> 8) & 0xFF);
    const auto blue = static_cast<std::uint32_t>(argb & 0xFF);
    return red | (green << 8) | (blue << 16);
}

CSpriteParameters::CSpriteParameters(CShapeSprite* clip, ui::CWnd* parent)
    : CDialog(IDD_SPRITE_PARAMETERS, parent), m_pClip(clip)
{
}

CSpriteParameters::~CSpriteParameters()
{
    // The rows are removed while the list's window still exists, before the dialog takes its child
    // windows down with it.
    if (m_List.m_hWnd && IsWindow(m_List.m_hWnd))
        m_List.DeleteAllItems();
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
    ui::DeleteBitmap(m_hStrip);
    ui::DeleteBitmap(m_hDisabledStrip);
    ui::DeleteBitmap(m_hLockPicture);
}

void CSpriteParameters::DoDataExchange(ui::CDataExchange* dx)
{
    DDX_Control(dx, IDC_SPRITE_ADD, m_AddButton);
    DDX_Control(dx, IDC_SPRITE_EDIT, m_EditButton);
    DDX_Control(dx, IDC_SPRITE_DELETE, m_DeleteButton);
    DDX_Control(dx, IDC_SPRITE_UP, m_UpButton);
    DDX_Control(dx, IDC_SPRITE_DOWN, m_DownButton);
    DDX_Control(dx, IDC_SPRITE_LOCK, m_LockButton);
}

bool CSpriteParameters::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_List.m_pOwner = this;
    ui::SetUpItemButtons(this, {&m_AddButton, &m_EditButton, &m_DeleteButton, &m_UpButton, &m_DownButton},
                         {IDS_SPRITE_ADD_PARAMETER, IDS_SPRITE_EDIT_PARAMETER, IDS_SPRITE_DELETE_PARAMETER,
                          IDS_SPRITE_PARAMETER_UP, IDS_SPRITE_PARAMETER_DOWN},
                         m_ToolTip, m_hStrip, m_hDisabledStrip);
    m_hLockPicture = MakeLockPicture();
    m_LockButton.SetBitmapCell(m_hLockPicture, 0, 16, IDC_SPRITE_LOCK);
    m_ToolTip.AddTool(&m_LockButton, LoadString(IDS_SPRITE_LOCK_PARAMETERS));
    // The list takes the place of its frame, which keeps the list's id.
    RECT place{};
    if (ui::CWnd* frame = GetDlgItem(IDC_SPRITE_PARAMETER_LIST)) {
        // Read before the frame is destroyed. The rectangle is in screen coordinates, and the list
        // is placed in the dialog's client coordinates.
        frame->GetWindowRect(&place);
        ScreenToClient(&place);
        frame->DestroyWindow();
    }
    m_List.Create(this, place, IDC_SPRITE_PARAMETER_LIST);
    if (ui::CreateListFont(m_Font))
        m_List.SetFont(m_Font);
    FillParameterRows();
    if (m_pClip && m_pClip->GetParameterCount() > 0)
        SelectParameter(0);
    // The fill above has already updated the buttons, but with the lock not yet read, hence the
    // second update below.
    m_bLock = m_pClip ? m_pClip->GetLockParameters() : 0;
    m_LockButton.SetSelected(m_bLock != 0);
    UpdateDialogControls(this, false);
    return true;
}

void CSpriteParameters::FillParameterRows()
{
    // The rows go before the typed parameters they were created from.
    m_List.DeleteAllItems();
    m_RowParameters.clear();
    for (int i = 0; m_pClip && i < m_pClip->GetParameterCount(); ++i) {
        const CParameter* parameter = m_pClip->GetSpriteParameter(i);
        m_RowParameters.push_back(parameter ? RowParameterOf(*parameter) : std::make_unique<effects::CTextParm>());
        if (auto row = m_RowParameters.back()->CreatePropertyItem(m_hWnd))
            m_List.AddItem(row.release());
    }
    UpdateDialogControls(this, false);
}

// A row out of range, such as the -1 left after the last parameter is deleted, only clears the
// help text.
void CSpriteParameters::SelectParameter(int row)
{
    const bool shown = row >= 0 && row < m_List.GetItemCount();
    if (shown)
        m_List.SelectRow(row);
    // Selecting by code tells the list nothing: the help follows here.
    SetDlgItemText(IDC_SPRITE_DESCRIPTION, shown ? m_List.GetItem(row)->m_strHelp : std::string());
}

// Gives -1 without a list window, a clip or a row within the clip's parameters. Any other result
// therefore means m_pClip is set, and callers use it without a test of their own.
int CSpriteParameters::SelectedRow() const
{
    const int row = m_List.m_hWnd ? m_List.GetCurRow() : -1;
    return m_pClip && row >= 0 && row < m_pClip->GetParameterCount() ? row : -1;
}

bool CSpriteParameters::CanEdit() const
{
    const int row = SelectedRow();
    return !m_bLock && row != -1;
}

bool CSpriteParameters::CanMoveDown() const
{
    const int row = SelectedRow();
    // Needs a row below: with three rows, row 2 is the last and can't move down.
    return !m_bLock && row != -1 && row < m_List.GetItemCount() - 1;
}

void CSpriteParameters::EndEditing()
{
    if (m_List.m_hWnd)
        m_List.EndEdit();
}

// The fill discards the selection with the old rows, so the row is selected afterwards, and the
// buttons are updated again to match it.
void CSpriteParameters::Changed(int select)
{
    FillParameterRows();
    SelectParameter(select);
    UpdateDialogControls(this, false);
    if (m_OnModified)
        m_OnModified();
}

// Returns true when the caller should go on: on OK with something changed, or on any OK for a new
// parameter, whose name may stay empty. Cancel returns before the record is touched.
bool CSpriteParameters::EditName(CParameter& parameter, bool isNew)
{
    const std::unique_ptr<effects::CParameter> kind = RowParameterOf(parameter);
    const std::string name = Field(parameter, "$n$"), description = Field(parameter, "$h$");
    if (kind->IsNumeric()) {
        ui::CParmNumericName dialog(kind->GetKindLabel(), name, description, Field(parameter, "$mn$"),
                                    Field(parameter, "$mx$"), this);
        if (dialog.DoModal() != IDOK)
            return false;
        // Worked out before the Assign calls, because Field reads the same record they overwrite.
        const bool changed = dialog.m_Name != name || dialog.m_Description != description ||
                             dialog.m_Min != Field(parameter, "$mn$") || dialog.m_Max != Field(parameter, "$mx$");
        parameter.m_Record.Assign("$n$", dialog.m_Name);
        parameter.m_Record.Assign("$h$", dialog.m_Description);
        parameter.m_Record.Assign("$mn$", dialog.m_Min);
        parameter.m_Record.Assign("$mx$", dialog.m_Max);
        return changed || isNew;
    }
    ui::CParameterNameDlg dialog(kind->GetKindLabel(), name, description, this);
    if (dialog.DoModal() != IDOK)
        return false;
    const bool changed = dialog.m_Name != name || dialog.m_Description != description;
    parameter.m_Record.Assign("$n$", dialog.m_Name);
    parameter.m_Record.Assign("$h$", dialog.m_Description);
    return changed || isNew;
}

void CSpriteParameters::OnAdd()
{
    EndEditing();
    if (!CanAdd())
        return;
    RECT r{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_SPRITE_ADD), &r);
    ui::CMenu menu;
    for (const NewKind& kind : kNewKinds)
        if (kind.label)
            menu.AppendMenu(ui::MF_ENABLED, kind.command, kind.label);
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, POINT{r.left, r.bottom}, m_hWnd);
    // Dismissing the menu returns 0 and adds nothing.
    if (chosen > 0)
        AddParameterOfKind(static_cast<UINT>(chosen));
}

void CSpriteParameters::AddParameterOfKind(UINT command)
{
    const auto kind = std::find_if(std::begin(kNewKinds), std::end(kNewKinds),
                                   [command](const NewKind& k) { return k.command == command; });
    // An unknown command finds no kind, so the layout stays null and the function leaves below.
    const HeldLayout* layout = kind != std::end(kNewKinds) ? FindParameterLayout(kind->tag) : nullptr;
    // The lock is tested here too, because OnCommand can call this directly without going through
    // OnAdd.
    if (!m_pClip || !layout || m_bLock)
        return;
    auto parameter = std::make_unique<CParameter>(*layout);
    // A new parameter starts from its kind's value; a record read from no
    // line would hold "0" in each field.
    parameter->m_Record.Assign("$n$", "");
    parameter->m_Record.Assign("$h$", "");
    const std::unique_ptr<effects::CParameter> fresh = RowParameterOfKind(kind->tag);
    parameter->m_Record.Assign("$v$", RecordValueOf(*fresh));
    // Numeric kinds also need their range blanked, or it would start as "0" to "0".
    if (fresh->IsNumeric()) {
        parameter->m_Record.Assign("$mn$", "");
        parameter->m_Record.Assign("$mx$", "");
    }
    // On Cancel the unfinished parameter is destroyed here and the clip stays unchanged.
    if (!EditName(*parameter, true))
        return;
    // The clip takes ownership of the parameter, and the last row is selected.
    m_pClip->AddParameter(std::move(parameter));
    Changed(m_pClip->GetParameterCount() - 1);
}

void CSpriteParameters::OnEdit()
{
    EndEditing();
    const int row = SelectedRow();
    if (!CanEdit() || row == -1)
        return;
    // An OK that changed nothing returns false, so the rows aren't rebuilt and no modification is
    // reported.
    if (CParameter* parameter = m_pClip->GetSpriteParameter(row); parameter && EditName(*parameter, false))
        Changed(row);
}

void CSpriteParameters::OnDelete()
{
    EndEditing();
    const int row = SelectedRow();
    if (!CanDelete() || row == -1)
        return;
    m_pClip->RemoveParameterAt(row);
    // Deleting row 2 selects row 1. Deleting row 0 selects the new row 0 if parameters remain, and
    // otherwise nothing.
    Changed(row > 0 ? row - 1 : (m_pClip->GetParameterCount() > 0 ? 0 : -1));
}

void CSpriteParameters::OnUp()
{
    EndEditing();
    const int row = SelectedRow();
    if (!CanMoveUp() || row < 1)
        return;
    m_pClip->SwapParameters(row, row - 1);
    // The selection stays with the moved parameter, as it does in OnDown.
    Changed(row - 1);
}

void CSpriteParameters::OnDown()
{
    EndEditing();
    const int row = SelectedRow();
    if (!CanMoveDown() || row == -1)
        return;
    m_pClip->SwapParameters(row, row + 1);
    Changed(row + 1);
}

// Flips the dialog's own m_bLock and the button's look; the clip's flag is not written here. The
// update then disables or enables the buttons whose tests read the lock.
void CSpriteParameters::OnLock()
{
    EndEditing();
    m_bLock = m_bLock ? 0 : 1;
    m_LockButton.SetSelected(m_bLock != 0);
    UpdateDialogControls(this, false);
}

// Carries an edited row's value back to the clip: from the list item into the typed copy, then
// into the record's "$v$". It doesn't go through Changed, so the rows and the selection stay in
// place.
void CSpriteParameters::TakeRowValue(UINT command)
{
    const int row = SelectedRow();
    if (row == -1) {
        m_List.HideEditorsAndRedraw();
        return;
    }
    effects::CParameter& shown = *m_RowParameters[static_cast<size_t>(row)];
    CParameter* parameter = m_pClip->GetSpriteParameter(row);
    properties::CPropertyItem* item = m_List.GetItem(row);
    // The colour comes from the callback, not from the row, so the item's text has to be set as
    // well. Without a callback no branch applies and the value stays as it was.
    if (command == kColorValue && m_ChooseColor) {
        std::uint32_t colour = ColorFromParameterText(shown.GetValueText());
        if (m_ChooseColor(colour)) {
            shown.SetValueText(ParameterTextOfColor(colour));
            item->SetValueText(shown.GetValueText());
        }
    } else if (command == kBooleanFirst || command == kBooleanSecond) {
        // The row's own choice decides: index 0 is "true".
        int index = -1;
        // The index starts at -1, so an item that reports no choice leaves the value alone.
        item->GetCurSel(index);
        if (index == 0 || index == 1)
            shown.SetIntValue(index);
    } else if (command == kArrayValue || command == kNumberValue || command == kTextValue) {
        std::string text;
        item->GetValueString(text);
        shown.SetValueText(text);
    }
    // A font command changes nothing and only closes the editors below.
    if (command != kFontValue && parameter) {
        const std::string before = Field(*parameter, "$v$"), after = RecordValueOf(shown);
        // Ending an edit without a new value writes nothing and reports no modification.
        if (before != after) {
            parameter->m_Record.Assign("$v$", after);
            if (m_OnModified)
                m_OnModified();
        }
    }
    m_List.HideEditorsAndRedraw();
}

bool CSpriteParameters::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    switch (id) {
    case IDC_SPRITE_LOCK:
        // The lock button's other notifications are swallowed without effect.
        if (HIWORD(wParam) == BN_CLICKED)
            OnLock();
        return true;
    // Posted by OnOK; this is where the dialog really closes.
    case kCloseWithOk:
        EndDialog(IDOK);
        return true;
    case kArrayValue:
    case kNumberValue:
    case kTextValue:
    case kColorValue:
    case kFontValue:
    case kBooleanFirst:
    case kBooleanSecond:
        // A control's own notification carries its window handle in lParam. Only commands with 0
        // there are taken as a row's edit, and the rest go to the base class.
        if (lParam == 0) {
            TakeRowValue(id);
            return true;
        }
        break;
    default:
        // The Add kinds are also accepted as plain commands, including the one that the menu
        // leaves out.
        for (const NewKind& kind : kNewKinds)
            if (kind.command == id) {
                EndEditing();
                AddParameterOfKind(id);
                return true;
            }
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool CSpriteParameters::OnCmdMsg(UINT id, int code, ui::CCmdUI* update)
{
    struct Command {
        UINT id;
        void (CSpriteParameters::*run)();
        bool (CSpriteParameters::*enabled)() const;
    };
    static const Command commands[] = {
        {IDC_SPRITE_ADD, &CSpriteParameters::OnAdd, &CSpriteParameters::CanAdd},
        {IDC_SPRITE_EDIT, &CSpriteParameters::OnEdit, &CSpriteParameters::CanEdit},
        {IDC_SPRITE_DELETE, &CSpriteParameters::OnDelete, &CSpriteParameters::CanDelete},
        {IDC_SPRITE_UP, &CSpriteParameters::OnUp, &CSpriteParameters::CanMoveUp},
        {IDC_SPRITE_DOWN, &CSpriteParameters::OnDown, &CSpriteParameters::CanMoveDown},
    };
    for (const Command& c : commands) {
        if (c.id != id)
            continue;
        if (code == ui::CN_UPDATE_COMMAND_UI && update) {
            // Each entry has a test here, so there is no null check as in the actions dialog. A
            // click doesn't consult it, and the handlers test again.
            update->Enable((this->*c.enabled)());
            return true;
        }
        if (code == ui::CN_COMMAND || code == static_cast<int>(BN_CLICKED)) {
            (this->*c.run)();
            return true;
        }
    }
    return CDialog::OnCmdMsg(id, code, update);
}

void CSpriteParameters::OnKickIdle() { UpdateDialogControls(this, false); }

bool CSpriteParameters::PreTranslateMessage(MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

LRESULT CSpriteParameters::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Moving the dialog ends an edit that is still open in a row.
    if (message == WM_MOVE)
        EndEditing();
    return CDialog::WindowProc(message, wParam, lParam);
}

void CSpriteParameters::OnOK()
{
    // The list's commit reaches the dialog as a posted command: close after it.
    EndEditing();
    // Posted messages are handled in order, so the value committed by EndEditing is taken by
    // TakeRowValue before the dialog ends. Calling EndDialog directly here would lose that last
    // edit.
    PostMessage(WM_COMMAND, kCloseWithOk, 0);
}
