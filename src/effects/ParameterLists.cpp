/*
 * Fills the effect dialogs' parameter lists with rows, finds rows by key and reads their values
 * back. ShowParameters asks each parameter of an effect for its row; the keyed getters then walk
 * the rows and match them through HasKey. The filter list adds a third column whose left edge,
 * m_nSpreadLeft, is set along with the default label width and then shared by the value column,
 * the drawing and the "..." button. Lists that know their dialog pass RebuildRows on to it, and
 * the script library list commits a typed value before the next edit starts.
 */
#include "effects/ParameterLists.h"

#include "effects/MotionScriptEffect.h"
#include "ui/Dc.h"

using properties::CPropertyItem;

namespace {

// A share of the list's width, truncated.
int Portion(int width, double share) { return static_cast<int>(width * share); }

// Does nothing for a list that no dialog was attached to.
void Rebuild(CParameterListOwner* owner)
{
    if (owner)
        owner->BuildParameterRows();
}

}  // namespace

// Keys are compared as decimal text, so key 7 matches "7" but not "07". A row without an object
// matches no key.
bool CBaseParameterList::HasKey(const CPropertyItem& row, int key)
{
    return row.m_pObject && row.m_strKey == std::to_string(key);
}

CPropertyItem* CBaseParameterList::FindItemByKey(int key) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (HasKey(*GetItem(i), key))
            return GetItem(i);
    return nullptr;
}

void CParameterList::OnRowSelected(CPropertyItem* row)
{
    // The help text is dropped when the owner has no window yet or lacks the description control.
    if (row && m_pOwner && m_pOwner->m_hWnd)
        if (ui::CWnd* box = m_pOwner->GetDlgItem(kDescriptionId))
            box->SetWindowText(row->m_strHelp);
}

// Integer division drops the half, so widths 302 and 303 both give 108.
void CParameterList::GetDefaultLabelWidth(int width, int* out) const { *out = (width - 102) / 2 + 8; }

void CMotionScriptParmList::ShowParameters(const CMotionScriptEffect& effect, platform::HWND owner)
{
    DeleteAllItems();
    // A parameter kind without a row returns null and is skipped, so a row's index can be lower
    // than its parameter's. release() gives the pointer up, so the row outlives this loop.
    for (int i = 0; i < effect.GetParameterCount(); ++i)
        if (auto row = effect.GetParameterAt(i)->CreatePropertyItem(owner))
            AddItem(row.release());
}

// The loop runs on after a match, and a key without a row gives 0.
int CMotionScriptParmList::GetItemValue(int key) const
{
    int value = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        if (HasKey(*GetItem(i), key))
            value = GetItem(i)->GetValue();
    return value;
}

void CMotionScriptParmList::GetDisplayTextByKey(int key, std::string& out) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (HasKey(*GetItem(i), key))
            GetItem(i)->GetDisplayText(out);
}

void CMotionScriptParmList::GetCurSelByKey(int key, int& out) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (HasKey(*GetItem(i), key))
            GetItem(i)->GetCurSel(out);
}

void CMotionScriptParmList::GetValueStringByKey(int key, std::string& out) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (HasKey(*GetItem(i), key))
            GetItem(i)->GetValueString(out);
}

void CMotionScriptParmList::GetDefaultLabelWidth(int width, int* out) const { *out = Portion(width, 0.65); }

// ---- The filter list and its third column ----

void CFilterEffectParmList::GetSpreadTextByKey(int key, std::string& out) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (HasKey(*GetItem(i), key))
            GetItem(i)->GetSpreadText(out);
}

void CFilterEffectParmList::GetDefaultLabelWidth(int width, int* out) const
{
    *out = Portion(width, 0.35);
    // Taken once and then kept, so a later width does not move the column. A first width of 310
    // gives a label width of 108 and a column start of 201.
    if (m_nSpreadLeft == 0)
        m_nSpreadLeft = Portion(width, 0.65);
}

void CFilterEffectParmList::GetValueRect(platform::RECT& rect) const
{
    // LabelWidth() has to run before m_nSpreadLeft is read, as it may be what sets it.
    rect.left = LabelWidth() + 3;
    rect.right = m_nSpreadLeft;
    rect.bottom -= 1;
}

void CFilterEffectParmList::GetSpreadRect(platform::RECT& rect) const
{
    LabelWidth();  // sets where the column starts when nothing has yet
    // The right edge stays as the caller passed it, so rect must come in as the row's own
    // rectangle.
    rect.left = m_nSpreadLeft;
    rect.bottom -= 1;
}

void CFilterEffectParmList::RebuildRows() { Rebuild(m_pOwnerDialog); }

void CFilterEffectParmList::DrawRow(ui::CDC& dc, int row, const platform::RECT& rect)
{
    // The base draws the whole row first; the third column is then painted over its right part.
    CMotionScriptParmList::DrawRow(dc, row, rect);
    const CPropertyItem* item = GetItem(row);
    platform::RECT spread = rect;
    GetSpreadRect(spread);
    const ui::COLORREF before = dc.GetTextColor();
    if (!item->IsEnabled())
        dc.SetTextColor(ui::RGB(170, 170, 170));
    dc.FillRect(spread, item->HasSpread() ? ui::RGB(255, 255, 255) : ui::RGB(247, 242, 242));
    item->DrawSpread(dc, spread);
    dc.SetTextColor(before);
}

void CFilterEffectParmList::BeginEdit()
{
    CMotionScriptParmList::BeginEdit();
    // The row is read after the base call and checked again, since there may be no current row. A
    // row without a schedule gets no button.
    const int row = GetCurRow();
    if (row < 0 || row >= GetItemCount() || !GetItem(row)->HasSpread())
        return;
    platform::RECT area = RowRect(row);
    GetSpreadRect(area);
    // GetSpreadRect took one off the bottom; moving the top up as well keeps the row's height.
    area.top -= 1;
    // A shown scroll bar covers the rows' right end.
    area.right = std::min(static_cast<int>(area.right), RowsRight());
    // The button is created on first use and then reused. If creation fails, the flag stays false
    // and the next edit tries again.
    if (!m_bSpreadCreated) {
        m_bSpreadCreated = m_SpreadButton.CreateEx(0, "Button", "...",
                                                   platform::WS_CHILD | platform::WS_VISIBLE | platform::BS_PUSHBUTTON,
                                                   area, this, kSpreadButtonId);
        if (!m_bSpreadCreated)
            return;
        if (const platform::HFONT font = GetFont())
            m_SpreadButton.SetFont(font, false);
    }
    // A column wider than 25 gets a button 16 wide at its right end: 201 to 310 becomes 294 to
    // 310. A narrower one is filled by the button.
    if (area.right - area.left > 25)
        area.left = area.right - 16;
    m_SpreadButton.MoveWindow(area);
    m_SpreadButton.ShowWindow(platform::SW_SHOW);
    m_SpreadButton.SetFocus();
}

void CFilterEffectParmList::EndEdit()
{
    CMotionScriptParmList::EndEdit();
    if (m_bSpreadCreated)
        m_SpreadButton.ShowWindow(platform::SW_HIDE);
}

bool CFilterEffectParmList::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::LOWORD(wParam) != kSpreadButtonId || platform::HIWORD(wParam) != platform::BN_CLICKED)
        return CMotionScriptParmList::OnCommand(wParam, lParam);
    const int row = GetCurRow();
    if (row >= 0 && row < GetItemCount() && GetItem(row)->IsEnabled()) {
        m_SpreadButton.ShowWindow(platform::SW_HIDE);
        // The row is recorded before ActivateSpread posts its command, so the list already names
        // it when the owner handles that. The row is not touched afterwards.
        m_nLastId = GetItem(row)->m_nId;
        m_nLastRow = row;
        GetItem(row)->ActivateSpread();
    }
    // The click counts as handled even when the row is disabled or there is none.
    return true;
}

// ---- The other dialogs' lists ----

void CFilterEffectParmListV10::RebuildRows() { Rebuild(m_pOwnerDialog); }
void CFilterEffectParmListV10::GetDefaultLabelWidth(int width, int* out) const { *out = Portion(width, 0.35); }
void CCSSEffectBaseParmList::GetDefaultLabelWidth(int width, int* out) const { *out = Portion(width, 0.45); }
void CCSSEffectParmList::RebuildRows() { Rebuild(m_pOwnerDialog); }
void CTextillateParmListBase::RebuildRows() { Rebuild(m_pOwnerDialog); }
void CTextillateParmListBase::GetDefaultLabelWidth(int width, int* out) const { *out = Portion(width, 0.55); }

void CScriptLibraryParmList::BeginEdit()
{
    const bool pending = m_TextEditor.m_hWnd && m_bEditActive && m_nPrevRow >= 0 && m_nPrevRow < GetItemCount() &&
                         GetItem(m_nPrevRow)->m_bTextEditor;
    if (pending) {
        CPropertyItem* row = GetItem(m_nPrevRow);
        // Cleared before the commit, so the steps below and the base call no longer see an open
        // edit.
        m_bEditActive = false;
        std::string text = m_TextEditor.GetWindowText();
        row->SetValueText(text);
        // Validate takes the text by reference and may change it; m_strLastText below keeps what
        // it leaves.
        row->Validate(text);
        m_nLastRow = m_nPrevRow;
        m_nLastId = row->m_nId;
        m_strLastText = text;
        m_TextEditor.ShowWindow(platform::SW_HIDE);
        // The owner is told last, when the row, the last-edit fields and the hidden editor already
        // agree.
        row->NotifyOwner();
    }
    CMotionScriptParmList::BeginEdit();
}
