/*
 * Collects what a text field or video object shows at the start of its tween and hands it to the
 * writer, which makes the tag. For text, MakeEditTextFields fills a plain structure without
 * writing anything, and WriteDefineEditText supplies the version and naming choices and passes the
 * result on. The export id is stored in the start record before the tag is written.
 */
#include "export/swf/TextFieldTags.h"

#include <algorithm>

#include "format/swf/SwfDocument.h"
#include "model/Geometry.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/tween/TweenShape.h"

namespace {

// A single pass from left to right: text put in is not searched again. `from` must not be empty,
// or the search would never move on.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    std::string out;
    size_t at = 0;
    for (size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size())
        out.append(text, at, hit - at).append(to);
    out.append(text, at, std::string::npos);
    text.swap(out);
}

// Stored alignment (0 left, 1 centre, 2 right, 3 justify) to the tag's.
int TagAlignment(int stored)
{
    switch (stored) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
        return 3;
    default:
        return 0;
    }
}

}  // namespace

int EditTextFlags(const CTextField& field, bool hasText)
{
    int flags = 0x0400 | 0x0200 | 0x0100 | 0x0020;  // colour, max length, font, layout
    if (hasText)
        flags |= CExportSwf::kEditHasText;
    if (field.m_WordWrap)
        flags |= 0x4000;
    if (field.m_MultiLine)
        flags |= 0x2000;
    if (field.m_Password)
        flags |= 0x1000;
    if (field.m_ReadOnly)
        flags |= 0x0800;
    // The sense is reversed here: the bit marks a field that cannot be selected.
    if (!field.m_Selectable)
        flags |= 0x0010;
    if (field.m_Border)
        flags |= 0x0008;
    if (field.m_Html)
        flags |= 0x0002;
    if (field.m_EmbedFlags != 0)
        flags |= 0x0001;
    return flags;
}

std::string EditTextInitialText(const CTextField& field)
{
    std::string text = field.GetStoredText();
    ReplaceAll(text, " \r", "\r");
    ReplaceAll(text, "  \r", "\r");
    ReplaceAll(text, "   \r", "\r");
    // Leaves the carriage return as the only line break: "a\r\nb" becomes "a\rb".
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

// Leaves `out` untouched when it returns false, which also covers a tween without a definition or
// start record.
bool MakeEditTextFields(CTweenShape& tween, int fontId, int version, bool as3, bool variableIsObjectName,
                        SwfEditText& out)
{
    const auto* field = dynamic_cast<const CTextField*>(tween.GetDefinition());
    const ShapeByFrame* record = tween.GetStartState();
    if (!field || !record)
        return false;
    CRect box;
    record->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    out.Width = std::max(box.right - box.left, 1);
    out.Height = std::max(box.bottom - box.top, 1);
    out.InitialText = EditTextInitialText(*field);
    // Judged by the cleaned text, so a field holding only line feeds is flagged as having none.
    out.Flags = EditTextFlags(*field, !out.InitialText.empty());
    out.FontId = fontId;
    out.FontHeight = field->GetFontSize() * 20;
    out.Color = record->GetBodyColor();
    out.Transparency = record->GetBodyTransparency();
    out.Align = TagAlignment(field->GetTextAlignment());
    // Room for the scroll bar is kept only in a field taller than two sliders. A track width of 15
    // then gives (15 + 1) * 20 = 320 twips; otherwise the margin is 16 twips.
    const bool wideMargin = field->m_ScrollBar && out.Height > 2 * field->m_ScrollSpecs.sliderSize;
    out.RightMargin = wideMargin ? (field->m_ScrollSpecs.trackWidth + 1) * 20 : 16;
    out.Leading = std::max(field->GetLeading(), 0) * 20;
    // The field's own variable name is used from version 6 on, unless the document takes the
    // object name instead; version 5 always gets the object name.
    if (as3)
        out.VariableName.clear();
    else if (version >= 6 && !variableIsObjectName)
        out.VariableName = field->m_VariableName;
    else
        out.VariableName = field->Name();
    return true;
}

void WriteDefineEditText(CExportSwf& writer, CTweenShape& tween, int id, int fontId)
{
    const SwfDocument* doc = writer.GetDocument();
    SwfEditText fields;
    if (!MakeEditTextFields(tween, fontId, writer.m_Version, doc ? doc->IsAS3() : writer.m_IsAS3 != 0,
                            doc && doc->GetTextVarNameIsObjectName(), fields))
        return;
    // The start record is known to exist here, because MakeEditTextFields fails without one.
    tween.GetStartState()->m_ExportId = id;
    writer.WriteEditTextTag(id, fields);
}

// The tag is written even without a definition, with a size of 0 by 0.
void WriteDefineVideoStream(CExportSwf& writer, CTweenShape& tween, int id)
{
    const CShapeParent* definition = tween.GetDefinition();
    if (ShapeByFrame* record = tween.GetStartState())
        record->m_ExportId = id;
    writer.WriteVideoStreamTag(id, definition ? definition->GetVideoWidth() : 0,
                               definition ? definition->GetVideoHeight() : 0);
}
