// jQuery Mobile widget definitions.
#pragma once

#include "model/shape/jquery/JQueryAttributes.h"
#include "model/shape/symbol/ShapeSymbol.h"

class CShapeFont;

class CShapeJQuery : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQuery)
    using CShapeSymbol::CShapeSymbol;
    ~CShapeJQuery() override;
    // The kind's tag, the symbol block, the font, size, caption and group
    // flags, the attributes; then the CSS effects (and a button's actions).
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    bool WritesEffects() const override { return true; }
    bool IsJQuery() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }

    bool IsToolbarItem() const override { return m_ToolbarItem != 0; }
    bool IsContainerItem() const override { return m_ContainerItem != 0; }
    bool IsListViewItem() const override { return m_ListViewItem != 0; }
    bool IsNavbarItem() const override { return m_NavbarItem != 0; }
    CShapeParent* MarkToolbarItem() override { return m_ToolbarItem = 1, this; }
    CShapeParent* MarkContainerItem() override { return m_ContainerItem = 1, this; }
    CShapeParent* MarkListViewItem() override { return m_ListViewItem = 1, this; }
    CShapeParent* MarkNavbarItem() override { return m_NavbarItem = 1, this; }
    void SetZ(int z) { m_Z = z; }
    void GetText(std::string& out) const override { out = m_Text; }
    void SetText(const std::string& text) override { m_Text = text; }
    CShapeFont* GetFont() const override { return m_Font; }
    // The widget holds one use of its font.
    void SetFont(CShapeFont* font) override;
    void ReplaceFont(CShapeFont* old, CShapeFont* replacement) override
    {
        if (m_Font == old)
            SetFont(replacement);
    }
    // "Text", "Button", "TextInput", "CheckBox" or "RadioBox".
    void GetWidgetLabel(std::string& out) const { out = WidgetLabel(); }

    int m_ToolbarItem = 0;
    int m_ContainerItem = 0;
    int m_ListViewItem = 0;
    int m_NavbarItem = 0;
    int m_Z = 0;
    std::string m_Text;
    CShapeFont* m_Font = nullptr;  // the movie's
    CJQueryWidgetParameters m_Parameters;

protected:
    virtual const char* WidgetLabel() const { return ""; }
};

class CShapeJQueryText : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryText)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;

protected:
    const char* WidgetLabel() const override { return "Text"; }
};

class CShapeJQueryButton : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryButton)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;
    // The only widget whose actions are written.
    bool WritesActions() const override { return true; }

protected:
    const char* WidgetLabel() const override { return "Button"; }
};

class CShapeJQueryTextInput : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryTextInput)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;

protected:
    const char* WidgetLabel() const override { return "TextInput"; }
};

class CShapeJQueryCheckBox : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryCheckBox)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;

protected:
    const char* WidgetLabel() const override { return "CheckBox"; }
};

class CShapeJQueryRadioBox : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryRadioBox)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;

protected:
    const char* WidgetLabel() const override { return "RadioBox"; }
};
