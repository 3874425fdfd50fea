// The lists that show an effect's typed parameters as rows: one kind per
// dialog that owns one, differing in where the label column starts, in a
// third column for values that change over the frames, and in the keyed
// getters through which an effect reads its settings back from the rows. A
// row's key is its parameter's label id.
#pragma once

#include <string>

#include "properties/PropertyList.h"
#include "ui/controls/ColorBtn.h"

class CMotionScriptEffect;

// A dialog that builds a parameter list's rows, asked again when a change of
// one parameter changes which parameters there are.
class CParameterListOwner {
public:
    virtual ~CParameterListOwner() = default;
    virtual void BuildParameterRows() = 0;
};

class CBaseParameterList : public properties::CBasePropertyList {
public:
    // The first row whose parameter has label id `key`, or null.
    properties::CPropertyItem* FindItemByKey(int key) const;
    static bool HasKey(const properties::CPropertyItem& row, int key);

protected:
    void OnRowSelected(properties::CPropertyItem* row) override { (void)row; }
    void GetDefaultLabelWidth(int width, int* out) const override { (void)width, (void)out; }
};

// The movie clip parameters; the selected row's help goes to the owner's
// description box.
class CParameterList : public CBaseParameterList {
public:
    static constexpr int kDescriptionId = 1250;
    ui::CWnd* m_pOwner = nullptr;
    int GetItemValue(int id) const override { (void)id; return 0; }

protected:
    void OnRowSelected(properties::CPropertyItem* row) override;
    void GetDefaultLabelWidth(int width, int* out) const override;
};

class CMotionScriptParmList : public CBaseParameterList {
public:
    // Empties the list and adds one row per parameter of `effect`, in order,
    // the rows posting to `owner`. The rows point at the effect's parameters,
    // which must outlive them.
    void ShowParameters(const CMotionScriptEffect& effect, platform::HWND owner = nullptr);

    // Each getter visits every row of the key, so the last one's value
    // remains; with none the output is left as it was.
    int GetItemValue(int key) const override;
    virtual void GetDisplayTextByKey(int key, std::string& out) const;
    virtual void GetCurSelByKey(int key, int& out) const;
    virtual void GetValueStringByKey(int key, std::string& out) const;
    virtual void GetSpreadTextByKey(int key, std::string& out) const { (void)key, (void)out; }

protected:
    void GetDefaultLabelWidth(int width, int* out) const override;
};

// The filter list: a third column sums up how a value changes over the
// frames, with a "..." button that opens its schedule.
class CFilterEffectParmList : public CMotionScriptParmList {
public:
    static constexpr int kSpreadButtonId = 998;
    void SetOwnerDialog(CParameterListOwner* dialog) { m_pOwnerDialog = dialog; }
    void GetSpreadTextByKey(int key, std::string& out) const override;
    void GetValueRect(platform::RECT& rect) const override;
    void GetSpreadRect(platform::RECT& rect) const override;
    void RebuildRows() override;
    void BeginEdit() override;
    void EndEdit() override;

    bool m_bSpreadCreated = false;
    ui::CFlatEllipsisBtn m_SpreadButton;
    CParameterListOwner* m_pOwnerDialog = nullptr;
    mutable int m_nSpreadLeft = 0;  // set with the first label width

protected:
    void GetDefaultLabelWidth(int width, int* out) const override;
    void DrawRow(ui::CDC& dc, int row, const platform::RECT& rect) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};

class CFilterEffectParmListV10 : public CMotionScriptParmList {
public:
    virtual void AttachDialog(CParameterListOwner* dialog) { m_pOwnerDialog = dialog; }
    void RebuildRows() override;
    CParameterListOwner* m_pOwnerDialog = nullptr;

protected:
    void GetDefaultLabelWidth(int width, int* out) const override;
};

class CCSSEffectBaseParmList : public CMotionScriptParmList {
public:
    virtual void AttachDialog(CParameterListOwner* dialog) { (void)dialog; }
    CParameterListOwner* m_pOwnerDialog = nullptr;

protected:
    void GetDefaultLabelWidth(int width, int* out) const override;
};

class CCSSEffectParmList : public CCSSEffectBaseParmList {
public:
    void AttachDialog(CParameterListOwner* dialog) override { m_pOwnerDialog = dialog; }
    void RebuildRows() override;
};

// The three textillate lists share the wider label column.
class CTextillateParmListBase : public CCSSEffectBaseParmList {
public:
    void AttachDialog(CParameterListOwner* dialog) override { m_pOwnerDialog = dialog; }
    void RebuildRows() override;

protected:
    void GetDefaultLabelWidth(int width, int* out) const override;
};

class CTextillateInParmList : public CTextillateParmListBase {};
class CTextillateOutParmList : public CTextillateParmListBase {};
class CTextillateOptionsParmList : public CTextillateParmListBase {};

// The script library list commits a typed value itself, telling the dialog
// with command 837, before it moves on.
class CScriptLibraryParmList : public CMotionScriptParmList {
public:
    void BeginEdit() override;
};
