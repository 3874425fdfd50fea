/*
 * Builds the summary of a selection by folding one record after another into a
 * CSelectionProperties. AddToSelectionProperties is the entry: it turns away records that do not
 * count, merges what all kinds share, then takes one branch for the record's kind and ends with a
 * few extra values. The small Merge helpers carry the state: a member starts as unset, takes the
 * first record's value and changes to a mixed value when a later one differs. That state lives in
 * the properties object, so it must be in its initial state before the first record and be passed
 * on unchanged between records.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/effect/Effect.h"
#include "model/motionpath/MotionPath.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/SelectionProperties.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"

namespace {

// Marks a text member that no record has filled yet. It differs from the empty text, which is a
// real value and takes part in the comparisons.
const std::string kUnset = "-1";

std::string Text(unsigned id)
{
    return ModelString(id);
}

// -1 none yet, 0 all no, 1 all yes, 2 mixed.
void MergeYesNo(int& member, bool value)
{
    // Mixed is final: the values yes, no, yes take the member from -1 to 1, then 2, and it stays 2
    // because neither condition below matches it.
    if (member == -1)
        member = value ? 1 : 0;
    else if ((member == 0 && value) || (member == 1 && !value))
        member = 2;
}

void MergeText(std::string& member, const std::string& text, const std::string& mixed)
{
    // The first text is taken as it is, a different one gives `mixed`. A member that is already
    // mixed stays so, since any differing text assigns the same value again.
    if (member == kUnset)
        member = text;
    else if (text != member)
        member = mixed;
}

void MergeChoice(int& member, int choice, int limit, int mixed)
{
    // Choices run from 0 to `limit`, and `mixed` lies outside that range. A first choice above the
    // limit is shown as mixed too: with limit 10 and mixed 11, a first choice of 12 is stored as
    // 11.
    if (member == -1)
        member = choice > limit ? mixed : choice;
    else if (choice != member)
        member = mixed;
}

// An empty text or one no record set shows as "none".
void NoneIfEmpty(std::string& member)
{
    if (member.empty() || member == kUnset)
        member = Text(IDS_NONE);
}

// The text of the only entry, "multiple" for several, nothing for none;
// then "none" for an empty result.
void MergeCount(std::string& member, int count, const std::string& only, const std::string& mixed)
{
    // A count of 0 merges nothing and leaves the earlier text, which NoneIfEmpty then completes if
    // needed. Several entries overwrite whatever was there without a comparison.
    if (count == 1)
        MergeText(member, only, mixed);
    else if (count > 1)
        member = Text(IDS_MULTIPLE);
    NoneIfEmpty(member);
}

std::string Decimal(long long value)
{
    return std::to_string(value);
}

// "%#6.1f" and the like, without the leading blanks.
std::string Fixed(double value, const char* format)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    std::string text = buffer;
    // The width in the format pads on the left: 3.5 with "%#6.1f" is printed as three blanks and
    // "3.5", and the blanks go. The buffer size given to snprintf cuts longer output instead of
    // overrunning.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// "#" and the decimal ARGB value of a 0x00BBGGRR colour.
std::string ColorText(uint32_t color, int transparency)
{
    // Transparency is the reverse of alpha, and the clamp keeps odd values from spilling into the
    // colour bits. Red and blue change places: colour 0x00336699 with transparency 0 becomes
    // 0xFF996633, written as "#4288243251".
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(255 - transparency, 0, 255));
    const uint32_t argb = alpha << 24 | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
    return "#" + std::to_string(argb);
}

// The leading "#" tells a colour from the words that can stand in the same member, such as the
// ones for gradient or bitmap.
bool IsColorText(const std::string& text)
{
    return !text.empty() && text[0] == '#';
}

// The first record keeps colour and transparency; a later one that
// differs makes the text "mixed colors".
void MergeColor(std::string& member, uint32_t& firstColor, int& firstTransparency, uint32_t color, int transparency)
{
    // Later records are compared with the stored numbers, not with the text. Once the text is no
    // longer a colour, nothing more happens here, so "mixed colors" is kept even if a later record
    // matches the first.
    if (member == kUnset) {
        member = ColorText(color, transparency);
        firstColor = color;
        firstTransparency = transparency;
    } else if (IsColorText(member) && (color != firstColor || transparency != firstTransparency)) {
        member = Text(IDS_MIXED_COLORS);
    }
}

int ThicknessChoice(float thickness)
{
    // Gives the index of a thickness choice: 0 up to 0.2, 1 up to 0.48, 2 up to 0.99, then the
    // whole thickness plus 2. The added 0.1 lifts values just under a whole number: 1.0 gives 3
    // and 2.95 gives 3 + 2 = 5. A thickness of 9 gives 11, above the limit of 10 that
    // MergeDrawnRecord passes on.
    if (thickness > 0.99f)
        return static_cast<int>(thickness + 0.1f) + 2;
    if (thickness > 0.48f)
        return 2;
    return thickness > 0.2f ? 1 : 0;
}

std::string ReplaceLineBreaks(std::string text)
{
    // Each pair of characters becomes one blank, so "a\r\nb" turns into "a b". The replacement
    // cannot form a new pair, so the loop ends; a single "\n" is left in place.
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, " ");
    return text;
}

std::string EffectName(const CEffect* effect)
{
    // A null effect gives an empty text, which MergeCount ends up showing as "none" if nothing
    // else was merged.
    return effect ? effect->GetDisplayName() : std::string();
}

template <class Count, class At>
void MergeEffects(std::string& member, Count count, At at, bool dropStars = false)
{
    // `count` and `at` are callables, so one function serves the many pairs of accessors on the
    // definition. at(0) is called just for a count of exactly 1, never on an empty list.
    const int n = count();
    std::string only = n == 1 ? EffectName(at(0)) : std::string();
    // Removes each asterisk in the name, wherever it stands, before the comparison.
    if (dropStars)
        std::erase(only, '*');
    MergeCount(member, n, only, Text(IDS_MIXED));
}

// A component's colour with full alpha; the first record keeps the number.
void MergeKeyColor(std::string& member, uint32_t& first, uint32_t color)
{
    // A throwaway value: both sides of the transparency comparison are 0, so the colour alone
    // decides.
    int transparency = 0;
    MergeColor(member, first, transparency, color, 0);
}

// The text of a content pane page's kind.
std::string PageKindText(int kind)
{
    // The kind is the index into this table, so the order of the entries must follow the numbering
    // of the kinds. A kind outside it gives an empty text.
    static constexpr unsigned kTexts[] = {IDS_CONTENT_TEXT, IDS_CONTENT_HTML, IDS_CONTENT_TEXT_FILE,
        IDS_CONTENT_HTML_FILE, IDS_CONTENT_GRAPHIC_FILE, IDS_CONTENT_SYMBOL_CLIP, IDS_CONTENT_SYMBOL_IMAGE};
    return kind >= 0 && kind < static_cast<int>(std::size(kTexts)) ? Text(kTexts[kind]) : std::string();
}

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    // Packs red into the low byte, the layout ColorText takes apart: Rgb(223, 231, 241) is
    // 0x00F1E7DF.
    return r | g << 8 | b << 16;
}

// A skin's display name; one that is not found leaves a member no record
// set and compares as an empty text.
void MergeSkin(std::string& member, bool found, const std::string& name)
{
    // While the member is unset, a skin that is not found is passed over and the next record still
    // counts as the first. After a name has been stored, it compares as an empty text and gives
    // "mixed".
    if (found || member != kUnset)
        MergeText(member, found ? name : std::string(), Text(IDS_MIXED));
}

void MergeTransparencyText(std::string& member, int transparency)
{
    // The percentage is cut, not rounded: 128 * 100 / 255 is 50.19 and shows as "50 %".
    if (member == kUnset)
        member = Decimal(static_cast<long long>(static_cast<double>(transparency) * 100.0 / 255.0)) + " %";
    else
        member = Text(IDS_MIXED);
}

// A kind flag stays set while every record merged so far is of its kind.
void MergeKindFlags(const ShapeByFrame& r, const CShapeParent& d, bool html5, CSelectionProperties& p)
{
    // A flag can be cleared here but not set, so the "all" flags must be on before the first
    // record. One record of another kind turns its flag off for the rest of the selection.
    auto keep = [](int& flag, bool is) {
        if (!is)
            flag = 0;
    };
    // Each kind's own flag, named in its row of the kind table.
    const std::uint64_t flags = r.GetObjectKind() ? r.GetObjectKind()->flags : 0;
    // Each row names its flag through a pointer to member, so a new kind needs a row in the table
    // and no code here. Rows without one are skipped. A record without a kind has flags 0 and
    // clears each flag the rows name.
    for (const CObjectKind& kind : ObjectKinds())
        if (kind.allOfKind)
            keep(p.*kind.allOfKind, (flags & kind.flags) != 0);
    // Text fields are excluded, although MergeTextRecord handles both.
    keep(p.m_bAllTextShapes, r.IsText() && !r.IsTextField());
    keep(p.m_bAllClips, (r.IsSprite() || r.IsComponent()) && !r.IsButton());
    keep(p.m_bAllListBoxes, r.IsListBox() || r.IsComboBox());
    p.m_bAllReservedKind = 0;
    keep(p.m_bAllJQuery, r.IsJQuery());
    keep(p.m_bAllGroups, r.IsGroup());
    // The "any" flags work the other way round from the "all" ones: they start off, and a single
    // record turns them on.
    if (r.IsBones())
        p.m_bAnyBones = 1;
    if (r.IsTextGlyph() || r.IsNonTextGlyph() || r.IsSpriteGlyph())
        p.m_bAnyGlyph = 1;
    const bool placed = r.IsSwf() || r.IsFlvSprite() || r.IsGifSprite() || r.IsImported3DSprite() || r.IsSprite()
        || r.IsComponent() || r.IsTextField() || r.IsGroup() || r.IsButton() || r.IsDiv()
        || r.IsJQuery();
    // A record placed as a whole object is neither a drawn shape nor a text shape, whatever was
    // merged before it.
    if (placed) {
        p.m_bAllDrawnShapes = 0;
        p.m_bAllTextShapes = 0;
    }
    if (r.IsButton())
        p.m_bAllClips = 0;
    if (!r.IsButton() && !r.IsMasked()) {
        p.m_bAnyUnmaskedNonButton = 1;
        if (html5 && d.GetFillBitmap() && (r.IsNonText() || d.IsVectorShape()))
            p.m_bAnyUnmaskedNonButton = 0;
    }
    if (!r.IsMask() && !r.IsMasked())
        p.m_bAnyUnmaskedNonMask = 1;
}

// The name, kept while every record has the same, and the selection's
// position from the stage's origin (or the edited symbol's).
void MergeNameAndPosition(const CShapeParent& d, CSelectionProperties& p)
{
    const CMainFrameState& main = GetMainFrameState();
    p.m_sName = p.m_sName == kUnset ? d.Name() : std::string();
    // Coordinates count from the edited symbol's origin while one is open, otherwise from the
    // stage's.
    const bool inSymbol = main.m_EditedSymbol != nullptr;
    const double originX = inSymbol ? main.m_GlyphOriginX : main.m_StageOriginX;
    const double originY = inSymbol ? main.m_GlyphOriginY : main.m_StageOriginY;
    // Guards the divisions below: a zoom of zero or less is taken as 1.
    const double zoom = main.m_Zoom > 0.0f ? main.m_Zoom : 1.0;
    // Taken from the bounds of the whole selection in the main state, so it does not depend on the
    // record. With left 150, origin 50 and zoom 2 the first number is "50.0".
    p.m_sPosition = "(" + Fixed((main.m_SelectionLeft - originX) / zoom, "%#6.1f") + ", "
        + Fixed((main.m_SelectionTop - originY) / zoom, "%#6.1f") + ")";
}

// The texts every kind of record has.
void MergeCommonTexts(const ShapeByFrame& r, const CShapeParent& d, bool html5, const std::string& mixed,
                      CSelectionProperties& p)
{
    // An easing whose name cannot be found is left out, and the member keeps what earlier records
    // gave it.
    if (std::string easing; GetDocumentHost().GetEasingName(r.GetEasing(), easing))
        MergeText(p.m_sEasing, easing, mixed);
    // The default stands when the definition has no motion path; otherwise the path's own name is
    // put in its place.
    std::string path = Text(IDS_NONE);
    if (const CMotionPath* motion = d.GetMotionPath())
        motion->GetDisplayNameLower(path);
    MergeText(p.m_sMotionPath, path, mixed);
    if (!r.IsSprite() && !r.IsComponent()) {
        p.m_sLibraryClip = mixed;
    } else if (p.m_sLibraryClip == kUnset) {
        // "No" is the answer until the lookup finds a name for the definition's movie.
        p.m_sLibraryClip = Text(IDS_NO);
        if (std::string name; GetDocumentHost().FindLibraryClipName(d.GetMovie(), name))
            p.m_sLibraryClip = name;
    }
    // The icon of a group's only member (group definitions keep no member
    // list of their own, so widget groups count their members here too).
    std::string icon;
    // The icon is read for exactly one child; with several, MergeCount does not use the text.
    if (r.GetChildCount() == 1)
        if (const ShapeByFrame* only = r.GetChildAt(0))
            only->GetJQueryIconAttribute(icon);
    MergeCount(p.m_sWidgetIcon, r.GetChildCount(), icon, mixed);
    // SWF records are left out because MergeSwfRecord fills this member with their actual
    // parameter text instead of a "yes".
    if (!r.IsSwf()) {
        if (d.GetParameterCount() > 0)
            MergeText(p.m_sClipParameters, Text(IDS_YES), mixed);
        NoneIfEmpty(p.m_sClipParameters);
    }
    // The cast gives null for definitions that are not sprites, and these count as having no
    // script.
    const auto* clip = dynamic_cast<const CShapeSprite*>(&d);
    p.m_sScript = Text(clip && !clip->m_Documentation.empty() ? IDS_YES : IDS_NONE);
    MergeEffects(p.m_sTransitions, [&] { return d.GetTransitionCount(); }, [&](int i) { return d.GetTransitionAt(i); });
    MergeEffects(p.m_sSpinRotate, [&] { return d.GetSpinRotateEffectCount(); },
        [&](int i) { return d.GetSpinRotateEffectAt(i); });
    // The last argument has the asterisks taken out of these names.
    MergeEffects(p.m_sMotionScript, [&] { return d.GetMotionScriptEffectCount(); },
        [&](int i) { return d.GetMotionScriptEffectAt(i); }, true);
    MergeEffects(p.m_s3dEffects, [&] { return d.Get3dEffectCount(); }, [&](int i) { return d.Get3dEffectAt(i); });
    // The same two members hold different effects depending on the style: CSS and Textillate
    // effects for HTML5, the two filter sets otherwise. The style comes from the main state, so it
    // does not vary with the record.
    if (html5) {
        MergeEffects(p.m_sFilters8, [&] { return d.GetCssEffectCount(); }, [&](int i) { return d.GetCssEffectAt(i); });
        MergeCount(p.m_sFilters10, d.GetTextillateEffectCount(), Text(IDS_YES), mixed);
    } else {
        MergeEffects(p.m_sFilters8, [&] { return d.GetFilterEffectV8Count(); },
            [&](int i) { return d.GetFilterEffectV8At(i); });
        MergeEffects(p.m_sFilters10, [&] { return d.GetFilterEffectV10Count(); },
            [&](int i) { return d.GetFilterEffectV10At(i); });
    }
    std::string blend;
    d.GetBlendModeName(blend);
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can have for non-ASCII text.
    std::transform(blend.begin(), blend.end(), blend.begin(), [](unsigned char c) { return std::tolower(c); });
    MergeText(p.m_sBlendMode, blend, mixed);
    // A blend mode without a name gives an empty text, shown as "none".
    NoneIfEmpty(p.m_sBlendMode);
    MergeText(p.m_sDropShadow, Text(r.HasDropShadow() ? IDS_YES : IDS_NONE), mixed);
    NoneIfEmpty(p.m_sDropShadow);
    // One sound in any of the three button states is enough for "yes".
    const bool sounds = d.GetUpSound() || d.GetOverSound() || d.GetDownSound();
    MergeText(p.m_sSounds, Text(sounds ? IDS_YES : IDS_NONE), mixed);
    NoneIfEmpty(p.m_sSounds);
}

// The values every kind of record has.
void MergeCommonValues(const ShapeByFrame& r, const CShapeParent& d, const std::string& mixed, CSelectionProperties& p)
{
    MergeYesNo(p.m_nButtonStates, r.HasButtonStates());
    MergeYesNo(p.m_nSkeleton, r.HasSkeleton());
    MergeYesNo(p.m_nButton, r.IsButton());
    MergeYesNo(p.m_nNmFlag, d.m_NmFlag != 0);
    MergeYesNo(p.m_nMask, r.IsMask());
    MergeYesNo(p.m_nSymbolFlag, d.GetSymbolFlag() != 0);
    MergeText(p.m_sMaskDepth, Decimal(d.GetMaskDepth()), mixed);
    // Steps of 25 become an index: 100 gives 0, 125 gives 1 and 200 gives 4. A first value of 225
    // gives 5, above the limit, and is stored as 5, the mixed value.
    MergeChoice(p.m_nHitArea, d.GetHitAreaValue() / 25 - 4, 4, 5);
    std::string puNu;
    d.GetPuText(puNu);
    MergeText(p.m_sSymbolPuNu, puNu, mixed);
}

// Text shapes and text fields.
void MergeTextRecord(const ShapeByFrame& r, const CShapeParent& d, CSelectionProperties& p)
{
    p.m_bAllDrawnShapes = 0;
    // Steps of ten become an index: 60 gives 0, 100 gives 4 and 160 gives 10, the last choice. A
    // first value of 170 gives 11 and so counts as mixed.
    MergeChoice(p.m_nLineSpacing, d.GetLineSpacing() / 10 - 6, 10, 11);
    MergeChoice(p.m_nAlignment, d.GetTextAlignment(), 3, 4);
    MergeYesNo(p.m_nMultiline, d.HasSeveralLines());
    // The fill members are shared with drawn shapes, so text and drawing in one selection are
    // compared by colour.
    MergeColor(p.m_sFill, p.m_nFirstFillColor, p.m_nBodyTransparency, r.GetBodyColor(), r.GetBodyTransparency());
    std::string text;
    d.GetText(text);
    MergeText(p.m_sText, ReplaceLineBreaks(text), Text(IDS_MIXED_TYPE));
    if (r.IsTextField()) {
        const std::string specs = Text(IDS_MIXED_SPECS);
        MergeText(p.m_sTextFieldEf, Text(d.GetTextFieldFlags() >= 1 ? IDS_YES : IDS_NO), specs);
        MergeText(p.m_sTextFieldLe, Decimal(d.GetTextFieldLe()), specs);
        MergeYesNo(p.m_nReadOnly, d.IsReadOnly());
        MergeYesNo(p.m_nSelectable, d.GetTextFieldXs() != 0);
        MergeYesNo(p.m_nWordWrap, d.GetWordWrap() != 0);
        MergeYesNo(p.m_nPassword, d.IsPassword());
        MergeYesNo(p.m_nHtml, d.IsHtml());
        MergeYesNo(p.m_nScrollBar, d.HasScrollBar());
        MergeYesNo(p.m_nBorder, d.HasBorder());
        MergeYesNo(p.m_nMultilineField, d.IsMultiline());
        // The values below live in the text field class itself, not behind the common definition,
        // hence the cast.
        if (const auto* field = dynamic_cast<const CTextField*>(&d)) {
            // Differing variable names leave the member empty instead of "mixed", and an empty
            // member stays empty from then on.
            if (p.m_sVariableName == kUnset)
                p.m_sVariableName = field->m_VariableName;
            else if (p.m_sVariableName != field->m_VariableName)
                p.m_sVariableName.clear();
            MergeText(p.m_sFieldSpecs, field->GetScrollSpecsText(), specs);
            // Without a scroll bar there is no skin to show, so such a field does not disturb the
            // skin found for others.
            if (field->HasScrollBar()) {
                std::string skin;
                const bool found = GetDocumentHost().FindComponentSkinName(field->m_SkinName, skin);
                MergeSkin(p.m_sSkin, found, skin);
            }
        }
    }
}

// Placed SWF movies.
void MergeSwfRecord(const ShapeByFrame& r, const CShapeParent& d, const std::string& mixed, CSelectionProperties& p)
{
    p.m_bAllDrawnShapes = p.m_bAllTextShapes = 0;
    std::string file;
    d.GetFilePath(file);
    // Keeps the part after the last backslash: "media\intro.swf" gives "intro.swf". Without a
    // backslash find_last_of returns npos, and npos + 1 wraps to 0, so the whole text is kept.
    if (p.m_sSource == kUnset)
        p.m_sSource = file.substr(file.find_last_of('\\') + 1);
    else
        p.m_sSource = mixed;
    if (const auto* swf = dynamic_cast<const CShapeSwf*>(&d)) {
        std::string parameters;
        swf->GetParameters(parameters);
        MergeText(p.m_sClipParameters, parameters, mixed);
    }
    // Comes after the merge, so a movie without parameters shows "none" and not an empty text.
    NoneIfEmpty(p.m_sClipParameters);
    MergeTransparencyText(p.m_sTransparency, r.GetBodyTransparency());
    MergeYesNo(p.m_nSwfEm, d.GetSwfEm() != 0);
}

// Components and widgets: their version, source, label, colours, skin and
// the choices of each kind.
void MergeComponentRecord(const ShapeByFrame& r, const CShapeParent& d, bool html5, const std::string& mixed,
                          CSelectionProperties& p)
{
    p.m_bAllDrawnShapes = p.m_bAllTextShapes = 0;
    // 2 and 1 stand for the two ActionScript forms, 0 for the plain form. The AS3 test comes first
    // and wins. The branches below depend on this number and not on `choice`, which is the index
    // to show.
    const int version = d.IsComponentAS3() ? 2 : d.IsComponentAS2() ? 1 : 0;
    // A plain-form push button is the third of its versions, like the
    // kinds of set B; other plain components show their second.
    const int choice = version == 2 ? 0 : version == 1 ? 1 : d.IsComponentSetB() || d.IsPushButton() ? 2 : 1;
    // 0 to 2 are real choices and 3 means mixed; since no record yields 3, it stays.
    if (p.m_nComponentVersion == -1)
        p.m_nComponentVersion = choice;
    else if (p.m_nComponentVersion != choice)
        p.m_nComponentVersion = 3;
    if (r.IsSlideShow())
        MergeChoice(p.m_nAlignment, d.GetTextAlignment(), 2, 3);
    // A range of 0 to 100 without a step counts as the default; a difference in one of the three
    // values makes it custom.
    const bool defaultSlider = d.GetSliderMin() == 0 && d.GetSliderMax() == 100 && d.GetSliderStep() == 0;
    MergeText(p.m_sSliderSpecs, Text(defaultSlider ? IDS_DEFAULT_SPECS : IDS_CUSTOM_SPECS), mixed);
    // The plain form has neither specs nor a font to show, so both texts are emptied.
    if (version == 0) {
        p.m_sComponentSpecs.clear();
        p.m_sComponentFont.clear();
    } else {
        const bool defaultSpecs = d.GetComponentBan() == 45 && d.GetComponentBth() == 2;
        MergeText(p.m_sComponentSpecs, Text(defaultSpecs ? IDS_DEFAULT_SPECS : IDS_CUSTOM_SPECS), mixed);
        std::string font;
        d.GetFontName(font);
        // Name and size are compared as one text, so two records with the same font in different
        // sizes give "mixed".
        MergeText(p.m_sComponentFont, font + " " + Decimal(d.GetFontSize()), mixed);
    }
    if (version == 0)
        p.m_sLibraryClip = mixed;
    // Where the content comes from.
    if (version == 0) {
        std::string file;
        d.GetFilePath(file);
        p.m_sSource = p.m_sSource == kUnset ? file : mixed;
    } else if (p.m_sSource != kUnset) {
        // Something is already stored, so the content of this record is not looked at.
        p.m_sSource = mixed;
    } else if (r.IsScrollPane()) {
        const int pages = d.GetPageCount();
        // The page kind is read when there is exactly one page, so index 0 exists.
        p.m_sSource = pages == 0 ? Text(IDS_NONE) : pages > 1 ? Text(IDS_MULTIPLE) : PageKindText(d.GetPageKind(0));
    } else if (r.IsSlideShow()) {
        const int slides = d.GetSlideCount();
        p.m_sSource = Text(slides == 0 ? IDS_NONE : slides == 1 ? IDS_SINGLE_SLIDE : IDS_MULTIPLE_SLIDES);
    } else if (r.IsMediaPlayer()) {
        p.m_sSource = Text(d.GetMediaItemCount() == 0 ? IDS_EMPTY : IDS_HAS_ITEMS);
    } else if (r.IsMenu()) {
        // Menus and trees report whether they have items through the clip parameters and leave the
        // source unset.
        p.m_sClipParameters = Text(d.GetMenuItemCount() > 0 ? IDS_YES : IDS_NONE);
    } else if (r.IsTree()) {
        const auto* tree = dynamic_cast<const CShapeTree*>(&d);
        // Both the cast and the root may be null; either case counts as an empty tree.
        const CTreeComponentTreeItem* root = tree ? tree->GetTreeRoot() : nullptr;
        p.m_sClipParameters = Text(root && root->GetChildCount() > 0 ? IDS_YES : IDS_NONE);
    }
    std::string label;
    // These kinds keep their label as text. For the other components the label comes from
    // GetFontAlias, whatever its name suggests.
    if (r.IsSlideShow() || r.IsListBox() || r.IsComboBox() || r.IsMenu() || r.IsTree() || r.IsWindow())
        d.GetText(label);
    else
        d.GetFontAlias(label);
    MergeText(p.m_sWidgetLabel, label, Text(IDS_MIXED_TYPE));
    // The style getters return int, while the colours are compared and taken apart as unsigned
    // values.
    const auto key = [](int value) { return static_cast<uint32_t>(value); };
    MergeKeyColor(p.m_sArrowColor, p.m_nFirstArrowColor, key(d.GetStyleArk()));
    MergeKeyColor(p.m_sBackgroundColor, p.m_nFirstBackgroundColor, key(d.GetStyleBgk()));
    MergeKeyColor(p.m_sBorderKeyColor, p.m_nFirstBorderKeyColor, key(d.GetStyleBrk()));
    MergeKeyColor(p.m_sCheckColor, p.m_nFirstCheckColor, key(d.GetStyleChk()));
    MergeKeyColor(p.m_sFaceColor, p.m_nFirstFaceColor, key(d.GetStyleFak()));
    MergeKeyColor(p.m_sScrollBarColor, p.m_nFirstScrollBarColor, key(d.GetStyleSbk()));
    MergeKeyColor(p.m_sScrollTrackColor, p.m_nFirstScrollTrackColor, key(d.GetStyleStk()));
    MergeKeyColor(p.m_sSelectionColor, p.m_nFirstSelectionColor, key(d.GetStyleSek()));
    MergeKeyColor(p.m_sTextColor, p.m_nFirstTextColor, key(d.GetStyleTck()));
    MergeKeyColor(p.m_sTextSelectedColor, p.m_nFirstTextSelectedColor, key(d.GetStyleTsk()));
    MergeKeyColor(p.m_sTbgColor, p.m_nFirstTbgColor, key(d.GetTbg()));
    MergeKeyColor(p.m_sCl1Color, p.m_nFirstCl1Color, d.GetColorCl1());
    MergeKeyColor(p.m_sCl2Color, p.m_nFirstCl2Color, d.GetColorCl2());
    // The skin: a media player's style, a component's skin by its name.
    if (r.IsSlideShow() && html5) {
        const auto* show = dynamic_cast<const CShapeSlideShow*>(&d);
        const CHeldEffect* navigation = show ? show->GetHtml5Skin() : nullptr;
        MergeSkin(p.m_sSkin, navigation != nullptr, navigation ? navigation->GetDisplayName() : std::string());
    } else {
        std::string key2, name;
        // A media player of version 1 names a style, looked up in its own list, while version 2
        // components look up a skin by name. Other combinations merge no skin at all.
        if (r.IsMediaPlayer() && version == 1 && !html5) {
            d.GetMediaPlayerString(key2);
            MergeSkin(p.m_sSkin, GetDocumentHost().FindMediaPlayerStyleName(key2, name), name);
        } else if (version == 2) {
            d.GetSkinName(key2);
            MergeSkin(p.m_sSkin, GetDocumentHost().FindComponentSkinName(key2, name), name);
        }
    }
    MergeYesNo(p.m_nScrollPaneMp, d.GetScrollPaneMp() != 0);
    MergeYesNo(p.m_nMultipleSelection, d.AllowsMultipleSelection());
    // The member asks for vertical, hence the negation.
    MergeYesNo(p.m_nSliderVertical, !d.IsHorizontal());
    MergeYesNo(p.m_nComponentBo, d.GetComponentBo() != 0);
    MergeYesNo(p.m_nStyleGradient, d.GetStyleGradient() != 0);
    MergeYesNo(p.m_nStyleLiquid, d.GetStyleLiquid() != 0);
    MergeYesNo(p.m_nStyleShaded, d.GetStyleShaded() != 0);
    MergeYesNo(p.m_nSpectrumAgl, d.GetSpectrumAgl() != 0);
    MergeYesNo(p.m_nSpectrumSba, d.GetSpectrumSba() != 0);
    const int ds = d.GetComponentDs();
    // Maps 10, 20 and 30 to the choices 1 to 3; other values become 0, so an unexpected number
    // cannot be taken for the mixed value 4.
    MergeChoice(p.m_nComponentDs, ds == 10 ? 1 : ds == 20 ? 2 : ds == 30 ? 3 : 0, 3, 4);
    if (r.IsSlideShow()) {
        MergeYesNo(p.m_nSlideShowNa, d.GetSlideShowNa() != 0);
        // This member has two uses. For a slide show it is a yes/no value, where 2 means mixed;
        // for a media player, below, it is a choice from 0 to 2, where 3 means mixed.
        MergeYesNo(p.m_nLoopOrValue, d.GetSlideShowL() != 0);
        MergeChoice(p.m_nSlideShowSs, d.GetSlideShowSs(), 2, 3);
    }
    if (r.IsMediaPlayer()) {
        const int value = d.GetMediaPlayerValue();
        MergeChoice(p.m_nLoopOrValue, value == 1 || value == 2 ? value : 0, 2, 3);
    }
    if (r.IsSlideShow() || r.IsMediaPlayer()) {
        MergeYesNo(p.m_nMediaSb, d.GetMediaPlayerSb() != 0);
        const int sm = d.GetMediaPlayerSm();
        // Values outside 1 to 3 fall back to choice 0, which keeps them apart from the mixed value
        // 4.
        MergeChoice(p.m_nMediaSm, sm >= 1 && sm <= 3 ? sm : 0, 3, 4);
        MergeYesNo(p.m_nUf, d.GetUf() != 0);
        MergeText(p.m_sMediaSd, Decimal(d.GetMediaPlayerSd()), mixed);
        MergeText(p.m_sMediaFt, Decimal(d.GetMediaPlayerFt()), mixed);
        MergeText(p.m_sMediaAv, Decimal(d.GetMediaPlayerAv()), mixed);
        // The six colours have to match together; one that differs makes the set custom.
        const bool defaultColors = d.GetDc() == Rgb(223, 231, 241) && d.GetCb() == Rgb(215, 223, 233)
            && d.GetBc() == Rgb(252, 252, 252) && d.GetColor1() == Rgb(131, 153, 187)
            && d.GetColor2() == Rgb(131, 153, 187) && d.GetColor3() == Rgb(215, 223, 233);
        MergeText(p.m_sColorSpecs, Text(defaultColors ? IDS_DEFAULT_SPECS : IDS_CUSTOM_SPECS), mixed);
    }
    if (r.IsScrollPane()) {
        // Scroll panes know four settings, with 4 as mixed, while list and combo boxes know two,
        // with 2 as mixed, although both use the same member.
        const int hide = d.GetAutoHide();
        MergeChoice(p.m_nAutoHide, hide >= 1 && hide <= 3 ? hide : 0, 3, 4);
    } else if (r.IsListBox() || r.IsComboBox()) {
        MergeChoice(p.m_nAutoHide, d.GetAutoHide() == 1 ? 1 : 0, 1, 2);
    }
}

// Drawn shapes; a symbol answers for the drawing it shows. False for a
// symbol that shows none: nothing more of the record is merged.
bool MergeDrawnRecord(const ShapeByFrame& r, const std::string& mixed, CSelectionProperties& p)
{
    p.m_bAllTextShapes = 0;
    MergeYesNo(p.m_nSymbol, r.IsSymbol());
    // From here on `source` is what gets read. It is the record itself or the drawing of a symbol,
    // so a symbol and a plain shape can be compared by fill and outline.
    const ShapeByFrame* source = &r;
    if (r.IsSymbol()) {
        source = r.GetSymbolDrawing();
        if (!source)
            return false;
    }
    MergeYesNo(p.m_nFilled, source->HasFill());
    MergeYesNo(p.m_nClosed, source->IsClosed());
    MergeChoice(p.m_nThickness, ThicknessChoice(source->GetScaledOutlineThickness()), 10, 11);
    MergeText(p.m_sOutline, Text(source->GetBos() != 0 ? IDS_YES : IDS_NONE), mixed);
    const CShapeParent* sourceDefinition = source->GetShape();
    const bool gradient = source->GetGradient() != nullptr;
    const bool bitmap = sourceDefinition && sourceDefinition->GetFillBitmap();
    // The fill is either a colour or a word for its type, and a gradient goes before a bitmap. Red
    // and then blue give "mixed colors"; a further plain colour leaves that, and a gradient after
    // it gives "mixed type".
    if (p.m_sFill == kUnset) {
        if (gradient || bitmap) {
            p.m_sFill = Text(gradient ? IDS_GRADIENT : IDS_BITMAP);
        } else {
            MergeColor(p.m_sFill, p.m_nFirstFillColor, p.m_nBodyTransparency, source->GetBodyColor(),
                source->GetBodyTransparency());
        }
    } else if (!gradient && !bitmap && IsColorText(p.m_sFill)) {
        // Colour meets colour: MergeColor compares the numbers and decides between keeping the
        // text and "mixed colors".
        MergeColor(p.m_sFill, p.m_nFirstFillColor, p.m_nBodyTransparency, source->GetBodyColor(),
            source->GetBodyTransparency());
    } else if (gradient) {
        if (p.m_sFill != Text(IDS_GRADIENT))
            p.m_sFill = Text(IDS_MIXED_TYPE);
    } else if (bitmap) {
        if (p.m_sFill != Text(IDS_BITMAP))
            p.m_sFill = Text(IDS_MIXED_TYPE);
    } else if (p.m_sFill != Text(IDS_MIXED_COLORS)) {
        // A plain colour has met a gradient, a bitmap or an earlier "mixed type". "Mixed colors"
        // is left out of this, since one more colour does not change the type.
        p.m_sFill = Text(IDS_MIXED_TYPE);
    }
    // The outline keeps its first colour and transparency in members of its own, so it does not
    // disturb the comparison of the fill.
    MergeColor(p.m_sBorderColor, p.m_nFirstBorderColor, p.m_nBorderTransparency, source->GetOutlineColor(),
        source->GetOutlineTransparency());
    return true;
}

// The kinds with values of their own besides their branch.
void MergeTrailingValues(const ShapeByFrame& r, const CShapeParent& d, const std::string& mixed,
                         CSelectionProperties& p)
{
    // Menus borrow this member from the text fields, so a menu and a text field in one selection
    // are compared with each other.
    if (r.IsMenu())
        MergeText(p.m_sTextFieldLe, Decimal(d.GetMenuIh()), mixed);
    if (r.IsImported3DSprite()) {
        MergeText(p.m_sRotationX, Decimal(d.GetRotationX()), mixed);
        MergeText(p.m_sRotationY, Decimal(d.GetRotationY()), mixed);
        MergeText(p.m_sCameraX, Decimal(d.GetCenterX()), mixed);
        MergeText(p.m_sCameraY, Decimal(d.GetCenterY()), mixed);
        MergeText(p.m_sCameraZ, Decimal(d.GetCenterZ()), mixed);
        MergeText(p.m_sCameraLp, Decimal(d.GetImported3DLp()), mixed);
        // Three decimals are kept: 1.5 shows as "1.500", and scales that agree to three decimals
        // compare as equal.
        MergeText(p.m_sScale3D, Fixed(d.GetImported3DScale(), "%#6.3f"), mixed);
        if (const auto* model = dynamic_cast<const CShapeImported3DSprite*>(&d)) {
            MergeText(p.m_sImported3DString1, model->m_TextureFile, mixed);
            MergeText(p.m_sImported3DString2, model->m_TextureClass, mixed);
            MergeText(p.m_sImported3DString3, model->m_SequenceName, mixed);
        }
    }
}

}  // namespace

// Call once for each record of a selection, with the same properties object. Records that are not
// editable, not selected or without a definition return before anything is counted, so they have
// no influence on the result.
void ShapeByFrame::AddToSelectionProperties(CSelectionProperties& p) const
{
    if (!IsEditable() || !m_Shape)
        return;
    if (!IsSelected())
        return;
    const CShapeParent& d = *m_Shape;
    const bool html5 = IsHtml5Style(GetMainFrameState().m_SkillLevel);
    const std::string mixed = Text(IDS_MIXED);
    ++p.m_nCount;
    // The common parts must run before the branches below, which override some of their results: a
    // plain-form component, for one, replaces the library clip text, and the branches clear "all"
    // flags that may still be on.
    MergeKindFlags(*this, d, html5, p);
    MergeNameAndPosition(d, p);
    MergeCommonTexts(*this, d, html5, mixed, p);
    MergeCommonValues(*this, d, mixed, p);

    // The record's own kind.
    if (IsText() || IsTextField()) {
        // The first branch that matches wins. A record for which several of these tests hold is
        // merged as the earliest kind, so the order of the tests is part of the behaviour.
        MergeTextRecord(*this, d, p);
    } else if (IsSwf()) {
        MergeSwfRecord(*this, d, mixed, p);
    } else if (IsFlvSprite() || IsGifSprite() || IsImported3DSprite()) {
        p.m_bAllDrawnShapes = p.m_bAllTextShapes = 0;
        std::string file;
        d.GetFilePath(file);
        // The full path is shown here, whereas SWF movies show just the file name.
        p.m_sSource = p.m_sSource == kUnset ? file : mixed;
        MergeTransparencyText(p.m_sTransparency, m_BodyTransparency);
    } else if (IsJQuery()) {
        p.m_bAllDrawnShapes = p.m_bAllTextShapes = 0;
        std::string label;
        d.GetText(label);
        MergeText(p.m_sWidgetLabel, label, Text(IDS_MIXED_TYPE));
    } else if (IsDiv()) {
        p.m_bAllDrawnShapes = p.m_bAllTextShapes = 0;
        std::string label;
        d.GetText(label);
        // Cuts before merging: "navigation" has ten characters and becomes "navigatio...", while
        // nine or fewer stay whole. Two longer labels with the same first nine characters
        // therefore count as equal.
        if (label.size() > 9)
            label = label.substr(0, 9) + "...";
        MergeText(p.m_sWidgetLabel, label, Text(IDS_MIXED_TYPE));
    } else if (IsComponent()) {
        MergeComponentRecord(*this, d, html5, mixed, p);
    } else if (IsSprite()) {
        p.m_bAllDrawnShapes = p.m_bAllTextShapes = 0;
        MergeTransparencyText(p.m_sTransparency, m_BodyTransparency);
    } else if (!MergeDrawnRecord(*this, mixed, p)) {
        // A symbol without a drawing stops here. It has already been counted and its common values
        // merged, but the trailing values are skipped.
        return;
    }
    MergeTrailingValues(*this, d, mixed, p);
}

void ShapeByFrame::GetJQueryIconAttribute(std::string& out) const
{
    // Cleared first, so the caller's old text does not survive when there is no definition, no
    // attribute list or no matching name.
    out.clear();
    const CJQueryWidgetParameters* attributes = m_Shape ? JQueryAttributesOf(*m_Shape) : nullptr;
    std::string name, value;
    // The list gives no count: the loop runs until GetNameValueAt returns false, and does not
    // start when the attributes are null. If the name occurs twice, the first value is taken.
    for (int i = 0; attributes && attributes->GetNameValueAt(i, name, value); ++i)
        if (name == "data-icon") {
            out = value;
            return;
        }
}
