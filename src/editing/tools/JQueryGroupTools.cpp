/*
 * Builds jQuery widgets for a group and lets the caption of an existing widget be edited. The
 * creators with a caption go through one template that asks the text, makes a unique name,
 * registers the definition with the document and hands back a record pointing at it; the navbar
 * follows the same path without a question. Editing a caption asks first, then prepares font and
 * glyphs, and changes the widget last, so a cancelled question leaves it untouched.
 */
#include "editing/tools/JQueryGroupTools.h"

#include <memory>

#include "document/ZevDoc.h"
#include "editing/tools/TextTools.h"
#include "editing/tools/ToolFrame.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"

namespace tools {

namespace {

constexpr const char* kBlankRefused = "Blank string is not allowed";
constexpr const char* kWidgetFace = "arial";
constexpr int kWidgetFontSize = 18;

// The caption question and whether it may stay blank, by the widget's kind.
struct Question {
    const char* caption;
    bool blankAllowed;
};
// The kinds are tested in turn and a widget that matches none gets the plain "Text" question.
// Captions and blank rules match those the creators below pass, so keep the two in step.
Question QuestionFor(const CShapeParent& widget)
{
    if (widget.IsJQueryButton())
        return {"Button Label", false};
    if (widget.IsJQueryCheckBox())
        return {"Checkbox Label", false};
    if (widget.IsJQueryRadioBox())
        return {"Radiobox Label", false};
    if (widget.IsJQueryTextInput())
        return {"TextInput Text", true};
    return {"Text", false};
}

// Definition is the shape registered with the document, Record the placement returned to the
// caller, who owns it. Nothing is registered until the question has been answered, so an early
// null return leaves no definition behind.
template <class Definition, class Record>
ShapeByFrame* NewMember(CToolFrame& frame, const char* prompt, bool blankAllowed,
                        void (CZevDoc::*makeName)(std::string&) const, float width, float height)
{
    CZevDoc* doc = frame.GetToolDocument();
    if (!doc)
        return nullptr;
    std::string text;
    CJQueryTextTool ask(frame);
    CShapeFont* font = ask.AskText(prompt, text, blankAllowed);
    if (!font && !blankAllowed)
        return nullptr;
    // A null font here means blank is allowed: the widget is still made, with empty text and no
    // font.
    if (!font)
        text.clear();
    std::string name;
    (doc->*makeName)(name);
    auto widget = std::make_unique<Definition>(name);
    widget->SetProperties(name, text, font, kWidgetFontSize);
    widget->LoadWidgetDefinition();
    widget->AssignTopLevel(doc->CurrentMovie());
    // The smart pointer lets go before the document receives the definition; the raw pointer stays
    // in use for the record.
    Definition* owned = widget.release();
    doc->AddShapeParent(owned);
    auto record = std::make_unique<Record>();
    record->SetShape(owned);
    record->m_Width = width;
    record->m_Height = height;
    return record.release();
}

}  // namespace

// Returns false when the target or document is absent, the question is cancelled or the caption is
// unchanged, and in those cases the widget is not modified.
bool CJQueryEditText::EditText()
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    if (!doc || !m_pTarget)
        return false;
    const Question question = QuestionFor(*m_pTarget);
    std::string old;
    m_pTarget->GetText(old);
    std::string text;
    for (;;) {
        // Each round starts from the old caption, so after a refused blank the user sees the
        // original text again.
        text = old;
        if (!m_Frame.AskWidgetText(question.caption, text, question.blankAllowed))
            return false;
        // Trailing breaks go before the blank test and the comparison with the old caption, so
        // they count in neither.
        CTextTool::RemoveTrailingBreaks(text);
        if (!text.empty() || question.blankAllowed)
            break;
        m_Frame.ShowToolMessage(kBlankRefused);
    }
    // OK on the caption as it was changes nothing.
    if (text == old)
        return false;
    CShapeFont* font = m_pTarget->GetFont();
    // A widget may have no font, as one created with blank text does; it then gets the default
    // face before glyphs are built.
    if (!font)
        font = CTextTool::FindOrAddFont(*doc, kWidgetFace, 400, 0, GetKeyboardCharSet(), 0, 0);
    // Glyphs for the new text are built before the widget takes the font and text.
    platform::LOGFONT description = DescribeForOutlines(*font);
    ::BuildGlyphs(description, *font, text, 0);
    m_pTarget->SetFont(font);
    m_pTarget->SetText(text);
    return true;
}

ShapeByFrame* CAddJQueryButtonToGroup::Create()
{
    return NewMember<CShapeJQueryButton, CJQueryButtonByFrame>(m_Frame, "Button Label", false,
                                                               &CZevDoc::MakeUniqueJQueryButtonName, 89, 47);
}

ShapeByFrame* CAddJQueryCheckBoxToGroup::Create()
{
    return NewMember<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>(m_Frame, "Checkbox Label", false,
                                                                   &CZevDoc::MakeUniqueJQueryCheckBoxName, 89, 47);
}

ShapeByFrame* CAddJQueryRadioBoxToGroup::Create()
{
    return NewMember<CShapeJQueryRadioBox, CJQueryRadioBoxByFrame>(m_Frame, "Radiobox Label", false,
                                                                   &CZevDoc::MakeUniqueJQueryRadioName, 89, 47);
}

ShapeByFrame* CAddJQueryTextToGroup::Create()
{
    return NewMember<CShapeJQueryText, CJQueryTextByFrame>(m_Frame, "Text", false,
                                                           &CZevDoc::MakeUniqueJQueryTextName, 120, 30);
}

ShapeByFrame* CAddJQueryTextInputToGroup::Create()
{
    return NewMember<CShapeJQueryTextInput, CJQueryTextInputByFrame>(m_Frame, "TextInput Text", true,
                                                                     &CZevDoc::MakeUniqueJQueryTextInputName, 184, 37);
}

// No text or font is involved, so the properties are not set as in the template, and the record is
// given a height but no width.
ShapeByFrame* CAddJQueryNavbarToGroup::Create()
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    if (!doc)
        return nullptr;
    std::string name;
    doc->MakeUniqueJQueryNavbarName(name);
    auto navbar = std::make_unique<CShapeJQueryNavbar>(name);
    navbar->LoadWidgetDefinition();
    navbar->AssignTopLevel(doc->CurrentMovie());
    CShapeJQueryNavbar* owned = navbar.release();
    doc->AddShapeParent(owned);
    auto record = std::make_unique<CJQueryNavbarShapeGroup>();
    record->SetShape(owned);
    record->m_Height = 36;
    return record.release();
}

}  // namespace tools
