/*
 * Implements the preloader effects: their settings are saved to and loaded from tagged records,
 * copied, shown as editable rows and turned into script lines. CreatePreloader picks the kind by
 * record tag, and PreloaderFromHeld then runs Load and attaches the gradient bands that follow.
 * For editing, BuildParameters makes rows under numeric ids and ReadParameters takes the values
 * back by the same ids, so the two must change together. For output, AppendFrameScript reads a
 * frame script and CustomizeFrameScript puts the settings in place of its markers.
 */
#include "effects/Preloaders.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <type_traits>

#include "common/TextFile.h"
#include "format/zev/ReadingState.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/ActionSupport.h"
#include "model/effect/HeldEffect.h"
#include "model/font/FontName.h"
#include "model/font/GlyphBuilder.h"
#include "platform/Folders.h"
#include "ui/UiHost.h"

namespace {

// The text in a frame script that InsertAtMarkers replaces; it has to match the script files
// letter for letter.
constexpr std::string_view kMarker = "// customize here";

// Reads or writes a kind's fields in record order.
struct FieldReader {
    CRecordReader& in;
    // Stays false after the first failure, so the fields behind it are not read and keep their
    // values. The visitor returns nothing, which makes this the only way LoadFields learns of a
    // failure.
    bool ok = true;
    void operator()(const char* tag, int& value)
    {
        if (ok)
            ok = in.LooseInt(value, tag);
    }
    void operator()(const char* tag, std::string& value)
    {
        if (ok)
            ok = in.Text(value, tag);
    }
};

// Keeps no state of its own; the Save methods ask the writer once at the end whether it went well.
struct FieldWriter {
    CRecordWriter& out;
    void operator()(const char* tag, int value) { out.Int(tag, value); }
    void operator()(const char* tag, const std::string& value) { out.Text(tag, value); }
};

// 0xRRGGBB from 0x00BBGGRR and back; the high byte goes.
uint32_t Rgb(uint32_t colorRef) { return (colorRef & 0xFF) << 16 | (colorRef & 0xFF00) | (colorRef >> 16 & 0xFF); }
// Swaps red and blue and sets the top byte to 255. Windows red, 0x000000FF, becomes 0xFFFF0000,
// which as an int is -65536.
int OpaqueRgb(uint32_t colorRef) { return static_cast<int>(0xFF000000u | Rgb(colorRef)); }

// One script assignment: the prefix "_pl_.", the name "dx" and the value 5 give "_pl_.dx = 5;" and
// a line break.
std::string Line(const char* prefix, const char* name, int value)
{
    return std::string(prefix) + name + " = " + std::to_string(value) + ";\r\n";
}

// The caller must have consumed the record's tag already, because reading starts at the first
// field. On failure the fields read so far keep their new values, so a caller should drop the
// object.
template <class Kind>
int LoadFields(Kind& kind, CRecordReader& in, const char* className)
{
    in.SetClass(className);
    FieldReader reader{in};
    // The reader is passed as a named object and not as a temporary, so that its ok can be read
    // afterwards.
    Kind::Fields(kind, reader);
    return reader.ok ? 1 : 0;
}

// Copies the fields a kind lists; the base part and the name stay.
template <class Kind>
void CopyFields(const Kind& from, Kind& to)
{
    // Works in two passes: the first notes the address of each target field, the second walks the
    // source and assigns by position. The cast holds only because both passes visit the same
    // fields with the same types in the same order. A Fields that skipped an entry by some
    // condition would break it.
    std::vector<void*> slots;
    Kind::Fields(to, [&](const char*, auto& value) { slots.push_back(&value); });
    size_t i = 0;
    Kind::Fields(from, [&](const char*, const auto& value) {
        *static_cast<std::remove_cvref_t<decltype(value)>*>(slots[i++]) = value;
    });
}

}  // namespace

// ---- The common base ----

void CPreloaderEffect::InsertAtMarkers(std::string& script, const std::string& block)
{
    // The search goes on behind the inserted block. With a marker at 10 and a block of 40
    // characters it resumes at 50, so a marker text inside the block, from a user's message for
    // example, is not expanded again and the loop ends. A script without a marker stays as it is.
    for (size_t at = script.find(kMarker); at != std::string::npos; at = script.find(kMarker, at + block.size()))
        script.replace(at, kMarker.size(), block);
}

// Returns 0 when the file cannot be read, and then no settings are inserted.
int CPreloaderEffect::AppendFrameScript(const char* file, std::string& script, bool customize) const
{
    // The effect's name is also the name of its folder, so the names given in the constructors
    // must match the folders on disk.
    const std::filesystem::path path = platform::ProgramFolder() / "Bin" / "AS3" / "Preloader frames" / m_Name / file;
    if (!ReadTextFile(path.string(), script))
        return 0;
    if (customize)
        CustomizeFrameScript(script);
    return 1;
}

int CPreloaderEffect::WritePreloaderFrame1(std::string& script) const
{
    return AppendFrameScript("frame1.as", script, true);
}

// The second frame is taken as it stands; the settings go into the first frame and its two
// connection variants.
int CPreloaderEffect::WritePreloaderFrame2(std::string& script) const
{
    return AppendFrameScript("frame2.as", script, false);
}

int CPreloaderEffect::WritePreloaderFrame1Dialup(std::string& script) const
{
    return AppendFrameScript("frame1_dialup.as", script, true);
}

int CPreloaderEffect::WritePreloaderFrame1Dsl(std::string& script) const
{
    return AppendFrameScript("frame1_dsl.as", script, true);
}

// ---- Text message ----

CTextPreloader::CTextPreloader() : CPreloaderEffect("TextMessagePreloader"), m_Message("Loading") {}

// The one list of this kind's fields, used by Save, Load and CopyTo alike, with Self const or not
// as the caller needs. A field added here is handled in all three, and its place sets its place in
// the record, so moving a line changes the file format.
template <class Self, class Visit>
void CTextPreloader::Fields(Self& self, Visit&& visit)
{
    visit("$pm$", self.m_Message);
    // Tags have meaning only inside their own record: "$pf$" is the font here and the file name in
    // CZevFilePreloader.
    visit("$pf$", self.m_FontName);
    visit("$pc$", self.m_TextColor);
    visit("$ps$", self.m_FontSize);
    visit("$pw$", self.m_FontWeight);
    visit("$pi$", self.m_Italic);
    visit("$ph$", self.m_CharSet);
    visit("$pb$", self.m_HasBar);
    visit("$pp$", self.m_Percent);
    visit("$bw$", self.m_BarWidth);
    visit("$bh$", self.m_BarHeight);
    visit("$bx$", self.m_OffsetX);
    visit("$by$", self.m_OffsetY);
    visit("$bt$", self.m_BarTransparency);
    visit("$bc$", self.m_BarColor);
}

// The tag goes first, because CreatePreloader chooses the class by it. Load does not read it back.
int CTextPreloader::Save(CRecordWriter& writer) const
{
    writer.Tag("$tpr$");
    Fields(*this, FieldWriter{writer});
    return writer.Ok() ? 1 : 0;
}

int CTextPreloader::Load(CRecordReader& reader) { return LoadFields(*this, reader, "CTextPreloader"); }

// A target of another kind is left untouched, with no sign to the caller.
void CTextPreloader::CopyTo(CEffect& target) const
{
    if (auto* other = dynamic_cast<CTextPreloader*>(&target))
        CopyFields(*this, *other);
}

// Starts from a fresh object, so what CopyFields does not list keeps its constructed value. The
// caller owns the result.
CEffect* CTextPreloader::Clone() const
{
    auto* copy = new CTextPreloader;
    CopyTo(*copy);
    return copy;
}

// Colours leave in Windows order without their top byte: a stored 0xFF112233 goes out as 0x332211.
void CTextPreloader::GetTextPreloaderValues(TextPreloaderValues& v) const
{
    v.percent = m_Percent;
    v.message = m_Message;
    v.fontSize = m_FontSize;
    v.textColor = Rgb(static_cast<uint32_t>(m_TextColor));  // RRGGBB and BBGGRR swap the same way
    v.fontName = m_FontName;
    v.fontWeight = m_FontWeight;
    v.italic = m_Italic;
    // The structure has one byte for the character set, so only the low eight bits go out.
    v.charSet = static_cast<uint8_t>(m_CharSet);
    v.hasBar = m_HasBar;
    v.barWidth = m_BarWidth;
    v.barHeight = m_BarHeight;
    v.barColor = Rgb(static_cast<uint32_t>(m_BarColor));
    v.barTransparency = m_BarTransparency;
    v.offsetX = m_OffsetX;
    v.offsetY = m_OffsetY;
}

void CTextPreloader::SetTextPreloaderValues(const TextPreloaderValues& v)
{
    m_Percent = v.percent;
    m_Message = v.message;
    m_FontSize = v.fontSize;
    // The swap back also restores the top byte: 0x332211 becomes 0xFF112233 again. Whatever the
    // top byte was before, it is 255 after a round trip.
    m_TextColor = OpaqueRgb(v.textColor);
    m_FontName = v.fontName;
    m_FontWeight = v.fontWeight;
    m_Italic = v.italic;
    m_CharSet = v.charSet;
    m_HasBar = v.hasBar;
    m_BarWidth = v.barWidth;
    m_BarHeight = v.barHeight;
    m_BarColor = OpaqueRgb(v.barColor);
    m_BarTransparency = v.barTransparency;
    m_OffsetX = v.offsetX;
    m_OffsetY = v.offsetY;
}

// Builds one block of assignments and puts it at the markers. The numbers need no quoting; the two
// texts do, since a quote in the message would otherwise end the literal.
void CTextPreloader::CustomizeFrameScript(std::string& script) const
{
    // The message and face are the user's text: quoted, never script.
    std::string block = "_pl_.text_message = '" + action_support::EscapeLiteral(m_Message) + "'; \r\n";
    // The style is reduced to flags: weight 700 is written as 1 and other weights as 0.
    // ReadParameters stores 700 for its bold styles and 400 for the rest.
    block += "_pl_.text_format = new TextFormat('" + action_support::EscapeLiteral(m_FontName) + "'," + std::to_string(m_FontSize) + "," +
             std::to_string(m_TextColor) + "," + (m_FontWeight == 700 ? "1" : "0") + "," + std::to_string(m_Italic) +
             ");";
    // Written as a script boolean, while the settings that follow are plain numbers.
    block += m_HasBar ? "_pl_.has_progress_bar = true;" : "_pl_.has_progress_bar = false;";
    block += "_pl_.progress_bar_width = " + std::to_string(m_BarWidth) + "; \r\n";
    block += "_pl_.progress_bar_height = " + std::to_string(m_BarHeight) + "; \r\n";
    block += "_pl_.dx = " + std::to_string(m_OffsetX) + "; \r\n";
    block += "_pl_.dy = " + std::to_string(m_OffsetY) + "; \r\n";
    // The stored integer is signed, so an opaque colour prints as a negative number; 0xFFFFFFFF
    // comes out as -1.
    block += "_pl_.progress_bar_color = " + std::to_string(m_BarColor) + "; \r\n";
    block += "_pl_.progress_bar_transparency = " + std::to_string(m_BarTransparency) + "; \r\n";
    InsertAtMarkers(script, block);
}

// ---- Gradient bar ----

CTolvanePreloader::CTolvanePreloader() : CPreloaderEffect("GradientBarPreloader") {}

// Holds the plain fields only. The delay and the two band lists stay outside, because the delay
// depends on the format version and the bands are records of their own. Save and CopyTo therefore
// treat them separately.
template <class Self, class Visit>
void CTolvanePreloader::Fields(Self& self, Visit&& visit)
{
    visit("$dx$", self.m_OffsetX);
    visit("$dy$", self.m_OffsetY);
    visit("$pt$", self.m_ProgressType);
    visit("$lt$", self.m_LineThickness);
    visit("$ts$", self.m_TextSize);
    visit("$tc$", self.m_TextColor);
    visit("$tb$", self.m_Bold);
    visit("$ta$", self.m_TextAlign);
    visit("$di$", self.m_Display);
    visit("$ip$", self.m_Padding);
    // The fields with Is belong to the rows labelled "top" and to the bands in m_First; those with
    // Os belong to "bottom" and m_Second.
    visit("$ilc$", self.m_IsLineColor);
    visit("$ila$", self.m_IsLineAlpha);
    visit("$ift$", self.m_IsFillType);
    visit("$ir$", self.m_IsRoundness);
    visit("$ow$", self.m_OsWidth);
    visit("$oh$", self.m_OsHeight);
    visit("$olc$", self.m_OsLineColor);
    visit("$ola$", self.m_OsLineAlpha);
    visit("$oft$", self.m_OsFillType);
    visit("$or$", self.m_OsRoundness);
}

// The order is fixed: tag, fields, delay, first bands, second bands. PreloaderFromHeld counts on
// the bands coming after the rest.
int CTolvanePreloader::Save(CRecordWriter& writer) const
{
    writer.Tag("$wpr$");
    Fields(*this, FieldWriter{writer});
    writer.Int("$ds$", m_DelayShowing);
    // The two lists use different save calls, so that on reading a band can be put back on its own
    // side. The first band that fails is reported and ends the save with 0; what was written
    // before it stays written.
    for (const auto& band : m_First)
        if (!band->SaveSecondary(writer)) {
            writer.ReportProblem("tolvane preloader -- pBand->Save(out)");
            return 0;
        }
    for (const auto& band : m_Second)
        if (!band->SaveTertiary(writer)) {
            writer.ReportProblem("tolvane preloader -- pBand->Save(out)");
            return 0;
        }
    return writer.Ok() ? 1 : 0;
}

// Reads up to the delay and no further. The bands are left to the caller, and band lists already
// in the object are not cleared.
int CTolvanePreloader::Load(CRecordReader& reader)
{
    if (!LoadFields(*this, reader, "CTolvanePreloader"))
        return 0;
    // Reset first, so that an object used before does not keep its old delay when the record has
    // none. Version 73 returns 1 with a delay of 0; version 74 reads "$ds$" and fails if that
    // fails.
    m_DelayShowing = 0;
    // The delay came with format 74.
    return reader.Version() < 74 || reader.LooseInt(m_DelayShowing, "$ds$") ? 1 : 0;
}

// Null for an index outside the list. The band still belongs to the list and goes when the list is
// cleared, as ParseGradientText does.
const CFilterGradientBand* CTolvanePreloader::GetFirstBandAt(int index) const
{
    return index >= 0 && index < GetFirstBandCount() ? m_First[static_cast<size_t>(index)].get() : nullptr;
}

const CFilterGradientBand* CTolvanePreloader::GetSecondBandAt(int index) const
{
    return index >= 0 && index < GetSecondBandCount() ? m_Second[static_cast<size_t>(index)].get() : nullptr;
}

// The target must be another object than this one: its band lists are emptied before this object's
// bands are copied.
void CTolvanePreloader::CopyTo(CEffect& target) const
{
    auto* other = dynamic_cast<CTolvanePreloader*>(&target);
    if (!other)
        return;
    CopyFields(*this, *other);
    other->m_DelayShowing = m_DelayShowing;
    other->m_First.clear();
    other->m_Second.clear();
    // Bands are cloned, not shared, so the two effects can be edited apart. Clone returns a base
    // pointer, hence the release and the cast before the list takes the band over.
    for (const auto& band : m_First)
        other->m_First.emplace_back(static_cast<CFilterGradientBand*>(band->Clone().release()));
    for (const auto& band : m_Second)
        other->m_Second.emplace_back(static_cast<CFilterGradientBand*>(band->Clone().release()));
}

CEffect* CTolvanePreloader::Clone() const
{
    auto* copy = new CTolvanePreloader;
    CopyTo(*copy);
    return copy;
}

// The same assignments serve two uses: bare names with the delay for WriteScriptVariables, and
// names after "_pl_." without it for the frame script.
std::string CTolvanePreloader::VariableLines(const char* p, bool withDelay) const
{
    // Writes three arrays that belong together by position: entry i of colours, alphas and ratios
    // describes band i. No bands give three empty arrays.
    auto arrays = [&](const char* shape, const std::vector<std::unique_ptr<CFilterGradientBand>>& bands) {
        std::string colors, alphas, ratios;
        for (const auto& band : bands) {
            // Decided before anything is added, so the first band gets no comma and the later ones
            // do.
            const char* comma = colors.empty() && alphas.empty() && ratios.empty() ? "" : ",";
            // Band colours are in Windows order, so they are swapped for the script and carry no
            // alpha; 0x353535 gives 3487029.
            colors += comma + std::to_string(Rgb(band->m_Color));
            // Transparency and alpha run opposite ways: 0 becomes 255.
            alphas += comma + std::to_string(255 - band->m_Transparency);
            // Maps 0 to 1 onto 0 to 255 and cuts the fraction off, so 0.5 becomes 127.
            ratios += comma + std::to_string(static_cast<int>(band->m_Position * 255));
        }
        const std::string s = std::string(p) + shape;
        return s + "fill_colors = [" + colors + "];\r\n" + s + "fill_alphas = [" + alphas + "];\r\n" + s +
               "fill_ratios = [" + ratios + "];\r\n";
    };
    std::string text = Line(p, "dx", m_OffsetX) + Line(p, "dy", m_OffsetY) + Line(p, "progress_type", m_ProgressType) +
                       Line(p, "line_thickness", m_LineThickness);
    // The typeface is fixed here; only size, colour and boldness come from the settings.
    text += std::string(p) + "text_format = new TextFormat('Verdana'," + std::to_string(m_TextSize) + "," +
            std::to_string(m_TextColor) + "," + std::to_string(m_Bold) + ");\r\n";
    text += Line(p, "text_align", m_TextAlign) + Line(p, "display", m_Display);
    text += Line(p, "os_width", m_OsWidth) + Line(p, "os_height", m_OsHeight) + Line(p, "os_line_color", m_OsLineColor) +
            Line(p, "os_line_alpha", m_OsLineAlpha) + Line(p, "os_fill_type", m_OsFillType);
    text += arrays("os_", m_Second);
    text += Line(p, "os_roundness", m_OsRoundness);
    text += Line(p, "is_padding", m_Padding) + Line(p, "is_line_color", m_IsLineColor) +
            Line(p, "is_line_alpha", m_IsLineAlpha) + Line(p, "is_fill_type", m_IsFillType);
    text += arrays("is_", m_First);
    text += Line(p, "is_roundness", m_IsRoundness);
    if (withDelay)
        text += Line(p, "delay_showing", m_DelayShowing);
    return text;
}

void CTolvanePreloader::WriteScriptVariables(std::string& text) const { text += VariableLines("", true); }

// The delay is left out of the frame script; only WriteScriptVariables gives it.
void CTolvanePreloader::CustomizeFrameScript(std::string& script) const
{
    InsertAtMarkers(script, VariableLines("_pl_.", false));
}

// ---- Movie file ----

template <class Self, class Visit>
void CZevFilePreloader::Fields(Self& self, Visit&& visit)
{
    // Shares its tags with the text message's record but not their order, so the two lists cannot
    // be merged without changing the format.
    visit("$pb$", self.m_HasBar);
    visit("$pp$", self.m_Percent);
    visit("$bw$", self.m_BarWidth);
    visit("$bh$", self.m_BarHeight);
    visit("$bx$", self.m_OffsetX);
    visit("$by$", self.m_OffsetY);
    visit("$bt$", self.m_BarTransparency);
    visit("$bc$", self.m_BarColor);
    visit("$pf$", self.m_FileName);
}

int CZevFilePreloader::Save(CRecordWriter& writer) const
{
    writer.Tag("$fup$");
    Fields(*this, FieldWriter{writer});
    return writer.Ok() ? 1 : 0;
}

int CZevFilePreloader::Load(CRecordReader& reader) { return LoadFields(*this, reader, "CZevFilePreloader"); }

// Goes through the numbered setters of CMotionScriptEffect, so the target need not be of this
// class; an effect without them is left alone. The slot numbers are a contract: Clone is right
// only while this class's setters put each slot back into the field it came from.
void CZevFilePreloader::CopyTo(CEffect& other) const
{
    auto* target = dynamic_cast<CMotionScriptEffect*>(&other);
    if (!target)
        return;
    target->SetValue1(m_HasBar), target->SetValue2(m_Percent), target->SetValue3(m_BarWidth);
    target->SetValue4(m_BarHeight), target->SetValue5(m_OffsetX), target->SetValue6(m_OffsetY);
    target->SetValue7(m_BarTransparency), target->SetValue8(m_BarColor), target->SetText1(m_FileName);
}

CEffect* CZevFilePreloader::Clone() const
{
    auto* copy = new CZevFilePreloader;
    CopyTo(*copy);
    return copy;
}

void CZevFilePreloader::GetZevFilePreloaderValues(ZevFilePreloaderValues& v) const
{
    v.fileName = m_FileName;
    v.percent = m_Percent;
    v.hasBar = m_HasBar;
    v.barWidth = m_BarWidth;
    v.barHeight = m_BarHeight;
    v.barColor = Rgb(static_cast<uint32_t>(m_BarColor));
    v.barTransparency = m_BarTransparency;
    v.offsetX = m_OffsetX;
    v.offsetY = m_OffsetY;
}

// The colour returns to stored order with its top byte set to 255; the other settings are taken
// over as given, with no range check.
void CZevFilePreloader::SetZevFilePreloaderValues(const ZevFilePreloaderValues& v)
{
    m_FileName = v.fileName;
    m_Percent = v.percent;
    m_HasBar = v.hasBar;
    m_BarWidth = v.barWidth;
    m_BarHeight = v.barHeight;
    m_BarColor = OpaqueRgb(v.barColor);
    m_BarTransparency = v.barTransparency;
    m_OffsetX = v.offsetX;
    m_OffsetY = v.offsetY;
}

// ---- Glow bar, moving lines, user-defined ----

int CGlowBarPreloader::Save(CRecordWriter& writer) const
{
    writer.Tag("$gbp$");
    // "$dx$" and "$dy$" carry width and height here, not the offsets they hold in the gradient
    // bar's record. The first entry spells out its pair type so that the rest can be plain braces.
    for (auto [tag, value] : {std::pair{"$dx$", m_Width}, {"$dy$", m_Height}, {"$c1$", m_LineColor},
                              {"$c2$", m_FillColor}, {"$c3$", m_GlowColor}, {"$sh$", m_Shadow}})
        writer.Int(tag, value);
    return writer.Ok() ? 1 : 0;
}

// The reads must follow the order in Save. The first that fails stops the chain, and the fields
// after it keep their values.
int CGlowBarPreloader::Load(CRecordReader& in)
{
    in.SetClass("CGlowBarPreloader");
    return in.LooseInt(m_Width, "$dx$") && in.LooseInt(m_Height, "$dy$") && in.LooseInt(m_LineColor, "$c1$") &&
                   in.LooseInt(m_FillColor, "$c2$") && in.LooseInt(m_GlowColor, "$c3$") && in.LooseInt(m_Shadow, "$sh$")
               ? 1
               : 0;
}

// Slots 1 to 6 follow the record order; a field added to the record needs a slot here as well, or
// Clone loses it.
void CGlowBarPreloader::CopyTo(CEffect& other) const
{
    auto* target = dynamic_cast<CMotionScriptEffect*>(&other);
    if (!target)
        return;
    target->SetValue1(m_Width), target->SetValue2(m_Height), target->SetValue3(m_LineColor);
    target->SetValue4(m_FillColor), target->SetValue5(m_GlowColor), target->SetValue6(m_Shadow);
}

CEffect* CGlowBarPreloader::Clone() const
{
    auto* copy = new CGlowBarPreloader;
    CopyTo(*copy);
    return copy;
}

// The shadow is added by hand because Line writes numbers only. It is true for exactly 1 and false
// for other values.
void CGlowBarPreloader::CustomizeFrameScript(std::string& script) const
{
    const char* p = "_pl_.";
    InsertAtMarkers(script, Line(p, "bar_width", m_Width) + Line(p, "bar_height", m_Height) +
                                Line(p, "line_color", m_LineColor) + Line(p, "fill_color", m_FillColor) +
                                Line(p, "glow_color", m_GlowColor) + "_pl_.shadow = " +
                                (m_Shadow == 1 ? "true" : "false") + ";\r\n");
}

// Uses the glow bar's first three tags with the same meaning; the record tag is what tells the two
// kinds apart.
int CMovingLinesPreloader::Save(CRecordWriter& writer) const
{
    writer.Tag("$mlp$");
    writer.Int("$dx$", m_Width);
    writer.Int("$dy$", m_Height);
    writer.Int("$c1$", m_LineColor);
    return writer.Ok() ? 1 : 0;
}

int CMovingLinesPreloader::Load(CRecordReader& in)
{
    in.SetClass("CMovingLinesPreloader");
    return in.LooseInt(m_Width, "$dx$") && in.LooseInt(m_Height, "$dy$") && in.LooseInt(m_LineColor, "$c1$") ? 1 : 0;
}

// Must list the same three settings as Save, since Clone copies through here.
void CMovingLinesPreloader::CopyTo(CEffect& other) const
{
    auto* target = dynamic_cast<CMotionScriptEffect*>(&other);
    if (!target)
        return;
    target->SetValue1(m_Width), target->SetValue2(m_Height), target->SetValue3(m_LineColor);
}

CEffect* CMovingLinesPreloader::Clone() const
{
    auto* copy = new CMovingLinesPreloader;
    CopyTo(*copy);
    return copy;
}

void CMovingLinesPreloader::CustomizeFrameScript(std::string& script) const
{
    const char* p = "_pl_.";
    InsertAtMarkers(script,
                    Line(p, "bar_width", m_Width) + Line(p, "bar_height", m_Height) + Line(p, "line_color", m_LineColor));
}

// The name is the whole record. AppendFrameScript builds its folder from it, so it alone decides
// which scripts are used.
int CUserDefinedPreloader::Save(CRecordWriter& writer) const
{
    writer.Tag("$upr$");
    writer.Text("$cl$", m_Name);
    return writer.Ok() ? 1 : 0;
}

// Replaces the name given at construction, and with it the folder the scripts come from.
int CUserDefinedPreloader::Load(CRecordReader& in)
{
    in.SetClass("CUserDefinedPreloader");
    return in.Text(m_Name, "$cl$") ? 1 : 0;
}

namespace effects {

// The tags are those the Save methods write first, so a new kind needs its tag in both places. The
// caller owns the result; an unknown tag gives null.
CEffect* CreatePreloader(std::string_view tag)
{
    if (tag == "$tpr$")
        return new CTextPreloader;
    if (tag == "$wpr$")
        return new CTolvanePreloader;
    if (tag == "$fup$")
        return new CZevFilePreloader;
    if (tag == "$gbp$")
        return new CGlowBarPreloader;
    if (tag == "$mlp$")
        return new CMovingLinesPreloader;
    if (tag == "$upr$")
        return new CUserDefinedPreloader;
    return nullptr;
}

// Rebuilds a preloader from a held record. It gives null for an unknown tag, for a kind that is no
// preloader and when a read fails; made then deletes the half-loaded object.
std::unique_ptr<CPreloaderEffect> PreloaderFromHeld(const CHeldEffect& held)
{
    std::unique_ptr<CEffect> made(CreatePreloader(held.Kind().layout.tag));
    // An unknown tag leaves made empty, and the cast of null is null, so one test covers both
    // cases.
    auto* preloader = dynamic_cast<CPreloaderEffect*>(made.get());
    if (!preloader)
        return nullptr;
    // The reader is borrowed from the replay, which has to live until the last band is read.
    CHeldReplay replay(held);
    CRecordReader& reader = replay.Reader();
    if (!preloader->Load(reader))
        return nullptr;
    // The gradient bar's bands follow its record.
    auto* bar = dynamic_cast<CTolvanePreloader*>(preloader);
    std::string tag;
    // For other kinds bar is null and no line is consumed. Otherwise lines are read until one is
    // neither band tag; "$fbi$" marks a band of the first list and "$fbo$" one of the second, and
    // their order within a list is kept.
    while (bar && reader.ReadLine(tag) && (tag == "$fbi$" || tag == "$fbo$")) {
        auto band = std::make_unique<CFilterGradientBand>();
        if (!band->Load(reader))
            return nullptr;
        if (tag == "$fbi$")
            bar->AddFirstGradientBand(std::move(band));
        else
            bar->AddSecondGradientBand(std::move(band));
    }
    // Ownership is given up only now, after the last return that can fail. Released earlier, the
    // object would leak on such a return.
    made.release();
    return std::unique_ptr<CPreloaderEffect>(preloader);
}

}  // namespace effects

// ---- Editing rows ----

const char* CPreloaderEffect::RowLabelText(int labelId)
{
    // Covers the rows added by id alone. Choice rows such as 3458 bring their own text and are not
    // listed.
    static const std::pair<int, const char*> kTexts[] = {{3456, "X offset"}, {3457, "Y offset"},
        {3459, "Line thicknesses"}, {3460, "Text point size"}, {3461, "Text color"}, {3462, "Bold text"},
        {3465, "Width bottom"}, {3466, "Height bottom"}, {3467, "Padding between top/bottom"},
        {3468, "Line color bottom"}, {3469, "Line color top"}, {3470, "Line transparency bottom (0 - 255)"},
        {3471, "Line transparency top (0 - 255)"}, {3474, "End roundness bottom (0 - 100)"},
        {3475, "End roundness top (0 - 100)"}, {3480, "Text color"}, {3481, "Font size"},
        {3486, "Preload this percentage"}, {3487, "Has progress bar"}, {3488, "Progress bar width"},
        {3489, "Progress bar height"}, {3490, "Progress bar color"}, {3491, "Progress bar transparency (0 - 100)"},
        {3506, "Delay display of progress bar (msec)"}, {3962, "Glow color"}, {3963, "Line color"},
        {3964, "Fill color"}, {3965, "Has shadow"}};
    for (const auto& [id, text] : kTexts)
        if (id == labelId)
            return text;
    // An id without a text leaves the row's name empty.
    return "";
}

// Has to run after the rows are added, so BuildParameters calls it last. Rows that already have a
// name keep it.
void CPreloaderEffect::NameRows()
{
    for (int i = 0; i < GetParameterCount(); ++i)
        if (effects::CParameter* row = GetParameterAt(i); row->GetName().empty())
            row->SetName(RowLabelText(row->GetLabelId()));
}

namespace {

// Rows built by hand in BuildParameters, which also names them; the table above has no text for
// them.
constexpr int kMessageRow = 3478, kFileRow = 3485;

}  // namespace

namespace {

constexpr effects::ParmLabel kFontRow{3479, "Font"}, kCharSetRow{3483, "Character set"},
    kFontStyleRow{3484, "Font style"};
// The platform's fonts take every weight and slant asked for, so each face
// offers all four.
const std::vector<std::string> kFontStyles{"Regular", "Italic", "Bold", "Bold Italic"};

// Compares names exactly, including case. The pointer belongs to the installed list; null means
// the face is not installed.
const CFontName* FindFontName(const std::string& face)
{
    for (const auto& name : InstalledFontNames())
        if (name->GetFaceName() == face)
            return name.get();
    return nullptr;
}

// The character sets the row lists for a face: all of them when it has
// fewer than two, else all but "OEM/DOS" and "Other".
std::vector<std::pair<int, std::string>> ListedCharSets(const CFontName& name)
{
    // The grid keeps only a position in this list, so BuildParameters and ReadParameters must both
    // use it. Positions in the unfiltered list would pick the wrong set.
    std::vector<std::pair<int, std::string>> sets;
    const int count = name.GetCharSetCount();
    for (int i = 0; i < count; ++i) {
        int code = 0;
        std::string label;
        name.GetCharSetAt(i, code, label);
        if (count < 2 || (code != 255 && code != 1))
            sets.emplace_back(code, label);
    }
    return sets;
}

}  // namespace

void CTextPreloader::BuildParameters()
{
    // A new message starts in the face and set new texts get.
    if (m_FontName.empty()) {
        // Set together, so that the character set suits the face. This changes the effect itself
        // and not only the rows.
        m_FontName = ui::UiHost().MessageFace();
        m_CharSet = GetKeyboardCharSet();
    }
    auto message = std::make_unique<effects::CTextParm>();
    message->SetLabelId(kMessageRow);
    message->SetName("Text message");
    message->SetValueText(m_Message);
    AddParameter(std::move(message));
    std::vector<std::string> faces;
    int selectedFace = 0;
    for (const auto& name : InstalledFontNames()) {
        // The size before the push is the index the face is about to get. A face that is not found
        // leaves 0, the first one.
        if (name->GetFaceName() == m_FontName)
            selectedFace = static_cast<int>(faces.size());
        faces.push_back(name->GetFaceName());
    }
    AddChoiceRow(kFontRow, faces, selectedFace);
    AddColorValueParm(m_TextColor, 3480);
    AddRangedIntegerParm(m_FontSize, 3481, 6, 50);
    // The index is 2 for bold plus 1 for italic, matching the order of kFontStyles: weight 700
    // with italic gives 3, "Bold Italic".
    AddChoiceRow(kFontStyleRow, kFontStyles, (m_FontWeight >= 600 ? 2 : 0) + (m_Italic ? 1 : 0));
    std::vector<std::string> sets;
    int selectedSet = 0;
    if (const CFontName* name = FindFontName(m_FontName)) {
        for (const auto& [code, label] : ListedCharSets(*name)) {
            if (code == m_CharSet)
                selectedSet = static_cast<int>(sets.size());
            sets.push_back(label);
        }
    } else {
        // Gives the row one entry when the face is not installed and its sets are unknown;
        // ReadParameters then leaves m_CharSet as it is.
        sets.push_back("Western");
    }
    AddChoiceRow(kCharSetRow, sets, selectedSet);
    AddRangedIntegerParm(m_Percent, 3486, 0, 100);
    AddYesNoParm(m_HasBar, 3487);
    AddRangedIntegerParm(m_BarWidth, 3488, 10, 1000);
    AddRangedIntegerParm(m_BarHeight, 3489, 5, 50);
    AddIntegerParm(m_OffsetX, 3456);
    AddIntegerParm(m_OffsetY, 3457);
    AddColorValueParm(m_BarColor, 3490);
    AddRangedIntegerParm(m_BarTransparency, 3491, 0, 100);
    NameRows();
}

// An empty list changes nothing. The face must be read before the character set, whose index
// counts within the sets of the newly chosen face.
void CTextPreloader::ReadParameters(const CMotionScriptParmList& list)
{
    if (list.GetItemCount() == 0)
        return;
    list.GetDisplayTextByKey(kMessageRow, m_Message);
    if (list.FindItemByKey(kFontRow.id)) {
        // The index refers to the installed list, in the order BuildParameters added it. An index
        // outside it empties the name, and the next BuildParameters then fills in the default
        // face.
        const int face = ReadInteger(list, kFontRow, -1);
        const auto& names = InstalledFontNames();
        // A face not installed here shows as the first one; unless another
        // is picked, the document keeps its own.
        if (face != 0 || m_FontName.empty() || FindFontName(m_FontName))
            m_FontName = face >= 0 && face < static_cast<int>(names.size())
                             ? names[static_cast<size_t>(face)]->GetFaceName()
                             : std::string();
    }
    GetColorValue(list, m_TextColor, 3480);
    GetIntegerValue(list, m_FontSize, 3481);
    // Reverses the index made in BuildParameters: 3 gives weight 700 and italic 1, and 1 gives 400
    // and 1. Other weights are rounded to these two. An index outside 0 to 3 leaves both fields
    // alone.
    if (const int style = ReadInteger(list, kFontStyleRow, -1); style >= 0 && style < 4) {
        m_FontWeight = style >= 2 ? 700 : 400;
        m_Italic = style % 2;
    }
    // The face's set; a face not installed keeps the one it has.
    if (const CFontName* name = FindFontName(m_FontName); name && list.FindItemByKey(kCharSetRow.id)) {
        const auto sets = ListedCharSets(*name);
        const int set = ReadInteger(list, kCharSetRow, -1);
        // Turns the position back into a code; a position outside the list, as after a change to a
        // face with fewer sets, gives 0.
        m_CharSet = set >= 0 && set < static_cast<int>(sets.size()) ? sets[static_cast<size_t>(set)].first : 0;
    }
    GetIntegerValue(list, m_Percent, 3486);
    GetIntegerValue(list, m_HasBar, 3487);
    GetIntegerValue(list, m_BarWidth, 3488);
    GetIntegerValue(list, m_BarHeight, 3489);
    GetIntegerValue(list, m_OffsetX, 3456);
    GetIntegerValue(list, m_OffsetY, 3457);
    GetColorValue(list, m_BarColor, 3490);
    GetIntegerValue(list, m_BarTransparency, 3491);
}

namespace {

// The effect stores the position in this list, so reordering it would change the meaning of saved
// fill types.
const std::vector<std::string> kFillTypes{"horizontal", "vertical", "radial"};

}  // namespace

void CTolvanePreloader::BuildParameters()
{
    AddIntegerParm(m_OffsetX, 3456);
    AddIntegerParm(m_OffsetY, 3457);
    AddRangedIntegerParm(m_DelayShowing, 3506, 0, 100000);
    // Choices are stored as positions too, and ReadParameters takes them back as plain integers.
    AddChoiceRow({3458, "Progress direction"}, {"horizontal", "vertical", "clockwise"}, m_ProgressType);
    AddRangedIntegerParm(m_LineThickness, 3459, 1, 10);
    AddRangedIntegerParm(m_TextSize, 3460, 4, 50);
    AddColorValueParm(m_TextColor, 3461);
    AddYesNoParm(m_Bold, 3462);
    AddChoiceRow({3463, "Text alignment"}, {"top", "middle", "bottom"}, m_TextAlign);
    AddChoiceRow({3464, "Text display"}, {"no numerical display", "percentage loaded", "kbytes loaded"}, m_Display);
    AddRangedIntegerParm(m_OsWidth, 3465, 3, 500);
    AddRangedIntegerParm(m_OsHeight, 3466, 3, 500);
    AddRangedIntegerParm(m_Padding, 3467, 0, 60);
    AddColorValueParm(m_IsLineColor, 3469);
    AddTransparencyValueParm(m_IsLineAlpha, 3471);
    AddChoiceRow({3473, "Fill type top"}, kFillTypes, m_IsFillType);
    AddRangedIntegerParm(m_IsRoundness, 3475, 0, 100);
    // The gradient rows may add default bands to the effect, so building the rows of a new effect
    // also gives it its first fills.
    AddFirstGradientParm(3477);
    AddColorValueParm(m_OsLineColor, 3468);
    AddTransparencyValueParm(m_OsLineAlpha, 3470);
    AddChoiceRow({3472, "Fill type bottom"}, kFillTypes, m_OsFillType);
    AddRangedIntegerParm(m_OsRoundness, 3474, 0, 100);
    AddSecondGradientParm(3476);
    NameRows();
}

// Follows the ids and not the order of the rows. A row added in BuildParameters needs its line
// here, with the reader that suits its type, or its edits are lost.
void CTolvanePreloader::ReadParameters(const CMotionScriptParmList& list)
{
    if (list.GetItemCount() == 0)
        return;
    GetIntegerValue(list, m_OffsetX, 3456);
    GetIntegerValue(list, m_OffsetY, 3457);
    GetIntegerValue(list, m_DelayShowing, 3506);
    GetIntegerValue(list, m_ProgressType, 3458);
    GetIntegerValue(list, m_LineThickness, 3459);
    GetIntegerValue(list, m_TextSize, 3460);
    GetColorValue(list, m_TextColor, 3461);
    GetIntegerValue(list, m_Bold, 3462);
    GetIntegerValue(list, m_TextAlign, 3463);
    GetIntegerValue(list, m_Display, 3464);
    GetIntegerValue(list, m_OsWidth, 3465);
    GetIntegerValue(list, m_OsHeight, 3466);
    GetIntegerValue(list, m_Padding, 3467);
    GetColorValue(list, m_IsLineColor, 3469);
    GetTransparencyValue(list, m_IsLineAlpha, 3471);
    GetIntegerValue(list, m_IsFillType, 3473);
    GetIntegerValue(list, m_IsRoundness, 3475);
    GetColorValue(list, m_OsLineColor, 3468);
    GetTransparencyValue(list, m_OsLineAlpha, 3470);
    GetIntegerValue(list, m_OsFillType, 3472);
    GetIntegerValue(list, m_OsRoundness, 3474);
    ReadSecondGradient(list, 3476);
    ReadFirstGradient(list, 3477);
}

namespace {

using Bands = std::vector<std::unique_ptr<CFilterGradientBand>>;

// Transparency runs from 0, opaque, to 255, and position from 0 to 1 along the gradient.
std::unique_ptr<CFilterGradientBand> Band(uint32_t windowsColour, int transparency, float position)
{
    auto band = std::make_unique<CFilterGradientBand>();
    band->m_Color = windowsColour;
    band->m_Transparency = transparency;
    band->m_Position = position;
    return band;
}

// "#" AARRGGBB in unsigned decimal, the alpha being 255 less the
// transparency, then "|" and the position in ten-thousandths.
std::string GradientText(const Bands& bands)
{
    std::string text;
    for (const auto& band : bands) {
        // Clamped first, so that a transparency outside the range cannot wrap round and spill into
        // the colour bits.
        const uint32_t alpha = 255u - static_cast<uint32_t>(std::clamp(band->m_Transparency, 0, 255));
        const uint32_t c = band->m_Color;
        const uint32_t argb = alpha << 24 | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
        // The default top bands, 0x353535 at 0 and 0xFFFFFF at 1, give
        // "#4281677109|0#4294967295|10000".
        text += "#" + std::to_string(argb) + "|" + std::to_string(static_cast<int>(band->m_Position * 10000.0f));
    }
    return text;
}

// The reverse of GradientText, replacing what the list held. The result has at least one band,
// even for an empty text.
void ParseGradientText(const std::string& text, Bands& bands)
{
    bands.clear();
    auto add = [&bands](const std::string& colour, float position) {
        // Reads up to the first character that is no digit, and an empty piece gives 0. Red and
        // blue are swapped back, and a top byte of 255 becomes transparency 0.
        const uint32_t c = static_cast<uint32_t>(std::strtoul(colour.c_str(), nullptr, 10));
        bands.push_back(Band((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF), 255 - static_cast<int>(c >> 24),
                             position));
    };
    // Here start is the position of a piece's "#". In "#4281677109|0#4294967295|10000" the first
    // bar is at 11 and the next "#" at 13, which becomes the new start.
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        // A piece without a position, an empty text too, is one band at 0.
        if (bar == std::string::npos) {
            // The limit keeps substr from throwing on an empty text, where start + 1 lies past the
            // end. That text gives colour 0 with transparency 255.
            add(text.substr(std::min(start + 1, text.size())), 0.0f);
            break;
        }
        const std::size_t next = text.find('#', bar + 1);
        const std::string position =
            text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
        // Takes the digits between "#" and the bar; a text that begins with the bar gives an empty
        // piece and so colour 0. The position 10000 becomes 1.0.
        add(text.substr(start + 1, bar > start ? bar - start - 1 : 0),
            static_cast<float>(std::atoi(position.c_str())) / 10000.0f);
        if (next == std::string::npos)
            break;
        start = next;
    }
}

}  // namespace

void CTolvanePreloader::AddFirstGradientParm(int labelId)
{
    // A gradient needs two ends, so a shorter list gets a dark grey at the start and white at the
    // end. The bands are added to the effect itself and are saved with it.
    if (m_First.size() < 2) {
        m_First.push_back(Band(0x353535, 0, 0.0f));
        m_First.push_back(Band(0xFFFFFF, 0, 1.0f));
    }
    auto row = std::make_unique<effects::CGradientParm>();
    row->SetLabelId(labelId);
    row->SetName("Gradient fill top");
    row->SetValueText(GradientText(m_First));
    AddParameter(std::move(row));
}

void CTolvanePreloader::AddSecondGradientParm(int labelId)
{
    if (m_Second.size() < 2) {
        // Both ends have the same colour, so the default bottom fill looks flat. The value is in
        // Windows order: blue 0xE0, green and red 0xD0.
        m_Second.push_back(Band(0xE0D0D0, 0, 0.0f));
        m_Second.push_back(Band(0xE0D0D0, 0, 1.0f));
    }
    auto row = std::make_unique<effects::CGradientParm>();
    row->SetLabelId(labelId);
    row->SetName("Gradient fill bottom");
    row->SetValueText(GradientText(m_Second));
    AddParameter(std::move(row));
}

void CTolvanePreloader::ReadFirstGradient(const CMotionScriptParmList& list, int labelId)
{
    // A grid without the row leaves the bands alone.
    if (!list.FindItemByKey(labelId))
        return;
    std::string text;
    list.GetDisplayTextByKey(labelId, text);
    // The old bands are destroyed here, so pointers taken from GetFirstBandAt end with this call.
    ParseGradientText(text, m_First);
}

void CTolvanePreloader::ReadSecondGradient(const CMotionScriptParmList& list, int labelId)
{
    // A grid without the row leaves the bands alone.
    if (!list.FindItemByKey(labelId))
        return;
    std::string text;
    list.GetDisplayTextByKey(labelId, text);
    ParseGradientText(text, m_Second);
}

void CZevFilePreloader::BuildParameters()
{
    auto file = std::make_unique<effects::CZevFileParm>();
    file->SetLabelId(kFileRow);
    file->SetName("Pellwick .zev file");
    AddParameter(std::move(file));
    // The row has been moved into the list and file is now null, so the value is set through the
    // last row.
    GetParameterAt(GetParameterCount() - 1)->SetValueText(m_FileName);
    AddRangedIntegerParm(m_Percent, 3486, 0, 100);
    AddYesNoParm(m_HasBar, 3487);
    AddRangedIntegerParm(m_BarWidth, 3488, 10, 1000);
    AddRangedIntegerParm(m_BarHeight, 3489, 5, 50);
    AddIntegerParm(m_OffsetX, 3456);
    AddIntegerParm(m_OffsetY, 3457);
    AddColorValueParm(m_BarColor, 3490);
    AddRangedIntegerParm(m_BarTransparency, 3491, 0, 100);
    NameRows();
}

// The file name is taken as text; whether the file exists is not checked here.
void CZevFilePreloader::ReadParameters(const CMotionScriptParmList& list)
{
    if (list.GetItemCount() == 0)
        return;
    list.GetDisplayTextByKey(kFileRow, m_FileName);
    GetIntegerValue(list, m_Percent, 3486);
    GetIntegerValue(list, m_HasBar, 3487);
    GetIntegerValue(list, m_BarWidth, 3488);
    GetIntegerValue(list, m_BarHeight, 3489);
    GetIntegerValue(list, m_OffsetX, 3456);
    GetIntegerValue(list, m_OffsetY, 3457);
    GetColorValue(list, m_BarColor, 3490);
    GetIntegerValue(list, m_BarTransparency, 3491);
}

void CGlowBarPreloader::BuildParameters()
{
    // Shares its ids and labels with the text message's bar size but sets its own limits, 1 to
    // 500. Ids need to be unique only within one effect.
    AddRangedIntegerParm(m_Width, 3488, 1, 500);
    AddRangedIntegerParm(m_Height, 3489, 1, 500);
    AddColorValueParm(m_LineColor, 3963);
    AddColorValueParm(m_FillColor, 3964);
    AddColorValueParm(m_GlowColor, 3962);
    AddYesNoParm(m_Shadow, 3965);
    NameRows();
}

// The ids must match those in BuildParameters above, with the colour rows read as colours and the
// shadow as a number.
void CGlowBarPreloader::ReadParameters(const CMotionScriptParmList& list)
{
    if (list.GetItemCount() == 0)
        return;
    GetIntegerValue(list, m_Width, 3488);
    GetIntegerValue(list, m_Height, 3489);
    GetColorValue(list, m_LineColor, 3963);
    GetColorValue(list, m_FillColor, 3964);
    GetColorValue(list, m_GlowColor, 3962);
    GetIntegerValue(list, m_Shadow, 3965);
}

// A subset of the glow bar's rows under the same ids, so the shared label texts apply here too.
void CMovingLinesPreloader::BuildParameters()
{
    AddRangedIntegerParm(m_Width, 3488, 1, 500);
    AddRangedIntegerParm(m_Height, 3489, 1, 500);
    AddColorValueParm(m_LineColor, 3963);
    NameRows();
}

// As in the other kinds, an empty list leaves the settings as they are.
void CMovingLinesPreloader::ReadParameters(const CMotionScriptParmList& list)
{
    if (list.GetItemCount() == 0)
        return;
    GetIntegerValue(list, m_Width, 3488);
    GetIntegerValue(list, m_Height, 3489);
    GetColorValue(list, m_LineColor, 3963);
}
