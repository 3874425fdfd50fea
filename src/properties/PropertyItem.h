// The rows of the property grid. A row holds a label, a value text and the
// flags that choose its in-place editor; when a change is committed it posts
// its command to the main window, whose handler applies the value. A row
// never writes to the document itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

class CObject;
namespace ui {
class CDC;
}
namespace effects {
class CParameter;
}

namespace properties {

struct RowSpec;

// `text` cut to `width` pixels with "..." at its end when it does not fit.
std::string FitWithEllipsis(const ui::CDC& dc, const std::string& text, int width);
// One line, vertically centred, shortened with an ellipsis.
void DrawShortenedLine(ui::CDC& dc, const platform::RECT& rect, const std::string& text);

// The window that rows without an owner window post their commands to.
void SetMainCommandWindow(platform::HWND window);
platform::HWND GetMainCommandWindow();

class CPropertyItem;
// Shows `message`, puts `corrected` into the row and the edit box, and
// rejects the edit.
bool RejectValue(CPropertyItem& row, std::string& editText, const std::string& message, const std::string& corrected);

class CPropertyItem {
public:
    CPropertyItem(int id, std::string label, std::string help, bool enabled, bool group);
    CPropertyItem(int id, std::string label, std::string value, std::string help, bool enabled, bool group);
    virtual ~CPropertyItem() = default;
    CPropertyItem(const CPropertyItem&) = delete;
    CPropertyItem& operator=(const CPropertyItem&) = delete;

    virtual int GetChoiceCount() const { return 0; }
    // Checks m_strValue after an edit; a rejected text is replaced (in the
    // row and in `editText`) by its correction, after a message.
    virtual bool Validate(std::string& editText) { (void)editText; return true; }
    virtual int GetSpreadMode() const { return 0; }
    virtual bool HasSpread() const { return false; }
    virtual int GetValue() const { return 0; }
    virtual void Activate() {}
    virtual void ActivateSpread() {}
    virtual void DrawValue(ui::CDC& dc, const platform::RECT& rect) const;
    virtual void DrawSpread(ui::CDC& dc, const platform::RECT& rect) const { (void)dc, (void)rect; }
    virtual void SetCurSel(int index) { (void)index; }
    virtual void SetValueText(const std::string& text) { m_strValue = text; }
    virtual void GetCurSel(int& index) const { index = -1; }
    virtual void GetDisplayText(std::string& out) const { out = m_strValue; }
    virtual void GetValueString(std::string& out) const { out = m_strValue; }
    virtual void SetSpreadText(const std::string& text) { (void)text; }
    virtual void GetSpreadText(std::string& out) const { (void)out; }
    virtual void AddChoice(const std::string& text, int value) { (void)text, (void)value; }
    virtual void AddChoice(const std::string& text) { AddChoice(text, 0); }
    virtual void GetChoiceText(int index, std::string& out) const { (void)index, (void)out; }
    virtual void ClearChoices() {}
    virtual void SetMinimum(float value) { (void)value; }
    virtual void SetMinimum(int value) { (void)value; }
    virtual void SetMaximum(float value) { (void)value; }
    virtual void SetMaximum(int value) { (void)value; }
    // A new copy of the parameter behind a parameter row, owned by the caller.
    virtual effects::CParameter* CloneObject() const { return nullptr; }
    virtual CObject* GetOwnerObject() const { return m_pObject; }

    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    // Tells the owner window that a row changed (command 837); nothing without one.
    void NotifyOwner() const;

    // Which in-place editor the list opens.
    enum class Editor { None, Choice, Text, Browse };
    Editor GetEditor() const;

    CObject* m_pObject = nullptr;
    platform::HWND m_pOwnerWnd = nullptr;
    bool m_bEnabled = true;
    bool m_bGroup = false;
    bool m_bReadOnly = false;
    bool m_bChoiceEditor = false;
    bool m_bTextEditor = false;
    int m_nId = 0;
    std::string m_strLabel;
    std::string m_strValue;
    std::string m_strHelp;
    std::string m_strKey;

protected:
    // Posts WM_COMMAND `command` to the owner window, else the main window.
    void PostCommand(unsigned command) const;
};

class CStaticPropertyItem : public CPropertyItem {
public:
    CStaticPropertyItem(int id, std::string label, std::string value, std::string help, bool enabled);
    void DrawValue(ui::CDC& dc, const platform::RECT& rect) const override;
};

class CGroupPropertyItem : public CPropertyItem {
public:
    CGroupPropertyItem(int id, std::string label, std::string help, bool enabled);
};

struct CCboValue {
    int value = 0;
    std::string text;
};

// A row edited with a drop-down list; its value is the current index. The
// command of each index is given by the building code (the row classes of
// the kinds differ only in it).
class CCboPropertyItem : public CPropertyItem {
public:
    CCboPropertyItem(int id, std::string label, int current, std::string help, bool enabled,
                     std::vector<unsigned> commands = {});
    int GetChoiceCount() const override { return static_cast<int>(m_Choices.size()); }
    int GetValue() const override;
    void Activate() override;
    // Over the whole value column, cut at its edge without dots.
    void DrawValue(ui::CDC& dc, const platform::RECT& rect) const override;
    void SetCurSel(int index) override { m_nCurrent = index; }
    void SetValueText(const std::string&) override {}
    void GetCurSel(int& index) const override { index = m_nCurrent; }
    void GetDisplayText(std::string& out) const override;
    void GetValueString(std::string& out) const override { out = std::to_string(m_nCurrent); }
    void AddChoice(const std::string& text, int value) override { m_Choices.push_back({value, text}); }
    void AddChoice(const std::string& text) override { AddChoice(text, 0); }
    void GetChoiceText(int index, std::string& out) const override;
    void ClearChoices() override { m_Choices.clear(); }

private:
    int m_nCurrent;
    std::vector<CCboValue> m_Choices;
    std::vector<unsigned> m_Commands;  // by index; an index past its end posts nothing
};

// A colour shown as a swatch: "#" and the decimal digits of the opacity
// (bits 24-31) and the colour (red 16-23, green 8-15, blue 0-7); any other
// text is shown as it stands. Edited through the browse button.
class CColorPropertyItem : public CPropertyItem {
public:
    CColorPropertyItem(int id, std::string label, std::string value, std::string help, bool enabled,
                       unsigned command = 0);
    // A named colour row; `label` replaces the table's where a kind words it otherwise.
    CColorPropertyItem(const RowSpec& spec, std::string value, bool enabled, const char* label);
    void Activate() override;
    void DrawValue(ui::CDC& dc, const platform::RECT& rect) const override;
    // The swatch colour (already lightened by its transparency), or false
    // when the row shows a text (or "white"/"black") instead.
    bool SwatchColour(platform::COLORREF& colour) const;
    // "white", "black", the plain text, or "" for a swatch.
    std::string ShownText() const;

private:
    unsigned m_nCommand;
};

// A row edited in the edit box, posting `command` when committed.
class CTextPropertyItem : public CPropertyItem {
public:
    CTextPropertyItem(int id, std::string label, std::string value, std::string help, bool enabled, unsigned command);
    CTextPropertyItem(const RowSpec& spec, std::string value, bool enabled);
    void Activate() override;

private:
    unsigned m_nCommand;
    bool m_bEnabledOnly = false;
};

// A whole-number row with limits (defaults 0 to 1000).
class CIntegerPropertyItem : public CTextPropertyItem {
public:
    using CTextPropertyItem::CTextPropertyItem;
    CIntegerPropertyItem(const RowSpec& spec, std::string value, bool enabled);
    bool Validate(std::string& editText) override;
    void SetMinimum(int value) override { m_nMin = value; }
    void SetMaximum(int value) override { m_nMax = value; }

private:
    int m_nMin = 0;
    int m_nMax = 1000;
};

// A fractional row with limits (defaults 0 to 1000).
class CNumericPropertyItem : public CTextPropertyItem {
public:
    using CTextPropertyItem::CTextPropertyItem;
    CNumericPropertyItem(const RowSpec& spec, std::string value, bool enabled);
    bool Validate(std::string& editText) override;
    void SetMinimum(float value) override { m_fMin = value; }
    void SetMaximum(float value) override { m_fMax = value; }

private:
    float m_fMin = 0.0f;
    float m_fMax = 1000.0f;
};

}  // namespace properties
