// Group definitions: a definition whose per-frame records hold child
// records; the text group and the jQuery widget groups build on it.
#pragma once

#include "model/shape/ShapeParent.h"

class CShapeGroupParent : public CShapeParent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeGroupParent)
    using CShapeParent::CShapeParent;
    bool IsGroupParent() const override { return true; }
    // Button states ("$hs$" and the values kept with them).
    bool HasButtonStates() const override { return m_HasButtonStates != 0; }
    int AddButtonStates() override { return ChangeButtonStates(1); }
    int RemoveButtonStates() override { return ChangeButtonStates(0); }
    void SetHasButtonStates(int value) override { m_HasButtonStates = value; }
    int GetUpSoundLoops() const override { return m_UpSoundLoops; }
    int GetOverSoundLoops() const override { return m_OverSoundLoops; }
    int GetDownSoundLoops() const override { return m_DownSoundLoops; }
    void SetUpSoundLoops(int loops) override { m_UpSoundLoops = loops; }
    void SetOverSoundLoops(int loops) override { m_OverSoundLoops = loops; }
    void SetDownSoundLoops(int loops) override { m_DownSoundLoops = loops; }
    int GetHitAreaValue() const override { return m_HitAreaValue; }
    void SetHitAreaValue(int value) override { m_HitAreaValue = value; }

    int m_HasButtonStates = 0;
    int m_UpSoundLoops = 0;
    int m_OverSoundLoops = 0;
    int m_DownSoundLoops = 0;
    int m_HitAreaValue = 100;

protected:
    int ChangeButtonStates(int value)
    {
        if (m_HasButtonStates == value)
            return 0;
        m_HasButtonStates = value;
        return 1;
    }
};

class CTextGroupParent : public CShapeGroupParent {
public:
    PELLWICK_RUNTIME_CLASS(CTextGroupParent)
    using CShapeGroupParent::CShapeGroupParent;
    int GetTextAlignment() const override { return m_TextAlignment; }
    void SetTextAlignment(int alignment) override { m_TextAlignment = alignment; }
    bool IsAlignedLeft() const override { return m_TextAlignment == 0; }
    bool IsAlignedCenter() const override { return m_TextAlignment == 1; }
    bool IsAlignedRight() const override { return m_TextAlignment == 2; }
    bool IsJustified() const override { return m_TextAlignment == 3; }
    int m_TextAlignment = 0;
};

class CShapeGroupParentJQuery : public CShapeGroupParent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeGroupParentJQuery)
    using CShapeGroupParent::CShapeGroupParent;
    bool IsGroupParent() const override { return false; }
    bool IsGroupParentJQuery() const override { return true; }
    bool IsJQuery() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
};

class CShapeJQueryToolbar : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryToolbar)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    bool IsJQueryToolbar() const override { return true; }
};

class CShapeJQueryContainer : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryContainer)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    bool IsJQueryContainer() const override { return true; }
};

class CShapeJQueryListView : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryListView)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    bool IsJQueryListView() const override { return true; }
};

class CShapeJQueryNavbar : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryNavbar)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    bool IsJQueryNavbar() const override { return true; }
};
