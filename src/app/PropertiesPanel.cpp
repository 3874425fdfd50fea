#include "app/PropertiesPanel.h"

#include <cstdio>

#include "platform/ui/Window.h"

using namespace properties;

namespace {

constexpr const char* kPanelClass = "PellwickProperties";
constexpr int kGroupLook = 1;
constexpr int kRowFilled = 2;
constexpr int kRowFill = 3;
constexpr int kRowLine = 6;
constexpr unsigned kFillCommand = 113;
constexpr unsigned kLineCommand = 114;
constexpr unsigned kFilledCommand = 32862;

std::string Number(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace

std::string CPropertiesPanel::Caption(const CSelectionValues& values)
{
    return values.name.empty() ? "Object Properties" : "Shape " + values.name;
}

bool CPropertiesPanel::Create(ui::CWnd* owner, const platform::RECT& rect, const CSelectionValues& values)
{
    if (!platform::IsWindowClassRegistered(kPanelClass))
        platform::RegisterWindowClass(kPanelClass, platform::DefWindowProc);
    m_pOwner = owner;
    if (!CreateEx(platform::WS_EX_TOOLWINDOW, kPanelClass, Caption(values),
                  platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU | platform::WS_THICKFRAME, rect,
                  owner, 0))
        return false;
    if (owner)
        SetFont(owner->GetFont(), false);
    platform::RECT client;
    GetClientRect(&client);
    if (!m_List.Create(this, client, 1218))
        return false;
    BuildRows(values);
    return true;
}

void CPropertiesPanel::BuildRows(const CSelectionValues& values)
{
    const bool any = values.any;
    m_List.AddItem(new CGroupPropertyItem(kGroupLook, "Look", "", true));
    const struct {
        int id;
        const char* label;
        const char* help;
        float value;
        bool editable;
    } numbers[] = {
        {kRowX, "  X", "Left edge of the object, in pixels", values.x, true},
        {kRowY, "  Y", "Top edge of the object, in pixels", values.y, true},
        {kRowWidth, "  Width", "Width of the object, in pixels", values.width, false},
        {kRowHeight, "  Height", "Height of the object, in pixels", values.height, false},
    };
    for (const auto& n : numbers) {
        const std::string shown = any ? Number(n.value) : "";
        if (n.editable) {
            auto* row = new CNumericPropertyItem(n.id, n.label, shown, n.help, any, kPositionCommand);
            row->SetMinimum(-16000.0f);
            row->SetMaximum(16000.0f);
            m_List.AddItem(row);
        } else {
            m_List.AddItem(new CStaticPropertyItem(n.id, n.label, shown, n.help, any));
        }
    }
    m_List.AddItem(new CColorPropertyItem(kRowFill, "  Color/fill", values.fill, "Color of the shape", any, kFillCommand));
    m_List.AddItem(new CColorPropertyItem(kRowLine, "  Line color", values.line, "Line color", any, kLineCommand));
    auto* filled = new CCboPropertyItem(kRowFilled, "  Is filled", values.filled, "Filled or just the outline", any,
                                        {kFilledCommand, kFilledCommand});
    for (const char* choice : {"no", "yes", ""})
        filled->AddChoice(choice);
    m_List.AddItem(filled);
    m_List.AddItem(new CStaticPropertyItem(kRowName, "  Name", values.name, "Name of the object", any));
}

void CPropertiesPanel::Refresh(const CSelectionValues& values)
{
    SetWindowText(Caption(values));
    const bool any = values.any;
    const std::pair<int, float> numbers[] = {
        {kRowX, values.x}, {kRowY, values.y}, {kRowWidth, values.width}, {kRowHeight, values.height}};
    for (const auto& [id, value] : numbers)
        if (CPropertyItem* row = m_List.FindItemById(id)) {
            row->SetValueText(any ? Number(value) : "");
            row->SetEnabled(any);
        }
    const std::pair<int, std::string> texts[] = {{kRowFill, values.fill}, {kRowLine, values.line}, {kRowName, values.name}};
    for (const auto& [id, text] : texts)
        if (CPropertyItem* row = m_List.FindItemById(id)) {
            row->SetValueText(text);
            row->SetEnabled(any);
        }
    if (CPropertyItem* row = m_List.FindItemById(kRowFilled)) {
        row->SetCurSel(values.filled);
        row->SetEnabled(any);
    }
    m_List.Invalidate();
}

void CPropertiesPanel::OnSize(platform::UINT type, int cx, int cy)
{
    ui::CWnd::OnSize(type, cx, cy);
    if (m_List.m_hWnd) {
        m_List.HideEditors();
        m_List.MoveWindow(platform::RECT{0, 0, cx, cy});
    }
}

platform::LRESULT CPropertiesPanel::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (message == platform::WM_CLOSE) {
        m_List.EndEdit();
        if (m_pOwner)
            m_pOwner->PostMessage(platform::WM_COMMAND, kCloseCommand, 0);
        return 0;
    }
    return ui::CWnd::WindowProc(message, wParam, lParam);
}
