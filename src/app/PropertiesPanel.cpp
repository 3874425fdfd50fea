/*
 * Builds and refreshes the rows of a property window from one snapshot of the selection. Create
 * picks a sheet by kind, opens the window and fills a list per tab; Refresh later walks those same
 * rows and writes new values into them by row id. Both take what a row shows from ValueOf, and
 * Signature flattens the same values into one string for comparing two selections. Refresh and
 * Commits use the sheet unchecked, so Create must have succeeded first. Closing is left to the
 * owner, which gets a posted command.
 */
#include "app/PropertiesPanel.h"

#include <cstdio>

#include "platform/ui/Window.h"
#include "properties/PropertyRows.h"

// The rows' helpers see the row classes; nothing else in this file needs them unqualified.
namespace panel_rows {

using namespace properties;

constexpr const char* kPanelClass = "PellwickProperties";
// These values are the tab indexes that Create's loop passes to BuildRows, so their order must
// match the order of the sheet's lists.
enum Page { kPageAll = 0, kPageLook = 1, kPageEffects = 2, kPageBehavior = 3 };

// Formats with two decimals, then cuts what adds nothing: 12.50 becomes "12.5" and 100.00 becomes
// "100".
std::string Number(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    // Stripping zeros is harmless to whole numbers because the format puts a point before them:
    // "100.00" stops at "100.", and only then does the point go.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and is cut down to "-0", which would show a
    // sign on zero.
    return text == "-0" ? "0" : text;
}

// A summary text that no record set ("-1") shows empty.
std::string Shown(const std::string& text) { return text == "-1" ? std::string() : text; }

// Values by row id, for building and refreshing alike.
struct RowValue {
    std::string text;
    // -1 means no choice. Text rows carry it too, since a row uses either the text or the choice.
    int choice = -1;
    bool enabled = false;
};

// Maps a row id to its content and enabled state without touching any row. A new row that carries
// a value needs a case here, its id in Signature's list and a line in one of the Add functions.
RowValue ValueOf(int id, const CSelectionValues& v)
{
    const CSelectionProperties& s = v.summary;
    // Two levels of availability: some rows need just a selection, while fill, border and the
    // choice rows need every selected object to be drawn. With no selection both are false, so the
    // numbers and summary are not read.
    const bool any = v.any, drawn = v.any && v.drawn;
    switch (id) {
    case CPropertiesPanel::kRowX: return {any ? Number(v.x) : "", -1, any};
    case CPropertiesPanel::kRowY: return {any ? Number(v.y) : "", -1, any};
    case CPropertiesPanel::kRowWidth: return {any ? Number(v.width) : "", -1, any};
    case CPropertiesPanel::kRowHeight: return {any ? Number(v.height) : "", -1, any};
    case CPropertiesPanel::kRowName: return {any ? Shown(s.m_sName) : "", -1, any};
    case 103: return {any ? Shown(s.m_sPosition) : "", -1, any};
    case 3: return {drawn ? Shown(s.m_sFill) : "", -1, drawn};
    case 6: return {drawn ? Shown(s.m_sBorderColor) : "", -1, drawn};
    case 2: return {"", drawn ? s.m_nFilled : -1, drawn};
    case 5: return {"", drawn ? s.m_nThickness : -1, drawn};
    case 7: return {"", drawn ? s.m_nClosed : -1, drawn};
    case 20: return {any ? Shown(s.m_sDropShadow) : "", -1, any};
    case 27: return {any ? Shown(s.m_sTransitions) : "", -1, any};
    case 38: return {any ? Shown(s.m_sSpinRotate) : "", -1, any};
    case 39: return {any ? Shown(s.m_sMotionScript) : "", -1, any};
    case 87: return {any ? Shown(s.m_sFilters8) : "", -1, any};
    case 88: return {any ? Shown(s.m_sBlendMode) : "", -1, any};
    case 102:
        return {any ? Shown(s.m_sEasing) : "", -1, any};
    case 113:
        return {any ? Shown(s.m_sMotionPath) : "", -1, any};
    case 11: return {"", drawn ? s.m_nButton : -1, drawn};
    case 15: return {"", drawn ? s.m_nSymbol : -1, drawn};
    case 25: return {"", drawn ? s.m_nMask : -1, drawn};
    case 24: return {"", drawn ? s.m_nNmFlag : -1, drawn};
    // The items row ignores the drawn flag and is live only for list boxes.
    case 68: return {v.listBoxes ? v.items : "", -1, any && v.listBoxes};
    // An id without a case yields empty text, choice -1 and a disabled row.
    default: return {};
    }
}

// The rows of one heading, new for each list that shows them.
void AddLook(CPropertyList& list, const CSelectionValues& v)
{
    list.AddItem(MakeGroupRow("Look"));
    // X and Y become editable rows, width and height static ones; the last column decides.
    const struct {
        int id;
        const char* label;
        const char* help;
        bool editable;
    } numbers[] = {
        {CPropertiesPanel::kRowX, "  X", "Left edge of the object, in pixels", true},
        {CPropertiesPanel::kRowY, "  Y", "Top edge of the object, in pixels", true},
        {CPropertiesPanel::kRowWidth, "  Width", "Width of the object, in pixels", false},
        {CPropertiesPanel::kRowHeight, "  Height", "Height of the object, in pixels", false},
    };
    for (const auto& n : numbers) {
        const RowValue value = ValueOf(n.id, v);
        if (n.editable) {
            auto* row = new CNumericPropertyItem(n.id, n.label, value.text, n.help, value.enabled,
                                                 CPropertiesPanel::kPositionCommand);
            // Typed positions are bounded to -16000 through 16000 pixels, for X and Y alike.
            row->SetMinimum(-16000.0f);
            row->SetMaximum(16000.0f);
            list.AddItem(row);
        } else {
            list.AddItem(new CStaticPropertyItem(n.id, n.label, value.text, n.help, value.enabled));
        }
    }
    list.AddItem(new CPositionPropertyItem(ValueOf(103, v).text, v.any));
    list.AddItem(new CBodyColorPropertyItem(ValueOf(3, v).text, ValueOf(3, v).enabled));
    list.AddItem(new CIsFilledPropertyItem(ValueOf(2, v).choice, ValueOf(2, v).enabled));
    list.AddItem(new CLineColorPropertyItem(ValueOf(6, v).text, ValueOf(6, v).enabled));
    list.AddItem(new CLineThicknessPropertyItem(ValueOf(5, v).choice, ValueOf(5, v).enabled));
    list.AddItem(new CIsClosedPropertyItem(ValueOf(7, v).choice, ValueOf(7, v).enabled));
    list.AddItem(new CStaticPropertyItem(CPropertiesPanel::kRowName, "  Name", ValueOf(CPropertiesPanel::kRowName, v).text,
                                         "Name of the object", v.any));
}

void AddEffects(CPropertyList& list, const CSelectionValues& v)
{
    // List boxes have no effects, so the heading is left out as well, and their Effects tab stays
    // empty.
    if (v.listBoxes)
        return;
    list.AddItem(MakeGroupRow("Effects"));
    list.AddItem(new CDropShadowPropertyItem(ValueOf(20, v).text, v.any));
    list.AddItem(new CTransitionsPropertyItem(ValueOf(27, v).text, v.any));
    list.AddItem(new CSpinRotatePropertyItem(ValueOf(38, v).text, v.any));
    list.AddItem(new CMotionScriptPropertyItem(ValueOf(39, v).text, v.any));
    list.AddItem(new CFiltersPropertyItem(ValueOf(87, v).text, v.any));
    list.AddItem(new CBlendModePropertyItem(ValueOf(88, v).text, v.any));
}

void AddBehavior(CPropertyList& list, const CSelectionValues& v)
{
    list.AddItem(MakeGroupRow("Behavior"));
    // For list boxes the items row replaces the whole group under this heading.
    if (v.listBoxes) {
        list.AddItem(new CListItemsPropertyItem(ValueOf(68, v).text, ValueOf(68, v).enabled));
        return;
    }
    list.AddItem(new CIsAButtonPropertyItem(ValueOf(11, v).choice, ValueOf(11, v).enabled));
    list.AddItem(new CIsASymbolPropertyItem(ValueOf(15, v).choice, ValueOf(15, v).enabled));
    list.AddItem(new CIsAMaskPropertyItem(ValueOf(25, v).choice, ValueOf(25, v).enabled));
    list.AddItem(new CMorphingPropertyItem(ValueOf(24, v).choice, ValueOf(24, v).enabled));
    if (v.textFields)
        list.AddItem(new CEmbedFlagsPropertyItem("", true));
    // The tween rows exist only if the flag was set when the list was built; Refresh adds and
    // removes no rows.
    if (v.tweenRows)
        list.AddItem(new CEaseInOutPropertyItem(ValueOf(102, v).text, v.any));
    if (v.tweenRows)
        list.AddItem(new CMotionPathPropertyItem(ValueOf(113, v).text, v.any));
}

}  // namespace panel_rows

using properties::CPropertiesPropSheet;
using properties::CPropertyList;
using properties::CPropertyItem;

// Joins the content of the listed rows into a string that changes when a text, a choice or an
// enabled state does.
std::string CPropertiesPanel::Signature(const CSelectionValues& values)
{
    std::string out = values.any ? "1" : "0";
    // The text field flag decides whether a row exists, and no id in the list below reflects it,
    // so it is recorded separately.
    out += values.textFields ? "t" : "";
    for (int id : std::initializer_list<int>{kRowX, kRowY, kRowWidth, kRowHeight, kRowName, 103, 3,  6,  2,  5,  7,  20,
                                             27,    38,    39,        87,         88,       11,  15, 25, 24, 68, 102, 113}) {
        const panel_rows::RowValue value = panel_rows::ValueOf(id, values);
        // Control characters keep neighboring fields apart, so texts "1" and "23" can't read like
        // "12" and "3". An enabled X of 12.5 adds the separator, 12.5, the second separator, then
        // -1+.
        out += '\x1f' + value.text + '\x1e' + std::to_string(value.choice) + (value.enabled ? "+" : "-");
    }
    return out;
}

// List boxes are tested first and so win over drawn. A selection that is neither, such as a text
// field alone, counts as Empty, though its position rows are still enabled.
PanelKind CPropertiesPanel::KindOf(const CSelectionValues& values)
{
    if (values.any && values.listBoxes)
        return PanelKind::ListBox;
    return values.any && values.drawn ? PanelKind::NonText : PanelKind::Empty;
}

std::string CPropertiesPanel::Caption(const CSelectionValues& values)
{
    // A name of "-1" is turned into empty text, so it gives the general title like no selection
    // does; a name of "7" gives "Shape 7".
    const std::string name = values.any ? panel_rows::Shown(values.summary.m_sName) : "";
    return name.empty() ? "Object Properties" : "Shape " + name;
}

bool CPropertiesPanel::Create(ui::CWnd* owner, const platform::RECT& rect, const CSelectionValues& values)
{
    // The class is registered once per process and shared by later panels, hence the test.
    if (!platform::IsWindowClassRegistered(panel_rows::kPanelClass))
        platform::RegisterWindowClass(panel_rows::kPanelClass, platform::DefWindowProc);
    m_pOwner = owner;
    // The kind is fixed here and Refresh leaves it alone, so a selection of another kind needs a
    // new panel.
    m_Kind = KindOf(values);
    if (m_Kind == PanelKind::NonText)
        m_pSheet = std::make_unique<properties::CPropSheetNonText>();
    else if (m_Kind == PanelKind::ListBox)
        m_pSheet = std::make_unique<properties::CPropSheetListBox>();
    else
        m_pSheet = std::make_unique<properties::CPropSheetEmpty>();
    if (!CreateEx(platform::WS_EX_TOOLWINDOW, panel_rows::kPanelClass, Caption(values),
                  platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU | platform::WS_THICKFRAME, rect,
                  owner, 0))
        return false;
    if (owner)
        SetFont(owner->GetFont(), false);
    platform::RECT client;
    GetClientRect(&client);
    // The sheet's window is a child sized to the client area, so the panel's own window has to
    // exist by now.
    if (!m_pSheet->Create(this, client))
        return false;
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page)
        BuildRows(*m_pSheet->ListOf(page), page, values);
    return true;
}

void CPropertiesPanel::BuildRows(CPropertyList& list, int page, const CSelectionValues& values)
{
    // The All tab passes all three tests and gets every group in this order; each other tab passes
    // one. A row therefore exists twice, on All and on its own tab, as separate objects.
    if (page == panel_rows::kPageAll || page == panel_rows::kPageLook)
        panel_rows::AddLook(list, values);
    if (page == panel_rows::kPageAll || page == panel_rows::kPageEffects)
        panel_rows::AddEffects(list, values);
    if (page == panel_rows::kPageAll || page == panel_rows::kPageBehavior)
        panel_rows::AddBehavior(list, values);
}

// Updates all tabs, hidden ones included, so that both copies of a row agree when the user
// switches.
void CPropertiesPanel::Refresh(const CSelectionValues& values)
{
    SetWindowText(Caption(values));
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page) {
        CPropertyList& list = *m_pSheet->ListOf(page);
        for (int i = 0; i < list.GetItemCount(); ++i) {
            CPropertyItem* row = list.GetItem(i);
            // Headings hold no value.
            if (row->m_bGroup)
                continue;
            const panel_rows::RowValue value = panel_rows::ValueOf(row->m_nId, values);
            // Choice rows take the index and other rows the text; the unused half of the value is
            // dropped.
            if (row->m_bChoiceEditor)
                row->SetCurSel(value.choice);
            else
                row->SetValueText(value.text);
            row->SetEnabled(value.enabled);
        }
        list.Invalidate();
    }
}

int CPropertiesPanel::Commits()
{
    int commits = 0;
    // Each tab has its own list with its own counter, so the total is summed over them.
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page)
        commits += m_pSheet->ListOf(page)->m_nCommits;
    return commits;
}

void CPropertiesPanel::OnSize(platform::UINT type, int cx, int cy)
{
    ui::CWnd::OnSize(type, cx, cy);
    // The sheet object is made before the panel's window, but its own window comes later. A size
    // message arriving in between must be passed over.
    if (m_pSheet && m_pSheet->m_hWnd)
        m_pSheet->MoveWindow(platform::RECT{0, 0, cx, cy});
}

platform::LRESULT CPropertiesPanel::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (message == platform::WM_CLOSE) {
        // Open edits are ended before the owner is told, while the rows still exist.
        if (m_pSheet)
            m_pSheet->EndEditAll();
        if (m_pOwner)
            m_pOwner->PostMessage(platform::WM_COMMAND, kCloseCommand, 0);
        // The message stops here, so the default handling doesn't destroy the window; without an
        // owner, closing only ends the edits.
        return 0;
    }
    return ui::CWnd::WindowProc(message, wParam, lParam);
}
