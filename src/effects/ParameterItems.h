// The rows a typed parameter shows itself as in a parameter list. A row
// points at its parameter (it never owns it) and keeps the value the user
// edits; a committed row posts its command to the window that owns the list,
// whose handler reads the row back. Without an owner window a row posts
// nothing.
#pragma once

#include <string>

#include "properties/PropertyItem.h"

namespace effects {

class CParameter;

// True when every "#percent|..." entry of a spread text up to the first
// other percentage reads 100.
bool SpreadCoversAllFrames(const std::string& spread);

// The parts every parameter row shares, on top of the property row kind it
// is drawn and edited as.
template <class Base>
class TParameterItem : public Base {
public:
    template <class... Args>
    TParameterItem(platform::HWND owner, CParameter* parameter, Args&&... args);
    // A copy of the parameter, owned by the caller.
    CParameter* CloneObject() const override;
    void Activate() override { Post(m_nCommand); }

protected:
    CParameter* Parameter() const;
    void Post(unsigned command) const;
    unsigned m_nCommand = 0;
};

using CPlainParmItemBase = TParameterItem<properties::CPropertyItem>;
using CChoiceParmItemBase = TParameterItem<properties::CCboPropertyItem>;

class CArrayParmItem : public CPlainParmItemBase {
public:
    CArrayParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,
                   std::string help, bool enabled);
};

class CFontParmItem : public CPlainParmItemBase {
public:
    CFontParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,
                  std::string help, bool enabled);
};

class CTextParmItem : public CPlainParmItemBase {
public:
    CTextParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,
                  std::string help, bool enabled);
};

// A fractional value within the parameter's limits.
class CNumericParmItem : public CPlainParmItemBase {
public:
    CNumericParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,
                     std::string help, bool enabled);
    bool Validate(std::string& editText) override;
};

// A whole number within the parameter's limits; its index is the number.
class CIntegerParmItem : public CPlainParmItemBase {
public:
    CIntegerParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,
                     std::string help, bool enabled);
    bool Validate(std::string& editText) override;
    void GetCurSel(int& index) const override;
};

// A whole number that may change over the frames; the third column sums up
// its schedule and its button opens the schedule editor.
class CSpreadIntegerParmItem : public CIntegerParmItem {
public:
    CSpreadIntegerParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, int spreadMode,
                           std::string value, std::string spread, std::string help, bool enabled);
    int GetSpreadMode() const override { return m_nSpreadMode; }
    bool HasSpread() const override { return true; }
    void ActivateSpread() override { Post(999); }
    void DrawSpread(ui::CDC& dc, const platform::RECT& rect) const override;
    void SetSpreadText(const std::string& text) override { m_strSpread = text; }
    void GetSpreadText(std::string& out) const override { out = m_strSpread; }

private:
    int m_nSpreadMode;
    std::string m_strSpread;
};

// "#RGB" or "#RRGGBB", shown as a swatch.
class CHexColorParmItem : public CPlainParmItemBase {
public:
    CHexColorParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,
                      std::string help, bool enabled);
    bool Validate(std::string& editText) override;
    void DrawValue(ui::CDC& dc, const platform::RECT& rect) const override;
};

class CGradientParmItem : public CPlainParmItemBase {
public:
    CGradientParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,
                      std::string help, bool enabled);
    void DrawValue(ui::CDC& dc, const platform::RECT& rect) const override;
};

class CZevFileParmItem : public CPlainParmItemBase {
public:
    CZevFileParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,
                     std::string help, bool enabled);
    void DrawValue(ui::CDC& dc, const platform::RECT& rect) const override;
};

class CColorParmItem : public TParameterItem<properties::CColorPropertyItem> {
public:
    CColorParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,
                   std::string help, bool enabled);
};

// "true" (index 0) or "false".
class CBooleanParmItem : public CChoiceParmItemBase {
public:
    CBooleanParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, int current,
                     std::string help, bool enabled);
    void Activate() override;
    void GetValueString(std::string& out) const override;
};

// As the boolean row, its value string "1" or "0".
class CBooleanIntParmItem : public CBooleanParmItem {
public:
    using CBooleanParmItem::CBooleanParmItem;
    void GetValueString(std::string& out) const override;
};

// One of the parameter's own choices.
class CCboParmItem : public CChoiceParmItemBase {
public:
    CCboParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, int current,
                 std::string help, bool enabled);
    void Activate() override;
};

}  // namespace effects
