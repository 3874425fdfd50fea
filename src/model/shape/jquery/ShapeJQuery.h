// jQuery Mobile widget definitions.
#pragma once

#include "model/shape/jquery/JQueryAttributes.h"
#include "model/shape/symbol/ShapeSymbol.h"

class CShapeFont;
class CShapeParent;
class ShapeByFrame;

// The attribute set of a jQuery Mobile widget or widget group; null for
// other definitions.
CJQueryWidgetParameters* JQueryAttributesOf(CShapeParent& definition);
const CJQueryWidgetParameters* JQueryAttributesOf(const CShapeParent& definition);
// The widget's attribute `name` takes choice `index`; only a selected
// record's definition changes.
void SetJQueryAttribute(ShapeByFrame& record, const std::string& name, int index);

class CShapeJQuery : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQuery)
    // A kind's tween is the widget tween under its row's class name.
    PELLWICK_TWEEN_CREATORS
    // Out of line, where the counted font is complete.
    CShapeJQuery();
    explicit CShapeJQuery(const std::string& name);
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
    // A new widget's name, caption, font (its use moves to it; either may be
    // null) and size. The name is one line: CRs go, LFs become blanks.
    void SetProperties(const std::string& name, const std::string& caption, CShapeFont* font, int size);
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
    int GetAttributeCount() const override { return m_Parameters.GetValueCount(); }
    // The caption size; "data-mini" makes it four fifths.
    int GetFontSize() const override;
    void SetFontSize(int size) override { m_Z = size; }
    void GetAttribute(const std::string& name, std::string& out) override
    {
        m_Parameters.GetAttribute(DefinitionFile(), name, out);
    }
    void SetNumberAttribute(const std::string& name, int choice) override
    {
        m_Parameters.SetNumberAttribute(DefinitionFile(), name, choice);
    }
    void LoadWidgetDefinition() { m_Parameters.LoadWidgetDefinition(DefinitionFile()); }
    bool FindJQueryAttribute(const std::string& name, std::string& value) const override
    {
        return m_Parameters.FindValue(name, value);
    }
    bool GetJQueryAttribute(int index, std::string& name, std::string& value) const override
    {
        return m_Parameters.GetNameValueAt(index, name, value);
    }
    void InitJQueryAttributes() override { LoadWidgetDefinition(); }
    // The caption's size at the widget's font size from the outlines its
    // font holds: the widest line, and the outlines' height with every line
    // over the first; 10 by 16 without a font.
    void GetTextExtent(int& width, int& height) const;
    // "Button [home icon, OK]": the kind, the icon, the caption.
    void GetListLabel(std::string& out) override;
    // The caption inside a double-quoted script string.
    void GetScriptText(std::string& out) const;
    // Caption, font, size, the set group flags and the attributes.
    void CopyAttributesTo(CShapeParent& target) const override;
    // A widget of the same kind with this one's attributes.
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    bool IsInGroup() const { return m_ToolbarItem || m_ContainerItem || m_ListViewItem || m_NavbarItem; }

    int m_ToolbarItem = 0;
    int m_ContainerItem = 0;
    int m_ListViewItem = 0;
    int m_NavbarItem = 0;
    int m_Z = 0;
    std::string m_Text;
    TCountedUse<CShapeFont> m_Font;  // the movie's
    CJQueryWidgetParameters m_Parameters;

protected:
    virtual const char* WidgetLabel() const { return ""; }
    virtual const char* DefinitionFile() const { return nullptr; }
    // The attributes written in file order, each kind leaving out what
    // `skip` names; false when the widget has no parameters at all.
    template <class Skip>
    bool WriteAttributes(std::string& out, Skip skip);
};

class CShapeJQueryText : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryText)
    using CShapeJQuery::CShapeJQuery;
    void WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page = 0) override;
    // By the heading level, not the stored size.
    int GetFontSize() const override;

protected:
    const char* WidgetLabel() const override { return "Text"; }
    const char* DefinitionFile() const override { return "text.xml"; }
};

class CShapeJQueryButton : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryButton)
    using CShapeJQuery::CShapeJQuery;
    void WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page = 0) override;
    void GetListLabel(std::string& out) override;
    // The only widget whose actions are written.
    bool WritesActions() const override { return true; }

protected:
    const char* WidgetLabel() const override { return "Button"; }
    const char* DefinitionFile() const override { return "button.xml"; }
};

class CShapeJQueryTextInput : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryTextInput)
    using CShapeJQuery::CShapeJQuery;
    void WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page = 0) override;

protected:
    const char* WidgetLabel() const override { return "TextInput"; }
    const char* DefinitionFile() const override { return "textinput.xml"; }
};

class CShapeJQueryCheckBox : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryCheckBox)
    using CShapeJQuery::CShapeJQuery;
    void WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page = 0) override;

protected:
    const char* WidgetLabel() const override { return "CheckBox"; }
    const char* DefinitionFile() const override { return "checkbox.xml"; }
};

class CShapeJQueryRadioBox : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryRadioBox)
    using CShapeJQuery::CShapeJQuery;
    void WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page = 0) override;

protected:
    const char* WidgetLabel() const override { return "RadioBox"; }
    const char* DefinitionFile() const override { return "radiobox.xml"; }
};
