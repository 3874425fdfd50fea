// Typed effect parameters: one named, described value of a fixed kind that
// the parameter grid shows as one row. Library effects build them from
// their definitions; the values travel as text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Object.h"
#include "platform/ui/WinTypes.h"

namespace properties {
// Only the name is needed for the return types below; code that destroys a returned row must have
// the full class in view.
class CPropertyItem;
}

namespace effects {

class CCboItem : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CCboItem)
    explicit CCboItem(std::string text, int value = 0) : m_nValue(value), m_Text(std::move(text)) {}
    // The number travels with the text. CCboParm stores 0 here for an item that was added by text
    // alone.
    int m_nValue;
    std::string m_Text;
};

// The base stands for a kind that has nothing: the kind queries say false, the getters give empty
// text, 0 or null, and the value setters drop their argument. Code can therefore walk a mixed list
// through CParameter, and a kind overrides just what it supports. A call that does not suit the
// kind, such as SetRange on a text row, passes silently.
class CParameter : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CParameter)
    CParameter() = default;
    explicit CParameter(int labelId) : m_nLabelId(labelId) {}

    void SetName(const std::string& name) { m_Name = name; }
    void SetDescription(const std::string& description) { m_Description = description; }
    const std::string& GetDescription() const { return m_Description; }

    // Starts from true, unlike the kind queries below, which start from false.
    virtual bool IsValidParameter() const { return true; }
    virtual bool IsArray() const { return false; }
    virtual bool IsNumeric() const { return false; }
    virtual bool IsBoolean() const { return false; }
    virtual bool IsText() const { return false; }
    virtual bool IsColor() const { return false; }
    virtual bool IsFont() const { return false; }
    virtual bool IsReservedKind() const { return false; }
    virtual bool IsChoice() const { return false; }
    virtual bool IsGradient() const { return false; }
    virtual bool IsZevFileParameter() const { return false; }

    // The name and description in a dialog captioned with the kind; 1 when
    // OK changed a text or `isNew` is set, 0 otherwise.
    virtual int Edit(int isNew);

    virtual int RemoveItem(const CCboItem* /*item*/) { return 0; }
    virtual int RemoveItemAt(int /*index*/) { return 1; }
    virtual int GetItemCount() const { return 0; }

    // A kind must override this with its own type. The version inherited from a parent kind would
    // build that parent, and the copy would lose its own row and fields. The base has nothing to
    // build and gives null.
    virtual std::unique_ptr<CParameter> Clone() const { return nullptr; }
    // The row a parameter list shows the parameter as, posting its commands
    // to `owner`; null for a kind without a row.
    virtual std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner);
    // Copies the label id, name and description.
    virtual void CopyTo(CParameter& target) const;

    // An empty name has a meaning: CPreloaderEffect::NameRows fills it from the label id and
    // leaves a name that is already set alone.
    virtual std::string GetName() const { return m_Name; }
    // The name with backslashes doubled and double quotes escaped.
    virtual std::string GetNameForScript() const;
    virtual std::string GetValueForScript() const { return {}; }
    virtual std::string GetKindLabel() const { return {}; }

    virtual std::string GetMinText() const { return {}; }
    virtual std::string GetMaxText() const { return {}; }
    virtual void SetMaxText(const std::string& /*text*/) {}
    virtual void SetMinText(const std::string& /*text*/) {}
    virtual void SetRangeText(const std::string& /*min*/, const std::string& /*max*/) {}
    virtual void SetRange(float /*min*/, float /*max*/) {}

    virtual void SetIntValue(int /*value*/) {}
    virtual void SetValueText(const std::string& /*text*/) {}
    // The same as the value text unless a kind overrides it; CCboParm gives its chosen index as
    // digits instead.
    virtual std::string GetDisplayValueText() const { return GetValueText(); }
    virtual int GetIntValue() const { return 0; }
    virtual std::string GetValueText() const { return {}; }

    virtual void SetSpreadText(const std::string& /*text*/) {}
    virtual std::string GetSpreadText() const { return {}; }
    virtual void SetSpreadMode(int /*mode*/) {}

    // The preloaders use this id as the key of the row: BuildParameters sets it, and
    // ReadParameters looks the row up by the same number.
    virtual void SetLabelId(int id) { m_nLabelId = id; }
    int GetLabelId() const { return m_nLabelId; }
    virtual std::string GetVariableName() const { return m_VariableName; }
    virtual void SetVariableName(const std::string& name) { m_VariableName = name; }

    // name = value; as a script declaration.
    virtual std::string GetScriptDeclaration() const { return m_Name + " = " + GetValueText() + ";"; }

    virtual void AddItemWithValue(const std::string& /*text*/, int /*value*/) {}
    virtual void AddItemText(const char* /*text*/) {}
    virtual void AddItem(const std::string& /*text*/) {}
    // Ownership passes with the call, so the base destroys the item on return, while CCboParm
    // keeps it.
    virtual void AddItemObject(std::unique_ptr<CCboItem> /*item*/) {}
    virtual void RemoveAllItems() {}
    virtual const CCboItem* GetItemAt(int /*index*/) const { return nullptr; }

protected:
    std::string m_Name;
    std::string m_Description;
    std::string m_VariableName;
    int m_nLabelId = 0;
    int m_nFlag = 1;
};

// The kinds whose value is one text kept as given.
class CTextValueParm : public CParameter {
public:
    using CParameter::CParameter;
    std::string GetValueText() const override { return m_Value; }
    void SetValueText(const std::string& text) override { m_Value = text; }

protected:
    std::string m_Value;
};

// Defines a whole kind from one line. Query names the base query that turns true, and Base must
// supply m_Value, which is set in the constructor body because a derived class cannot initialise
// it. CreatePropertyItem is only declared, so a kind added here also needs a definition of it. The
// constructor from a label id is not passed on; call SetLabelId.
#define PELLWICK_TEXT_PARM(Name, Base, Query, Label, Default)                                     \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        PELLWICK_RUNTIME_CLASS(Name)                                                               \
        Name() { m_Value = Default; }                                                              \
        std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override; \
        bool Query() const override { return true; }                                               \
        std::string GetKindLabel() const override { return Label; }                                \
        std::unique_ptr<CParameter> Clone() const override { return std::make_unique<Name>(*this); } \
    };

PELLWICK_TEXT_PARM(CArrayParm, CTextValueParm, IsArray, "Array Parameter", "[ ]")
PELLWICK_TEXT_PARM(CFontParm, CTextValueParm, IsFont, "Font Parameter", "")
PELLWICK_TEXT_PARM(CGradientParm, CTextValueParm, IsGradient, "Gradient Parameter", "")
#undef PELLWICK_TEXT_PARM

class CColorParm : public CTextValueParm {
public:
    PELLWICK_RUNTIME_CLASS(CColorParm)
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    // The text form is "#" and an unsigned decimal number; 4294967295 is 0xFFFFFFFF, all 32 bits
    // set.
    CColorParm() { m_Value = "#4294967295"; }
    bool IsColor() const override { return true; }
    std::string GetKindLabel() const override { return "Color Parameter"; }
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CColorParm>(*this); }
    // The colour as a decimal red-green-blue number.
    std::string GetScriptDeclaration() const override;
};

// Differs from its parent in what reaches a script: with the name t and the value abc the
// declaration is t = "abc"; with the quotes, where the base would write the bare text.
class CTextParm : public CTextValueParm {
public:
    PELLWICK_RUNTIME_CLASS(CTextParm)
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    bool IsText() const override { return true; }
    std::string GetKindLabel() const override { return "String Parameter"; }
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CTextParm>(*this); }
    // The declaration below adds the surrounding quotes, so this must give only what stands
    // between them.
    std::string GetValueForScript() const override;
    // The value is written as an escaped literal: a declaration is script.
    std::string GetScriptDeclaration() const override { return m_Name + " = \"" + GetValueForScript() + "\";"; }
};

// Changes only the row and Clone. It still answers IsText and not IsColor, and its kind label
// stays that of a string, so code that looks for colours by query passes it by.
class CHexColorParm : public CTextParm {
public:
    PELLWICK_RUNTIME_CLASS(CHexColorParm)
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CHexColorParm>(*this); }
};

// Behaves as CTextParm apart from its row; Clone is repeated so that a copy keeps this row too.
class CTextParmNoHelp : public CTextParm {
public:
    PELLWICK_RUNTIME_CLASS(CTextParmNoHelp)
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CTextParmNoHelp>(*this); }
};

// The number is held as text, and SetValueText is inherited, so a value outside the limits or one
// that is no number is stored as given. The limits are text as well and stay empty until set.
class CNumericParm : public CTextValueParm {
public:
    PELLWICK_RUNTIME_CLASS(CNumericParm)
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    CNumericParm() { m_Value = "0"; }
    bool IsNumeric() const override { return true; }
    std::string GetKindLabel() const override { return "Number Parameter"; }
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CNumericParm>(*this); }
    std::string GetMinText() const override { return m_Min; }
    std::string GetMaxText() const override { return m_Max; }
    void SetMinText(const std::string& text) override { m_Min = text; }
    void SetMaxText(const std::string& text) override { m_Max = text; }
    void SetRangeText(const std::string& min, const std::string& max) override { m_Min = min, m_Max = max; }
    void SetRange(float min, float max) override;
    // With the minimum and maximum as well.
    int Edit(int isNew) override;

protected:
    std::string m_Min, m_Max;
};

// SetIntValue(42) leaves "42" as the value text, which is where the number is read back from.
class CIntegerParm : public CNumericParm {
public:
    PELLWICK_RUNTIME_CLASS(CIntegerParm)
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CIntegerParm>(*this); }
    void SetIntValue(int value) override { m_Value = std::to_string(value); }
    // Introduced here and not in CParameter, so a caller needs a CIntegerParm to ask.
    virtual bool IsInteger() const { return true; }
};

// The spread is a second text beside the value; setting one leaves the other alone.
class CSpreadIntegerParm : public CIntegerParm {
public:
    PELLWICK_RUNTIME_CLASS(CSpreadIntegerParm)
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CSpreadIntegerParm>(*this); }
    void SetSpreadText(const std::string& text) override { m_Spread = text; }
    std::string GetSpreadText() const override { return m_Spread; }
    void SetSpreadMode(int mode) override { m_nSpreadMode = mode; }

private:
    int m_nSpreadMode = 0;
    std::string m_Spread;
};

// The state is an index and not a text; the text is made from it on request, which lets a derived
// kind change the words without touching the state.
class CBooleanParm : public CParameter {
public:
    PELLWICK_RUNTIME_CLASS(CBooleanParm)
    bool IsBoolean() const override { return true; }
    std::string GetKindLabel() const override { return "Boolean Parameter"; }
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CBooleanParm>(*this); }
    // Index 0 is true, 1 false.
    std::string GetValueText() const override { return m_nIndex == 0 ? TrueText() : FalseText(); }
    // Only an exact match with the true word gives index 0. For this class "true" gives 0, while
    // "TRUE", "1" and an empty text all give 1, which is false.
    void SetValueText(const std::string& text) override { m_nIndex = text == TrueText() ? 0 : 1; }
    // Takes the index and not a truth value: SetIntValue(1) makes the text "false". The number is
    // stored unchecked, and GetValueText treats whatever is not 0 as false.
    void SetIntValue(int value) override { m_nIndex = value; }
    int GetIntValue() const override { return m_nIndex; }
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;

protected:
    virtual const char* TrueText() const { return "true"; }
    virtual const char* FalseText() const { return "false"; }
    int m_nIndex = 0;
};

// Swaps the words only. The index keeps its sense, so index 0 reads "1" and index 1 reads "0", and
// SetValueText("true") gives index 1 because "true" is not the true word here.
class CBooleanIntParm : public CBooleanParm {
public:
    PELLWICK_RUNTIME_CLASS(CBooleanIntParm)
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CBooleanIntParm>(*this); }

protected:
    const char* TrueText() const override { return "1"; }
    const char* FalseText() const override { return "0"; }
};

// A list of items and the index of the chosen one. The list owns its items.
class CCboParm : public CParameter {
public:
    PELLWICK_RUNTIME_CLASS(CCboParm)
    CCboParm() = default;
    // Must be written by hand because a vector of unique_ptr has no copy; Clone depends on it.
    CCboParm(const CCboParm& other);
    bool IsChoice() const override { return true; }
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CCboParm>(*this); }
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    std::string GetDisplayValueText() const override { return std::to_string(m_nIndex); }
    // An index past the list chooses the first item.
    void SetValueText(const std::string& text) override;
    // Stored without a look at the list, so it can be set before the items are added, and it can
    // also point past them.
    void SetIntValue(int value) override { m_nIndex = value; }
    int GetIntValue() const override { return m_nIndex; }
    int GetItemCount() const override { return static_cast<int>(m_Items.size()); }
    // The pointer is borrowed from the list and ends with its item, so do not keep it across a
    // removal.
    const CCboItem* GetItemAt(int index) const override;
    void AddItemObject(std::unique_ptr<CCboItem> item) override { m_Items.push_back(std::move(item)); }
    void AddItem(const std::string& text) override { AddItemWithValue(text, 0); }
    // A null pointer becomes an item with empty text, since a std::string cannot be built from
    // null.
    void AddItemText(const char* text) override { AddItemWithValue(text ? text : "", 0); }
    void AddItemWithValue(const std::string& text, int value) override;
    int RemoveItem(const CCboItem* item) override;
    int RemoveItemAt(int index) override;
    void RemoveAllItems() override;

private:
    int m_nIndex = 0;
    // Order matters, since m_nIndex counts positions in this list.
    std::vector<std::unique_ptr<CCboItem>> m_Items;
};

// The value is the file name as text; no default is set, so it starts empty.
class CZevFileParm : public CTextValueParm {
public:
    PELLWICK_RUNTIME_CLASS(CZevFileParm)
    std::unique_ptr<properties::CPropertyItem> CreatePropertyItem(platform::HWND owner) override;
    std::unique_ptr<CParameter> Clone() const override { return std::make_unique<CZevFileParm>(*this); }
    std::string GetKindLabel() const override { return "Movie File Parameter"; }
    bool IsZevFileParameter() const override { return true; }
};

}  // namespace effects
