// Text field definitions: options, the scroll bar's look, the embedded
// characters and the record.
#include <utility>

#include "common/TextUtils.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextBlock.h"

namespace {

// One builder serves all text fields. As a local static it is constructed on the first call, so it
// can be set or asked for even while other files' globals are still being initialised.
CharacterSetBuilder& Builder()
{
    static CharacterSetBuilder builder;
    return builder;
}

}  // namespace

// Replaces the builder for all fields at once. Passing an empty one switches it off, and
// GetEmbedCharacters then yields a single blank.
void SetCharacterSetBuilder(CharacterSetBuilder builder)
{
    Builder() = std::move(builder);
}

// Whatever `out` held is dropped; it starts as one blank before the builder receives it along with
// the flags and the extra characters. The character set of an attached font wins over the field's
// own, which counts only when there is no font.
void CTextField::GetEmbedCharacters(std::string& out) const
{
    const int charSet = m_pFont ? m_pFont->GetCharSet() : m_FieldCharSet;
    out = " ";
    if (Builder())
        Builder()(m_EmbedFlags, charSet, m_OtherChars, out);
}

// Compares with freshly constructed specs, so changing the defaults of CScrollSpecs also changes
// which fields are shown as custom.
std::string CTextField::GetScrollSpecsText() const
{
    return m_ScrollSpecs == CScrollSpecs{} ? "default specs" : "custom specs";
}

// A field named "score" gets the variable "scorevar". The name is read at the time of the call, so
// it has to be set first; a later rename does not change the variable.
void CTextField::SetDefaultVariableName()
{
    std::string name;
    GetName(name);
    m_VariableName = name + "var";
}

// Copies what CTextField adds to CShapeText, apart from the variable name: Duplicate keeps that
// name, while CopyAttributesTo derives a new one, so each sets it itself. A new field option
// belongs here as well as in Save and Load.
void CTextField::CopyFieldsTo(CTextField& target) const
{
    target.m_FieldCharSet = m_FieldCharSet;
    target.m_ReadOnly = m_ReadOnly;
    target.m_Selectable = m_Selectable;
    target.m_Border = m_Border;
    target.m_WordWrap = m_WordWrap;
    target.m_MultiLine = m_MultiLine;
    target.m_Password = m_Password;
    target.m_ScrollBar = m_ScrollBar;
    target.m_Html = m_Html;
    target.m_FieldItalic = m_FieldItalic;
    target.m_ScrollSpecs = m_ScrollSpecs;
    target.m_FieldWeight = m_FieldWeight;
    for (int i = 0; i < 4; ++i)
        target.m_Extra[i] = m_Extra[i];
    target.m_EmbedFlags = m_EmbedFlags;
    target.m_Leading = m_Leading;
    target.m_FontName = m_FontName;
    target.m_FontAlias = m_FontAlias;
    target.m_OtherChars = m_OtherChars;
    target.m_SkinName = m_SkinName;
}

// The part common to texts is copied to a target of any kind, and the field options only when the
// target is a text field too.
void CTextField::CopyAttributesTo(CShapeParent& target) const
{
    CShapeText::CopyAttributesTo(target);
    auto* field = dynamic_cast<CTextField*>(&target);
    if (!field)
        return;
    // Built from the name the target has after the base copy, so the target does not take over
    // this field's variable.
    field->SetDefaultVariableName();
    CopyFieldsTo(*field);
}

// Returns a new object that the caller has to take charge of. The base version of CopyAttributesTo
// is named outright, because the override above would put a default in place of the variable name.
CShapeParent* CTextField::Duplicate() const
{
    auto* copy = new CTextField;
    CShapeText::CopyAttributesTo(*copy);
    copy->m_VariableName = m_VariableName;
    CopyFieldsTo(*copy);
    return copy;
}

CShapeParent* CTextField::DuplicateWithName(const std::string& name) const
{
    // Duplicate above creates a CTextField, which is what makes the static cast valid.
    auto* copy = static_cast<CTextField*>(Duplicate());
    std::string shown;
    // The name is kept on one line: "a\r\nb" becomes "a b".
    for (char c : name)
        if (c != '\r')
            shown += c == '\n' ? ' ' : c;
    copy->SetName(shown);
    // Has to follow SetName, since the variable is derived from the new name; it replaces the one
    // Duplicate copied.
    copy->SetDefaultVariableName();
    return copy;
}

// Writes the record in the order in which Load reads it; moving or adding a value here needs the
// same change there, with a version check for older documents. Returns 1 on success and 0 on
// failure, when part of the record may already be written.
int CTextField::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CTextField pointer");
        return 0;
    }
    writer.Tag("$tfp$");
    if (!SaveSymbolBlock(writer, wholeDocument))
        return 0;
    // An index of -1 stands for a field without a font, and Load reads it that way.
    int index = -1;
    if (m_pFont) {
        const CZevMovie* movie = writer.CurrentMovie();
        // A partial save asks for the index among the selected fonts, a full one for that in the
        // whole movie. Without a current movie the index stays at -1 and the save fails below.
        if (movie)
            index = wholeDocument ? movie->FindShapeFont(m_pFont.Get()) : movie->FindSelectedShapeFont(m_pFont.Get());
        // A font that cannot be found ends the save; writing -1 instead would turn the field into
        // one without a font when loaded.
        if (index < 0) {
            writer.ReportProblem(wholeDocument ? "CTextField: bAllParent = TRUE, finding index for m_pFont, Index < 0"
                                               : "CTextField: bAllParent = FALSE, finding index for m_pFont, Index < 0");
            return 0;
        }
    }
    writer.Int("$f$", index);
    writer.Int("$ef$", m_EmbedFlags);
    writer.Text("$oc$", m_OtherChars);
    writer.Int("$le$", m_Leading);
    // Line breaks are taken out of a copy, so saving does not alter the field.
    std::string variable = m_VariableName;
    RemoveLineBreaks(variable);
    writer.Text("$vn$", variable);
    writer.Text("$fn$", m_FontName);
    writer.Text("$fan$", m_FontAlias);
    // One byte is stored, and Load masks the value again: 300 would come back as 44.
    writer.Unsigned("$cs$", static_cast<uint32_t>(m_FieldCharSet & 0xFF));
    writer.Int("$w$", m_FieldWeight);
    writer.Int("$i$", m_FieldItalic);
    writer.Int("$z$", m_FontSize);
    writer.Int("$al$", m_TextAlignment);
    writer.Int("$ro$", m_ReadOnly);
    writer.Int("$xs$", m_Selectable);
    writer.Int("$br$", m_Border);
    writer.Int("$ww$", m_WordWrap);
    writer.Int("$ml$", m_MultiLine);
    writer.Int("$pw$", m_Password);
    writer.Int("$htm$", m_Html);
    writer.Int("$scb$", m_ScrollBar);
    // The scroll bar's look is written even when the bar is off, because Load reads these values
    // unconditionally.
    const CScrollSpecs& k = m_ScrollSpecs;
    writer.Int("$bsf$", k.sliderFillShown);
    writer.Int("$btf$", k.trackFillShown);
    writer.Int("$sbt$", k.sliderBorderTransparency);
    writer.Int("$sft$", k.sliderFillTransparency);
    writer.Int("$tbt$", k.trackBorderTransparency);
    writer.Int("$tft$", k.trackFillTransparency);
    writer.Int("$swd$", k.sliderSize);
    writer.Int("$sb$", k.sliderBorderWidth);
    writer.Int("$twd$", k.trackWidth);
    writer.Int("$tb$", k.trackBorderWidth);
    writer.Unsigned("$sbc$", k.sliderBorderColor);
    writer.Unsigned("$sfc$", k.sliderFillColor);
    writer.Unsigned("$tbc$", k.trackBorderColor);
    writer.Unsigned("$tfc$", k.trackFillColor);
    writer.Text("$sk9$", m_SkinName);
    // The filters and CSS effects (lists 4 to 6), then the motion path.
    return SaveTextValue(writer) && SaveEffectsAndPath(writer, 0x70) ? 1 : 0;
}

// Reads what Save wrote, skipping what the document's version did not have yet. At version 50, for
// example, the font index, embedding, leading, alias and skin are not read, while the character
// set, selectable and HTML values are. A skipped value keeps what the object held, except the
// variable name and the alias, which get a substitute. On failure the values read so far stay set.
int CTextField::Load(CRecordReader& reader)
{
    if (!LoadSymbolBlock(reader))
        return 0;
    reader.SetClass("CTextField");
    const int version = reader.Version();
    if (version >= 60) {
        int index = -1;
        if (!reader.Int(index, "$f$"))
            return 0;
        if (index != -1) {
            const CZevMovie* movie = reader.CurrentMovie();
            // The stored index counts from the base in the reader's state: index 3 with base 10
            // means font 13. The sum is made in 64 bits, so a huge index cannot wrap round and
            // pass the range check.
            const long long at = static_cast<long long>(index) + reader.State().m_ShapeFontBase;
            // Negative values other than -1 are refused too. The range is tested before the font
            // is fetched, since the cast to int holds only for an index within it.
            if (!movie || index < 0 || at >= movie->GetShapeFontCount() || !movie->GetShapeFont(static_cast<int>(at)))
                return reader.BadValue("$f$");
            m_pFont = movie->GetShapeFont(static_cast<int>(at));
        }
        if (!reader.Int(m_EmbedFlags, "$ef$") || !reader.Text(m_OtherChars, "$oc$"))
            return 0;
    }
    if (version >= 62 && !reader.Int(m_Leading, "$le$"))
        return 0;
    if (version >= 52) {
        std::string variable;
        if (!reader.Text(variable, "$vn$"))
            return 0;
        // Version 52 already stores a variable name, so it has to be read to get past it, but the
        // default is used in its place.
        if (version >= 53)
            m_VariableName = variable;
        else
            SetDefaultVariableName();
    } else {
        SetDefaultVariableName();
    }
    if (!reader.Text(m_FontName, "$fn$"))
        return 0;
    if (version >= 86) {
        if (!reader.Text(m_FontAlias, "$fan$"))
            return 0;
    } else {
        // Documents before version 86 have no alias, so the font name, which must have been read
        // by now, stands in for it.
        m_FontAlias = m_FontName;
    }
    if (version >= 37) {
        uint32_t charSet = 0;
        if (!reader.Unsigned(charSet, "$cs$"))
            return 0;
        m_FieldCharSet = static_cast<int>(charSet & 0xFF);
    }
    if (!reader.Int(m_FieldWeight, "$w$") || !reader.Int(m_FieldItalic, "$i$") || !reader.Int(m_FontSize, "$z$") ||
        !reader.Int(m_TextAlignment, "$al$") || !reader.Int(m_ReadOnly, "$ro$"))
        return 0;
    if (version >= 33 && !reader.Int(m_Selectable, "$xs$"))
        return 0;
    if (!reader.Int(m_Border, "$br$") || !reader.Int(m_WordWrap, "$ww$") || !reader.Int(m_MultiLine, "$ml$") ||
        !reader.Int(m_Password, "$pw$"))
        return 0;
    if (version >= 23 && !reader.Bool(m_Html, "$htm$"))
        return 0;
    // A reference, so the values go straight into the field. The || chain reads from left to right
    // and stops at the first failure, which makes the order of the operands the order of the
    // record.
    CScrollSpecs& k = m_ScrollSpecs;
    if (!reader.Int(m_ScrollBar, "$scb$") || !reader.Int(k.sliderFillShown, "$bsf$") ||
        !reader.Int(k.trackFillShown, "$btf$") || !reader.Int(k.sliderBorderTransparency, "$sbt$") ||
        !reader.Int(k.sliderFillTransparency, "$sft$") || !reader.Int(k.trackBorderTransparency, "$tbt$") ||
        !reader.Int(k.trackFillTransparency, "$tft$") || !reader.Int(k.sliderSize, "$swd$") ||
        !reader.Int(k.sliderBorderWidth, "$sb$") || !reader.Int(k.trackWidth, "$twd$") ||
        !reader.Int(k.trackBorderWidth, "$tb$") || !reader.Unsigned(k.sliderBorderColor, "$sbc$") ||
        !reader.Unsigned(k.sliderFillColor, "$sfc$") || !reader.Unsigned(k.trackBorderColor, "$tbc$") ||
        !reader.Unsigned(k.trackFillColor, "$tfc$"))
        return 0;
    if (version >= 97 && !reader.Text(m_SkinName, "$sk9$"))
        return 0;
    return LoadTextValue(reader, "CTextField");
}
