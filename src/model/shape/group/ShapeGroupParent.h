// Group definitions: a definition whose per-frame records hold child
// records; the text group and the jQuery widget groups build on it.
#pragma once

#include "model/CountedUse.h"
#include "model/UseCounted.h"
#include "model/shape/ButtonStates.h"
#include "model/shape/jquery/JQueryAttributes.h"
#include "model/shape/TextAlignment.h"

class CShapeGroupParent : public WithButtonStates<CShapeParent> {
public:
    PELLWICK_RUNTIME_CLASS(CShapeGroupParent)
    // Out of line, where the counted sounds are complete.
    CShapeGroupParent();
    explicit CShapeGroupParent(const std::string& name);
    ~CShapeGroupParent() override;

    bool IsGroupParent() const override { return true; }
    // "$sgp$", the common block, then the button values.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    bool WritesEffects() const override { return true; }
    bool KeepsActions() const override { return true; }
    bool WritesActions() const override { return true; }
    int Load(CRecordReader& reader) override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    void CopyAttributesTo(CShapeParent& target) const override;

    // Sounds of the three states; each taken holds one use.
    CSwfSound* GetUpSound() const override { return m_UpSound; }
    CSwfSound* GetOverSound() const override { return m_OverSound; }
    CSwfSound* GetDownSound() const override { return m_DownSound; }
    void SetUpSound(CSwfSound* sound) override { Hold(m_UpSound, sound); }
    void SetOverSound(CSwfSound* sound) override { Hold(m_OverSound, sound); }
    void SetDownSound(CSwfSound* sound) override { Hold(m_DownSound, sound); }

    // The drawings of the over and down states, as entries of the movie's
    // glyph-holder list; each holds one use.
    CObject* GetOverHolderEntry() const { return m_OverHolder.entry; }
    CObject* GetDownHolderEntry() const { return m_DownHolder.entry; }
    void SetOverHolderEntry(CObject* holder) { m_OverHolder.Set(holder); }
    void SetDownHolderEntry(CObject* holder) { m_DownHolder.Set(holder); }
    // The same drawings through the definition interface, so that the
    // selection writer and the holder searches find a group button's.
    CGlyphHolder* GetOverStateHolder() const override;
    CGlyphHolder* GetDownStateHolder() const override;
    void SetOverStateHolder(CGlyphHolder* holder) override;
    void SetDownStateHolder(CGlyphHolder* holder) override;

private:
    static void Hold(TCountedUse<CSwfSound>& slot, CSwfSound* sound);
    // A glyph-holder entry and the use it holds; an entry that counts no
    // uses is kept as it is.
    struct HeldEntry {
        void Set(CObject* object)
        {
            use = dynamic_cast<CUseCounted*>(object);
            entry = object;
        }
        CObject* entry = nullptr;
        TCountedUse<CUseCounted> use;
    };

    HeldEntry m_OverHolder;
    HeldEntry m_DownHolder;
    TCountedUse<CSwfSound> m_UpSound;
    TCountedUse<CSwfSound> m_OverSound;
    TCountedUse<CSwfSound> m_DownSound;
};

// A group made from a text: keeps the text's size and spacings, and copies
// as a text group.
class CTextGroupParent : public WithTextAlignment<CShapeGroupParent> {
public:
    PELLWICK_RUNTIME_CLASS(CTextGroupParent)
    using WithTextAlignment::WithTextAlignment;
    int GetFontSize() const override { return m_TextSize; }
    int GetLetterSpacing() const override { return m_LetterSpacing; }
    int GetLineSpacing() const override { return m_LineSpacing; }
    void SetFontSize(int size) override { m_TextSize = size; }
    void SetLetterSpacing(int spacing) override { m_LetterSpacing = spacing; }
    void SetLineSpacing(int spacing) override { m_LineSpacing = spacing; }
    // The group's attributes and the name; the text values stay behind.
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;

    int m_TextSize = 0;
    int m_LetterSpacing = 0;
    int m_LineSpacing = 100;
    std::string m_Text1;
    std::string m_Text2;
};

class CShapeGroupParentJQuery : public CShapeGroupParent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeGroupParentJQuery)
    PELLWICK_TWEEN_CREATORS
    using CShapeGroupParent::CShapeGroupParent;
    // The kind's tag, the definition block (not the group's), "$ti$", the
    // attributes, then the CSS effects; no actions.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    bool WritesActions() const override { return false; }
    bool IsGroupParent() const override { return false; }
    bool IsGroupParentJQuery() const override { return true; }
    bool IsJQuery() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
    bool IsToolbarItem() const override { return m_ToolbarItem != 0; }
    CShapeParent* MarkToolbarItem() override { return m_ToolbarItem = 1, this; }
    // "Toolbar", "ControlGroup", "ListView" or "Navbar".
    void GetWidgetLabel(std::string& out) const { out = WidgetLabel(); }
    int GetAttributeCount() const override { return m_Parameters.GetValueCount(); }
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
    void CopyAttributesTo(CShapeParent& target) const override;
    // A group widget of the same kind with this one's attributes.
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    // The kind and the definition's name: "Navbar nav".
    void GetListLabel(std::string& out) override;

    int m_ToolbarItem = 0;
    CJQueryWidgetParameters m_Parameters;

protected:
    virtual const char* WidgetLabel() const { return ""; }
    virtual const char* DefinitionFile() const { return nullptr; }
    // The "data-role" of the definition is "header" (1), "footer" (2) or
    // neither (0).
    int Placement();
    template <class Skip>
    bool WriteAttributes(std::string& out, Skip skip);
};

class CShapeJQueryToolbar : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryToolbar)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    void WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page = 0) override;
    bool IsHeaderToolbar() const override { return const_cast<CShapeJQueryToolbar*>(this)->Placement() == 1; }
    bool IsFooterToolbar() const override { return const_cast<CShapeJQueryToolbar*>(this)->Placement() == 2; }

protected:
    const char* WidgetLabel() const override { return "Toolbar"; }
    const char* DefinitionFile() const override { return "toolbar.xml"; }
};

class CShapeJQueryContainer : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryContainer)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    void WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page = 0) override;

protected:
    const char* WidgetLabel() const override { return "ControlGroup"; }
    const char* DefinitionFile() const override { return "container.xml"; }
};

class CShapeJQueryListView : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryListView)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    void WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page = 0) override;

protected:
    const char* WidgetLabel() const override { return "ListView"; }
    const char* DefinitionFile() const override { return "listview.xml"; }
};

class CShapeJQueryNavbar : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryNavbar)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    void WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page = 0) override;
    bool IsHeaderNavbar() const override { return const_cast<CShapeJQueryNavbar*>(this)->Placement() == 1; }
    bool IsFooterNavbar() const override { return const_cast<CShapeJQueryNavbar*>(this)->Placement() == 2; }

protected:
    const char* WidgetLabel() const override { return "Navbar"; }
    const char* DefinitionFile() const override { return "navbar.xml"; }
};
