/*
 * Implements the SWF-style picture filters: drop shadow, glow, blur, bevel, the two gradient
 * kinds, colour adjustment and convolution. CreateFilterEffectV8 picks a class by record tag; Load
 * and Save move its members through tag tables that CopyTo shares. BuildParameters turns members
 * into grid rows, and ReadParameters takes edited rows back by label id. Many integers have a
 * schedule text that scales them over time, evaluated by GetScheduleFactor. WriteSwfFilter and
 * GetFilterLook both apply those schedules at time t, one for the exported record and one for the
 * renderer, so a formula changed in one needs the same change in the other.
 */
#include "effects/FilterEffects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "format/swf/ExportSwf.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

namespace {

using Label = effects::ParmLabel;

// The decimal integer at the front of a text: blanks and a sign first,
// stopping at the first non-digit; 0 without digits.
long long FilterLeadingInteger(const std::string& text, std::size_t from, std::size_t to)
{
    // The range is from inclusive to to exclusive, so a caller can parse one field inside a longer
    // text without cutting out a substring.
    std::size_t i = from;
    while (i < to && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    // A plus sign is consumed as well as a minus, but only the minus sets the flag.
    bool negative = false;
    if (i < to && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long v = 0;
    // Capping at 2^40 on each digit keeps the next v * 10 far inside long long, however many
    // digits the text has. The cap still leaves room for full 32-bit values, which the gradient
    // text needs.
    for (; i < to && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        v = std::min<long long>(v * 10 + (text[i] - '0'), 1LL << 40);
    return negative ? -v : v;
}

// One point of a schedule: its value and position, in text order.
struct FilterSchedulePoint {
    // For a schedule these are a percentage and a time from 0 to 100. The gradient text reuses the
    // same form with a packed colour and a band position times 10000.
    long long value, position;
};

// The points of a schedule text ("#value|position" repeated). A point
// without its "|" ends the scan.
std::vector<FilterSchedulePoint> FilterParsePoints(const std::string& text)
{
    // Example: "#100|0#50|100" gives {100, 0} and {50, 100}. The first bar is at index 4, so the
    // value comes from indices 1 to 3; the next "#" at 6 ends the position and starts the second
    // point.
    std::vector<FilterSchedulePoint> points;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t bar = text.find('|', at);
        if (bar == std::string::npos)
            break;
        // The character at the start of a point is skipped without being looked at. The min keeps
        // the start from passing the bar when the bar is that very character, and the value is
        // then 0.
        const long long value = FilterLeadingInteger(text, std::min(at + 1, bar), bar);
        std::size_t next = text.find('#', bar + 1);
        const std::size_t end = next == std::string::npos ? text.size() : next;
        points.push_back({value, FilterLeadingInteger(text, bar + 1, end)});
        if (next == std::string::npos)
            break;
        at = next;
    }
    return points;
}

// Writes a 16.16 fixed-point number as two halves, low half first. Example: 1.5 becomes 98304, or
// 0x18000, written as 0x8000 and then 1; -0.5 becomes 0xFFFF8000, written as 0x8000 and then -1.
void FilterWriteFixed(CExportSwf& writer, double v)
{
    const double scaled = std::trunc(v * 65536.0);
    // The clamp comes before the cast because converting a double outside the integer's range is
    // undefined behaviour. Oversized values end up at the nearest 32-bit limit.
    const auto bits = static_cast<int32_t>(static_cast<int64_t>(std::clamp(scaled, -2147483648.0, 2147483647.0)));
    writer.WriteUI16(static_cast<int>(static_cast<uint32_t>(bits) & 0xFFFF));
    writer.WriteSI16(static_cast<int16_t>(static_cast<uint32_t>(bits) >> 16));
}

// Writes the float's own bit pattern as a 32-bit integer. Going through memcpy avoids the
// undefined behaviour of reading a float through an integer pointer.
void FilterWriteFloat(CExportSwf& writer, float v)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    writer.WriteUI32(bits);
}

// 0x00RRGGBB as 0x00BBGGRR.
uint32_t FilterSwapRedBlue(int colour)
{
    // The swap is its own inverse, so the same function converts in both directions. The top byte
    // is dropped.
    const auto c = static_cast<uint32_t>(colour);
    return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
}

// A colour with its scheduled alpha; the alpha byte is the alpha clamped.
void FilterWriteScheduledColor(CExportSwf& writer, int colour, int alpha, const std::string& schedule, float t)
{
    // The writer's second argument is transparency, not alpha, hence the 255 minus. Example: alpha
    // 200 at a schedule factor of 0.5 gives 100, written as 155.
    const auto a = static_cast<int>(std::trunc(alpha * static_cast<double>(CFilterEffectV8::GetScheduleFactor(schedule, t))));
    writer.WriteRGBA(FilterSwapRedBlue(colour), 255 - std::clamp(a, 0, 255));
}

// Turns a percentage into 8.8 fixed point, where 256 stands for 1.0. Example: 100 gives 256 and
// the grid's upper limit of 1000 gives 2560, which is 10.0.
void FilterWriteStrength(CExportSwf& writer, int strength)
{
    writer.WriteUI16(static_cast<int>(std::trunc(strength * 2.56)) & 0xFFFF);
}

// Scales a member by its schedule at time t without rounding, so 5 at a factor of 0.5 gives 2.5.
// Callers that need whole numbers truncate for themselves.
double FilterScheduled(int base, const std::string& schedule, float t)
{
    return base * static_cast<double>(CFilterEffectV8::GetScheduleFactor(schedule, t));
}

// ---- Row labels ----
constexpr Label kRowAlpha{3417, "Alpha (0 - 255)"};
// A row's id doubles as the key under which its value is found again, so the code that adds a row
// and the code that reads it must use the same constant.
constexpr Label kRowAngle{3040, "Angle (degrees)"};
constexpr Label kRowBlurX{3418, "Horizontal extent (pixels)"};
constexpr Label kRowBlurY{3419, "Vertical extent (pixels)"};
constexpr Label kRowDistance{3420, "Offset distance (pixels)"};
constexpr Label kRowStrength{3421, "Strength (%)"};
constexpr Label kRowHideObject{3422, "Hide object"};
// This one row serves two value sets: inner and outer for the drop shadow and glow, and inner,
// outer and full for the bevel and gradient kinds.
constexpr Label kRowObjectArea{3423, "Object area affected"};
constexpr Label kRowKnockout{3424, "Knockout effect"};
constexpr Label kRowQuality{3425, "Quality"};
constexpr Label kRowColor{2231, "Color"};
constexpr Label kRowHighlightAlpha{3445, "Highlight alpha (0 - 255)"};
constexpr Label kRowShadowAlpha{3446, "Shadow alpha (0 - 255)"};
constexpr Label kRowHighlightColor{3443, "Highlight color"};
constexpr Label kRowShadowColor{3444, "Shadow color"};
constexpr Label kRowGradient{3452, "Gradient"};
constexpr Label kRowHue{3447, "Hue (-180 - 180)"};
constexpr Label kRowSaturation{3448, "Saturation (-100 - 100)"};
constexpr Label kRowBrightness{3449, "Brightness (-100 - 100)"};
constexpr Label kRowContrast{3450, "Contrast (-100 - 100)"};
constexpr Label kRowKernel{3828, "Convolution kernel"};
constexpr Label kRowBias{3829, "Bias"};
// Kept apart from kRowStrength because the ranges differ: this strength runs from 0 to 100, while
// the other kinds allow up to 1000.
constexpr Label kRowConvolutionStrength{3830, "Strength (0 - 100)"};

// Finds a label's text by a linear search. Returns null for an id that is not in kAll, so a new
// row constant must be added to that list as well, or its row gets no text from here.
const char* FilterLabelText(int id)
{
    static constexpr Label kAll[] = {kRowAlpha, kRowAngle, kRowBlurX, kRowBlurY, kRowDistance, kRowStrength, kRowHideObject,
        kRowObjectArea, kRowKnockout, kRowQuality, kRowColor, kRowHighlightAlpha, kRowShadowAlpha, kRowHighlightColor, kRowShadowColor,
        kRowGradient, kRowHue, kRowSaturation, kRowBrightness, kRowContrast, kRowKernel, kRowBias, kRowConvolutionStrength};
    for (const Label& label : kAll)
        if (label.id == id)
            return label.text;
    return nullptr;
}

// The kernel rows' labels, "kernel[0,0]" to "kernel[2,2]".
Label FilterKernelLabel(int index)
{
    // Row-major order: index 5 is row 1, column 2, so it gives id 3838 and "kernel[1,2]". The
    // index is not checked and must lie in 0 to 8.
    static const char* const kTexts[9] = {"kernel[0,0]", "kernel[0,1]", "kernel[0,2]", "kernel[1,0]", "kernel[1,1]",
        "kernel[1,2]", "kernel[2,0]", "kernel[2,1]", "kernel[2,2]"};
    return {3833 + index, kTexts[index]};
}

// Shared by all convolution filters and null until SetConvolutionPresetSource is called.
ConvolutionPresetSource g_FilterPresets = nullptr;

}  // namespace

// ---- Presets ----

void SetConvolutionPresetSource(ConvolutionPresetSource source)
{
    g_FilterPresets = source;
}

// Asks the source afresh on each call and keeps no copy of the list.
const std::vector<ConvolutionPreset>& GetConvolutionPresets()
{
    // Static because the function returns a reference: the empty list must outlive the call.
    static const std::vector<ConvolutionPreset> kNone;
    return g_FilterPresets ? g_FilterPresets() : kNone;
}

// ---- The base ----

void CFilterEffectV8::SetKind(int kindId, const char* name)
{
    // Called from the constructors of the concrete kinds. The id and name therefore come from the
    // class itself, and CopyTo has no need to carry them over.
    m_nKindId = kindId;
    m_strName = name;
}

std::string CFilterEffectV8::GetDisplayNameLower() const
{
    // The cast to unsigned char below is required, since tolower is undefined for negative values
    // other than EOF and a plain char may be negative.
    std::string name = GetDisplayName();
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Takes ownership of the band and appends it. Refusing null here lets the loops over m_Bands
// dereference each entry without a test.
bool CFilterEffectV8::AddBand(std::unique_ptr<CFilterGradientBand> band)
{
    if (!band)
        return false;
    m_Bands.push_back(std::move(band));
    return true;
}

// Returns null for an index outside the list. The filter still owns the band, so the pointer must
// not be deleted or used after the bands have been cleared.
CFilterGradientBand* CFilterEffectV8::GetBandAt(int index) const
{
    return index >= 0 && index < GetBandCount() ? m_Bands[static_cast<std::size_t>(index)].get() : nullptr;
}

// Tells whether some point differs from 100 percent. A schedule that stays at 50 throughout, such
// as "#50|0#50|100", therefore counts too, because it still alters the base value. An empty
// schedule does not.
bool CFilterEffectV8::ScheduleVaries(const std::string& schedule)
{
    const auto points = FilterParsePoints(schedule);
    return std::any_of(points.begin(), points.end(), [](const FilterSchedulePoint& p) { return p.value != 100; });
}

// Turns t, where 1 is the end of the effect, into a position from 0 to 100 and interpolates
// linearly between the two points around it. Example: "#100|0#50|100" at t 0.5 gives 100 - 50 * 50
// / 100 = 75, so the factor is 0.75.
float CFilterEffectV8::GetScheduleFactor(const std::string& schedule, float t)
{
    double T = static_cast<double>(t) * 100.0;
    if (T > 100)
        T = 100;
    const auto points = FilterParsePoints(schedule);
    // This default stays when no segment contains T: with fewer than two points, before the first
    // point or after the last. The factor is then 1 and the base value goes through unchanged.
    double result = 100;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double P0 = static_cast<double>(points[i - 1].position), V0 = static_cast<double>(points[i - 1].value);
        const double P = static_cast<double>(points[i].position);
        // Both ends are inclusive and the first match wins. Where two segments meet, the earlier
        // one decides; for a jump such as "#100|0#100|50#0|50#0|100" the result at 50 is still
        // 100.
        if (T >= P0 && P >= T) {
            // Two points at the same position would divide by zero, so the earlier point's value
            // is taken instead.
            result = P == P0 ? V0
                             : V0 + static_cast<double>(points[i].value - points[i - 1].value) * (T - P0) / (P - P0);
            break;
        }
    }
    return static_cast<float>(result * 0.01);
}

void CFilterEffectV8::WriteScheduledFixed(CExportSwf& writer, int base, const std::string& schedule, float t)
{
    FilterWriteFixed(writer, FilterScheduled(base, schedule, t));
}

// The same as WriteScheduledFixed for a base that has a fractional part, which an int parameter
// would cut off.
void CFilterEffectV8::WriteScheduledFixedReal(CExportSwf& writer, double base, const std::string& schedule, float t)
{
    FilterWriteFixed(writer, base * static_cast<double>(GetScheduleFactor(schedule, t)));
}

// Writes the angle in radians as 16.16 fixed point.
void CFilterEffectV8::WriteScheduledAngle(CExportSwf& writer, int degrees, const std::string& schedule, float t)
{
    double v = FilterScheduled(degrees, schedule, t);
    // Negative angles are moved up one full turn, so -45 is written as 315 degrees, about 5.498
    // radians. One turn is enough for the -360 to 360 that the angle rows allow.
    if (v < 0)
        v += 360;
    FilterWriteFixed(writer, v * 3.141592653 / 180);
}

// Adds a row that carries both the number and its schedule text. ReadScheduledInteger is the
// counterpart and must be given the same label id.
void CFilterEffectV8::AddScheduledInteger(int value, const std::string& schedule, int labelId, int minimum, int maximum)
{
    auto row = std::make_unique<effects::CSpreadIntegerParm>();
    row->SetLabelId(labelId);
    if (const char* text = FilterLabelText(labelId))
        row->SetName(text);
    row->SetValueText(std::to_string(value));
    // Mode 1 goes to rows whose minimum is below zero, such as angle, distance or hue; rows that
    // start at 0 get mode 0.
    row->SetSpreadMode(minimum < 0 ? 1 : 0);
    row->SetRange(static_cast<float>(minimum), static_cast<float>(maximum));
    row->SetSpreadText(schedule);
    AddParameter(std::move(row));
}

// Reads the number and its schedule back from the row with this id. If the grid has no such row,
// the schedule keeps its old text.
void CFilterEffectV8::ReadScheduledInteger(const CMotionScriptParmList& grid, int& member, std::string& schedule,
                                           int labelId)
{
    ReadIntegerValue(grid, member, labelId);
    if (const properties::CPropertyItem* row = grid.FindItemByKey(labelId))
        row->GetSpreadText(schedule);
}

// The member holds transparency but the row shows its complement: a stored 30 appears as 70. The
// schedule text is passed on as it is.
void CFilterEffectV8::AddScheduledTransparency(int percent, const std::string& schedule, int labelId)
{
    AddScheduledInteger(100 - percent, schedule, labelId, 0, 100);
}

void CFilterEffectV8::ReadScheduledTransparency(const CMotionScriptParmList& grid, int& member,
                                                std::string& schedule, int labelId)
{
    // Starting from the converted current value means that a read which leaves shown alone gives
    // the member back its old value.
    int shown = 100 - member;
    ReadScheduledInteger(grid, shown, schedule, labelId);
    member = 100 - shown;
}

// Choices are 0 low, 1 medium and 2 high; a value outside 0 to 2 is shown as medium. The label id
// must be one that FilterLabelText knows, or the row receives a null text.
void CFilterEffectV8::AddQualityChoice(int quality, int labelId)
{
    AddChoiceRow({labelId, FilterLabelText(labelId)}, {"low", "medium", "high"}, quality == 0 ? 0 : quality == 2 ? 2 : 1);
}

void CFilterEffectV8::AddInnerOuterChoice(int area, int labelId)
{
    // Every area other than 0 is shown as outer, which matches the writers and looks, where only 0
    // sets the inner flag.
    AddChoiceRow({labelId, FilterLabelText(labelId)}, {"inner", "outer"}, area == 0 ? 0 : 1);
}

void CFilterEffectV8::AddInnerOuterFullChoice(int type, int labelId)
{
    // Here 2 means full, and values other than 0 and 1 are also shown as full.
    AddChoiceRow({labelId, FilterLabelText(labelId)}, {"inner", "outer", "full"}, type == 0 ? 0 : type == 1 ? 1 : 2);
}

namespace {

// Transparency runs against alpha: 0 is opaque and 255 invisible. Red is in the low byte of the
// colour, the reverse of the colour members in the other kinds.
std::unique_ptr<CFilterGradientBand> FilterMakeBand(uint32_t colour, float position, int transparency)
{
    auto band = std::make_unique<CFilterGradientBand>();
    band->m_Color = colour;
    band->m_Position = position;
    band->m_Transparency = transparency;
    return band;
}

}  // namespace

// Shows the bands as one text row. It can change the filter as well: a gradient kind with too few
// bands first gets default ones appended, so that the row has a gradient to show.
void CFilterEffectV8::AddGradientParameter(int labelId)
{
    if (IsGradientGlowFilter() && GetBandCount() < 2) {
        // The glow fades from fully transparent white to opaque black.
        AddBand(FilterMakeBand(0xFFFFFF, 0.0f, 255));
        AddBand(FilterMakeBand(0x000000, 1.0f, 0));
    } else if (IsGradientBevelFilter() && GetBandCount() < 3) {
        // The bevel has opaque white and opaque black at its ends and a fully transparent middle.
        // With red in the low byte, 0x0000FF is red.
        AddBand(FilterMakeBand(0xFFFFFF, 0.0f, 0));
        AddBand(FilterMakeBand(0x0000FF, 0.5f, 255));
        AddBand(FilterMakeBand(0x000000, 1.0f, 0));
    }
    std::string text;
    for (const auto& band : m_Bands) {
        const uint32_t transparency = static_cast<uint32_t>(std::clamp(band->m_Transparency, 0, 255));
        const uint32_t c = band->m_Color;
        // Packs alpha into the top byte, then red, green and blue. Example: the bevel's middle
        // band has transparency 255, colour 0x0000FF and position 0.5, so alpha is 0, n is
        // 0xFF0000 and the text is "#16711680|5000".
        const uint32_t n = (255 - transparency) << 24 | (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
        const float q = band->m_Position * 10000.0f;
        text += "#" + std::to_string(n) + "|" + std::to_string(static_cast<long long>(std::trunc(q)));
    }
    auto row = std::make_unique<effects::CGradientParm>();
    row->SetLabelId(labelId);
    if (const char* name = FilterLabelText(labelId))
        row->SetName(name);
    row->SetValueText(text);
    AddParameter(std::move(row));
}

// The reverse of AddGradientParameter: replaces all bands with those in the row's text. The check
// for the row comes before the deletion, so a grid without a gradient row leaves the bands alone,
// while a row with an empty text clears them.
void CFilterEffectV8::ReadGradientParameter(const CMotionScriptParmList& grid, int labelId)
{
    if (!grid.FindItemByKey(labelId))
        return;
    std::string text;
    grid.GetDisplayTextByKey(labelId, text);
    DeleteAllBands();
    for (const FilterSchedulePoint& p : FilterParsePoints(text)) {
        // An opaque white is 4294967295, too large for a signed 32-bit integer, so the value stays
        // wide until it is cut to 32 unsigned bits.
        const auto n = static_cast<uint32_t>(static_cast<uint64_t>(p.value));
        // Red and blue change places again to get back to the band's order: 0xFF0000 from the text
        // becomes 0x0000FF.
        const uint32_t colour = ((n >> 16) & 0xFF) | (n & 0xFF00) | ((n & 0xFF) << 16);
        AddBand(FilterMakeBand(colour, static_cast<float>(p.position) / 10000.0f, static_cast<int>(255 - (n >> 24))));
    }
}

bool CFilterEffectV8::ReadInt(CRecordReader& in, int& value, const char* tag)
{
    return in.LooseInt(value, tag);
}

bool CFilterEffectV8::ReadSchedule(CRecordReader& in, std::string& value, const char* tag)
{
    return in.Text(value, tag);
}

// Writes the bands in list order and stops at the first that fails. Bands before it have already
// been written by then, so the caller must treat false as a failed record.
bool CFilterEffectV8::SaveBands(CRecordWriter& out) const
{
    for (const auto& band : m_Bands)
        if (!band->Save(out)) {
            out.ReportProblem("gradientbevelfilter -- pBand->Save(out)");
            return false;
        }
    return true;
}

// Gives the target its own new bands, so the two filters share nothing. The target must be a
// different object: clearing it comes first, and on the same object that would empty the source.
void CFilterEffectV8::CopyBandsTo(CFilterEffectV8& target) const
{
    target.DeleteAllBands();
    for (const auto& band : m_Bands)
        target.AddBand(FilterMakeBand(band->m_Color, band->m_Position, band->m_Transparency));
}

// Writes the band count, then the colours of all bands, then all their ratios. The two loops
// cannot be merged, because the record keeps colours and ratios as separate runs.
void CFilterEffectV8::WriteBands(CExportSwf& writer, bool lift127) const
{
    writer.WriteUI8(GetBandCount() & 0xFF);
    // Unlike the colour members of the other kinds, a band's colour already has the byte order the
    // writer takes, so there is no red and blue swap here.
    for (const auto& band : m_Bands)
        writer.WriteRGBA(band->m_Color, band->m_Transparency);
    for (const auto& band : m_Bands) {
        // A position from 0 to 1 becomes a ratio from 0 to 255. A middle band at 0.5 gives 127.5,
        // cut to 127, and lift127 then raises it to 128. CGradientFilterV8::GetFilterLook repeats
        // this calculation and must stay in step.
        int ratio = static_cast<int>(std::trunc(band->m_Position * 255.0f)) & 0xFF;
        if (lift127 && ratio == 127)
            ratio = 128;
        writer.WriteUI8(ratio);
    }
}

// ---- Record fields shared by the kinds ----

namespace {

// A member and its tag, read and written in table order.
struct FilterIntField {
    const char* tag;
    // Points into the filter itself, so loading writes straight into the member and a table must
    // not outlive its filter.
    int* value;
};
// The same pairing for schedule texts, which in a record follow the integers.
struct FilterTextField {
    const char* tag;
    std::string* value;
};

// Reads all integers and then all texts. It gives up at the first field that cannot be read;
// members read before that keep their new values, so a filter that failed to load is only partly
// filled.
bool FilterLoadFields(CRecordReader& in, const char* className, std::initializer_list<FilterIntField> ints,
                std::initializer_list<FilterTextField> texts)
{
    in.SetClass(className);
    for (const FilterIntField& f : ints)
        if (!in.LooseInt(*f.value, f.tag))
            return false;
    for (const FilterTextField& f : texts)
        if (!in.Text(*f.value, f.tag))
            return false;
    return true;
}

// Writes the class tag and then the fields in the order FilterLoadFields reads them. The tag is
// what CreateFilterEffectV8 later uses to choose the class.
void FilterSaveFields(CRecordWriter& out, const char* classTag, std::initializer_list<FilterIntField> ints,
                std::initializer_list<FilterTextField> texts)
{
    out.Tag(classTag);
    for (const FilterIntField& f : ints)
        out.Int(f.tag, *f.value);
    for (const FilterTextField& f : texts)
        out.Text(f.tag, *f.value);
}

// Copies each listed member onto its twin of the other object.
void FilterCopyFields(std::initializer_list<FilterIntField> from, std::initializer_list<FilterIntField> to,
                      std::initializer_list<FilterTextField> fromTexts, std::initializer_list<FilterTextField> toTexts)
{
    // Members are paired purely by position, so both lists must come from the same table macro,
    // once for each object.
    for (std::size_t i = 0; i < from.size(); ++i)
        *to.begin()[i].value = *from.begin()[i].value;
    for (std::size_t i = 0; i < fromTexts.size(); ++i)
        *toTexts.begin()[i].value = *fromTexts.begin()[i].value;
}

// Takes pointers because an initializer list of strings would copy each text.
bool FilterAnyVaries(std::initializer_list<const std::string*> schedules)
{
    return std::any_of(schedules.begin(), schedules.end(),
                       [](const std::string* s) { return CFilterEffectV8::ScheduleVaries(*s); });
}

// Quality 0, 1 and 2 become 1, 2 and 3 blur passes. The clamp also guarantees that the result fits
// the four or five bits the records give it.
int FilterPassesOf(int quality)
{
    return std::clamp(quality, 0, 2) + 1;
}

// Drops const so that one table macro, whose entries are non-const pointers, can serve Load as
// well as the const Save and CopyTo. The pointers obtained this way may only be read through.
template <class Kind>
Kind* FilterFields(const Kind& kind)
{
    return const_cast<Kind*>(&kind);
}

}  // namespace

// Makes a default-constructed object of the same kind and fills it through CopyTo. The caller owns
// the result. A member that CopyTo leaves out would silently have its default value in the clone.
#define PELLWICK_FILTER_CLONE(Kind)                                                                                \
    CEffect* Kind::Clone() const                                                                                   \
    {                                                                                                              \
        auto* copy = new Kind;                                                                                     \
        CopyTo(*copy);                                                                                             \
        return copy;                                                                                               \
    }

// ---- Rows and look shared by the drop shadow and the glow ----

void CFilterEffectV8::AddShadowRows(int colour, int strength, int area, int quality, int knockout)
{
    // Colour, strength, area, quality and knockout have no schedule, so these are plain rows
    // without a spread text.
    AddColorRow(kRowColor, colour);
    AddIntegerRow(kRowStrength, strength, 0, 1000);
    AddInnerOuterChoice(area, kRowObjectArea.id);
    AddQualityChoice(quality, kRowQuality.id);
    AddChoiceRow(kRowKnockout, {"no", "yes"}, knockout ? 1 : 0);
}

// Reads back what AddShadowRows added. Rows are found by id, so the order of these calls need not
// follow the order in the grid.
void CFilterEffectV8::ReadShadowRows(const CMotionScriptParmList& grid, int& colour, int& strength, int& area,
                                     int& quality, int& knockout)
{
    colour = ReadColor(grid, kRowColor, colour);
    ReadIntegerValue(grid, strength, kRowStrength.id);
    ReadIntegerValue(grid, area, kRowObjectArea.id);
    ReadIntegerValue(grid, quality, kRowQuality.id);
    ReadIntegerValue(grid, knockout, kRowKnockout.id);
}

namespace {

// A shadow or glow at time t: blurred coverage in one colour.
void FilterShadowLook(render::FilterLook& look, double blurX, double blurY, int quality, int colour, double alpha,
                      int strength, int area, int knockout)
{
    // Sets neither the offset nor hideObject; the drop shadow adds those itself, while the glow
    // leaves them as the caller had them.
    look.kind = render::FilterLook::Kind::Shadow;
    look.blurX = static_cast<float>(blurX);
    look.blurY = static_cast<float>(blurY);
    look.passes = FilterPassesOf(quality);
    look.color = static_cast<uint32_t>(colour);
    // Alpha goes from 0 to 255 down to 0 to 1, and strength from percent to a factor, so 150
    // becomes 1.5. The colour is passed on in its stored order, without the swap the writer needs.
    look.alpha = static_cast<float>(std::clamp(alpha, 0.0, 255.0) / 255.0);
    look.strength = static_cast<float>(strength) / 100.0f;
    look.inner = area == 0;
    look.knockout = knockout != 0;
}

}  // namespace

// ---- Drop shadow ----

CDropShadowFilter::CDropShadowFilter()
{
    SetKind(992, "Drop shadow");
}

// One table drives Load, Save and CopyTo, so a member added here takes part in all three. The
// order is the order in the saved record, and changing it changes the format.
#define DROP_SHADOW_INTS(k)                                                                                        \
    {{"$al$", &k->m_nAlpha}, {"$an$", &k->m_nAngle}, {"$bx$", &k->m_nBlurX}, {"$by$", &k->m_nBlurY},              \
     {"$di$", &k->m_nDistance}, {"$st$", &k->m_nStrength}, {"$ho$", &k->m_bHideObject},                          \
     {"$in$", &k->m_nObjectArea}, {"$kn$", &k->m_bKnockout}, {"$qu$", &k->m_nQuality}, {"$co$", &k->m_crColor}}
#define DROP_SHADOW_TEXTS(k)                                                                                       \
    {{"$als$", &k->m_AlphaSchedule}, {"$ans$", &k->m_AngleSchedule}, {"$bxs$", &k->m_BlurXSchedule},              \
     {"$bys$", &k->m_BlurYSchedule}, {"$dis$", &k->m_DistanceSchedule}}

int CDropShadowFilter::Load(CRecordReader& in)
{
    return FilterLoadFields(in, "CDropShadowFilter", DROP_SHADOW_INTS(this), DROP_SHADOW_TEXTS(this)) ? 1 : 0;
}

int CDropShadowFilter::Save(CRecordWriter& out) const
{
    auto* k = FilterFields(*this);
    FilterSaveFields(out, "$dsf$", DROP_SHADOW_INTS(k), DROP_SHADOW_TEXTS(k));
    return 1;
}

// Only these five values can change over time; strength, colour, quality and the switches are
// constant for the whole effect.
bool CDropShadowFilter::HasVaryingSchedule() const
{
    return FilterAnyVaries({&m_AlphaSchedule, &m_AngleSchedule, &m_BlurXSchedule, &m_BlurYSchedule, &m_DistanceSchedule});
}

void CDropShadowFilter::BuildParameters()
{
    AddScheduledInteger(m_nAngle, m_AngleSchedule, kRowAngle.id, -360, 360);
    AddScheduledInteger(m_nBlurX, m_BlurXSchedule, kRowBlurX.id, 0, 255);
    AddScheduledInteger(m_nBlurY, m_BlurYSchedule, kRowBlurY.id, 0, 255);
    AddScheduledInteger(m_nDistance, m_DistanceSchedule, kRowDistance.id, -255, 255);
    AddScheduledInteger(m_nAlpha, m_AlphaSchedule, kRowAlpha.id, 0, 255);
    AddShadowRows(m_crColor, m_nStrength, m_nObjectArea, m_nQuality, m_bKnockout);
    AddChoiceRow(kRowHideObject, {"no", "yes"}, m_bHideObject ? 1 : 0);
}

void CDropShadowFilter::ReadParameters(const CMotionScriptParmList& grid)
{
    // An empty grid holds no edits, so all members stay as they are.
    if (grid.GetItemCount() == 0)
        return;
    ReadScheduledInteger(grid, m_nAngle, m_AngleSchedule, kRowAngle.id);
    ReadScheduledInteger(grid, m_nBlurX, m_BlurXSchedule, kRowBlurX.id);
    ReadScheduledInteger(grid, m_nBlurY, m_BlurYSchedule, kRowBlurY.id);
    ReadScheduledInteger(grid, m_nDistance, m_DistanceSchedule, kRowDistance.id);
    ReadScheduledInteger(grid, m_nAlpha, m_AlphaSchedule, kRowAlpha.id);
    ReadShadowRows(grid, m_crColor, m_nStrength, m_nObjectArea, m_nQuality, m_bKnockout);
    ReadIntegerValue(grid, m_bHideObject, kRowHideObject.id);
}

PELLWICK_FILTER_CLONE(CDropShadowFilter)

void CDropShadowFilter::CopyTo(CEffect& target) const
{
    // A target of another class is left untouched, with no error reported.
    if (auto* t = dynamic_cast<CDropShadowFilter*>(&target)) {
        auto* k = FilterFields(*this);
        FilterCopyFields(DROP_SHADOW_INTS(k), DROP_SHADOW_INTS(t), DROP_SHADOW_TEXTS(k), DROP_SHADOW_TEXTS(t));
    }
}

// Writes the drop shadow record, whose filter id is 0. The field order is fixed by the SWF format,
// and the last five writes together fill exactly one byte.
void CDropShadowFilter::WriteSwfFilter(CExportSwf& writer, float t) const
{
    writer.WriteUI8(0);
    FilterWriteScheduledColor(writer, m_crColor, m_nAlpha, m_AlphaSchedule, t);
    WriteScheduledFixed(writer, m_nBlurX, m_BlurXSchedule, t);
    WriteScheduledFixed(writer, m_nBlurY, m_BlurYSchedule, t);
    WriteScheduledAngle(writer, m_nAngle, m_AngleSchedule, t);
    WriteScheduledFixed(writer, m_nDistance, m_DistanceSchedule, t);
    FilterWriteStrength(writer, m_nStrength);
    writer.WriteBits(m_nObjectArea == 0 ? 1 : 0, 1);
    writer.WriteBits(m_bKnockout ? 1 : 0, 1);
    // The format's flag says that the object is drawn along with its shadow, so it is the opposite
    // of m_bHideObject.
    writer.WriteBits(m_bHideObject == 0 ? 1 : 0, 1);
    // The format has a five-bit pass count here. With at most 3 passes its top bit is 0, so this
    // zero and the four bits after it form the count.
    writer.WriteBits(0, 1);
    writer.WriteBits(FilterPassesOf(m_nQuality), 4);
}

bool CDropShadowFilter::GetFilterLook(float t, render::FilterLook& look) const
{
    FilterShadowLook(look, FilterScheduled(m_nBlurX, m_BlurXSchedule, t), FilterScheduled(m_nBlurY, m_BlurYSchedule, t),
                     m_nQuality, m_crColor, FilterScheduled(m_nAlpha, m_AlphaSchedule, t), m_nStrength, m_nObjectArea,
                     m_bKnockout);
    // Turns angle and distance into an offset: 45 degrees and distance 10 give about 7.07 both
    // ways. Negative angles need no extra turn here, unlike in WriteScheduledAngle, because sine
    // and cosine repeat.
    const double radians = FilterScheduled(m_nAngle, m_AngleSchedule, t) * 3.141592653 / 180;
    const double distance = FilterScheduled(m_nDistance, m_DistanceSchedule, t);
    look.dx = static_cast<float>(std::cos(radians) * distance);
    look.dy = static_cast<float>(std::sin(radians) * distance);
    look.hideObject = m_bHideObject != 0;
    return true;
}

// ---- Blur ----

CBlurFilter::CBlurFilter()
{
    SetKind(33230, "Blur");
}

// Same rule as for the drop shadow table: this order is the record's order.
#define BLUR_INTS(k) {{"$bx$", &k->m_nBlurX}, {"$by$", &k->m_nBlurY}, {"$qu$", &k->m_nQuality}}
#define BLUR_TEXTS(k) {{"$bxs$", &k->m_BlurXSchedule}, {"$bys$", &k->m_BlurYSchedule}}

int CBlurFilter::Load(CRecordReader& in)
{
    return FilterLoadFields(in, "CBlurFilter", BLUR_INTS(this), BLUR_TEXTS(this)) ? 1 : 0;
}

int CBlurFilter::Save(CRecordWriter& out) const
{
    auto* k = FilterFields(*this);
    FilterSaveFields(out, "$blr$", BLUR_INTS(k), BLUR_TEXTS(k));
    return 1;
}

bool CBlurFilter::HasVaryingSchedule() const
{
    return FilterAnyVaries({&m_BlurXSchedule, &m_BlurYSchedule});
}

void CBlurFilter::BuildParameters()
{
    AddScheduledInteger(m_nBlurX, m_BlurXSchedule, kRowBlurX.id, 0, 255);
    AddScheduledInteger(m_nBlurY, m_BlurYSchedule, kRowBlurY.id, 0, 255);
    AddQualityChoice(m_nQuality, kRowQuality.id);
}

void CBlurFilter::ReadParameters(const CMotionScriptParmList& grid)
{
    if (grid.GetItemCount() == 0)
        return;
    ReadScheduledInteger(grid, m_nBlurX, m_BlurXSchedule, kRowBlurX.id);
    ReadScheduledInteger(grid, m_nBlurY, m_BlurYSchedule, kRowBlurY.id);
    ReadIntegerValue(grid, m_nQuality, kRowQuality.id);
}

PELLWICK_FILTER_CLONE(CBlurFilter)

void CBlurFilter::CopyTo(CEffect& target) const
{
    if (auto* t = dynamic_cast<CBlurFilter*>(&target)) {
        auto* k = FilterFields(*this);
        FilterCopyFields(BLUR_INTS(k), BLUR_INTS(t), BLUR_TEXTS(k), BLUR_TEXTS(t));
    }
}

// Writes the blur record, filter id 1. It has no colour or strength; five bits of passes and three
// zero bits complete the last byte.
void CBlurFilter::WriteSwfFilter(CExportSwf& writer, float t) const
{
    writer.WriteUI8(1);
    WriteScheduledFixed(writer, m_nBlurX, m_BlurXSchedule, t);
    WriteScheduledFixed(writer, m_nBlurY, m_BlurYSchedule, t);
    writer.WriteBits(FilterPassesOf(m_nQuality), 5);
    writer.WriteBits(0, 3);
}

bool CBlurFilter::GetFilterLook(float t, render::FilterLook& look) const
{
    // Fills only the kind, the two extents and the passes, leaving the rest of the look as the
    // caller set it up.
    look.kind = render::FilterLook::Kind::Blur;
    look.blurX = static_cast<float>(FilterScheduled(m_nBlurX, m_BlurXSchedule, t));
    look.blurY = static_cast<float>(FilterScheduled(m_nBlurY, m_BlurYSchedule, t));
    look.passes = FilterPassesOf(m_nQuality);
    return true;
}

// ---- Glow ----

CGlowFilter::CGlowFilter()
{
    SetKind(33229, "Glow");
}

// The drop shadow's table without angle, distance and the hide switch, which a glow does not have.
#define GLOW_INTS(k)                                                                                               \
    {{"$al$", &k->m_nAlpha}, {"$bx$", &k->m_nBlurX}, {"$by$", &k->m_nBlurY}, {"$st$", &k->m_nStrength},          \
     {"$in$", &k->m_nObjectArea}, {"$kn$", &k->m_bKnockout}, {"$qu$", &k->m_nQuality}, {"$co$", &k->m_crColor}}
#define GLOW_TEXTS(k) {{"$als$", &k->m_AlphaSchedule}, {"$bxs$", &k->m_BlurXSchedule}, {"$bys$", &k->m_BlurYSchedule}}

int CGlowFilter::Load(CRecordReader& in)
{
    return FilterLoadFields(in, "CGlowFilter", GLOW_INTS(this), GLOW_TEXTS(this)) ? 1 : 0;
}

int CGlowFilter::Save(CRecordWriter& out) const
{
    auto* k = FilterFields(*this);
    FilterSaveFields(out, "$glf$", GLOW_INTS(k), GLOW_TEXTS(k));
    return 1;
}

bool CGlowFilter::HasVaryingSchedule() const
{
    return FilterAnyVaries({&m_AlphaSchedule, &m_BlurXSchedule, &m_BlurYSchedule});
}

void CGlowFilter::BuildParameters()
{
    AddScheduledInteger(m_nBlurX, m_BlurXSchedule, kRowBlurX.id, 0, 255);
    AddScheduledInteger(m_nBlurY, m_BlurYSchedule, kRowBlurY.id, 0, 255);
    AddScheduledInteger(m_nAlpha, m_AlphaSchedule, kRowAlpha.id, 0, 255);
    AddShadowRows(m_crColor, m_nStrength, m_nObjectArea, m_nQuality, m_bKnockout);
}

void CGlowFilter::ReadParameters(const CMotionScriptParmList& grid)
{
    if (grid.GetItemCount() == 0)
        return;
    ReadScheduledInteger(grid, m_nBlurX, m_BlurXSchedule, kRowBlurX.id);
    ReadScheduledInteger(grid, m_nBlurY, m_BlurYSchedule, kRowBlurY.id);
    ReadScheduledInteger(grid, m_nAlpha, m_AlphaSchedule, kRowAlpha.id);
    ReadShadowRows(grid, m_crColor, m_nStrength, m_nObjectArea, m_nQuality, m_bKnockout);
}

PELLWICK_FILTER_CLONE(CGlowFilter)

void CGlowFilter::CopyTo(CEffect& target) const
{
    if (auto* t = dynamic_cast<CGlowFilter*>(&target)) {
        auto* k = FilterFields(*this);
        FilterCopyFields(GLOW_INTS(k), GLOW_INTS(t), GLOW_TEXTS(k), GLOW_TEXTS(t));
    }
}

// Writes the glow record, filter id 2: like a drop shadow, but with no angle or distance.
void CGlowFilter::WriteSwfFilter(CExportSwf& writer, float t) const
{
    writer.WriteUI8(2);
    FilterWriteScheduledColor(writer, m_crColor, m_nAlpha, m_AlphaSchedule, t);
    WriteScheduledFixed(writer, m_nBlurX, m_BlurXSchedule, t);
    WriteScheduledFixed(writer, m_nBlurY, m_BlurYSchedule, t);
    FilterWriteStrength(writer, m_nStrength);
    writer.WriteBits(m_nObjectArea == 0 ? 1 : 0, 1);
    writer.WriteBits(m_bKnockout ? 1 : 0, 1);
    // The flag for drawing the object itself is fixed at 1, since a glow has no hide option.
    writer.WriteBits(1, 1);
    writer.WriteBits(0, 1);
    writer.WriteBits(FilterPassesOf(m_nQuality), 4);
}

bool CGlowFilter::GetFilterLook(float t, render::FilterLook& look) const
{
    FilterShadowLook(look, FilterScheduled(m_nBlurX, m_BlurXSchedule, t), FilterScheduled(m_nBlurY, m_BlurYSchedule, t),
                     m_nQuality, m_crColor, FilterScheduled(m_nAlpha, m_AlphaSchedule, t), m_nStrength, m_nObjectArea,
                     m_bKnockout);
    return true;
}

// ---- Bevel ----

CBevelFilter::CBevelFilter()
{
    SetKind(33228, "Bevel");
}

// Number 1 in a tag is the highlight and 2 the shadow. The "$in$" field holds three values in this
// kind: 0 inner, 1 outer and 2 full.
#define BEVEL_INTS(k)                                                                                              \
    {{"$al1$", &k->m_nHighlightAlpha}, {"$al2$", &k->m_nShadowAlpha}, {"$an$", &k->m_nAngle},                     \
     {"$bx$", &k->m_nBlurX}, {"$by$", &k->m_nBlurY}, {"$di$", &k->m_nDistance}, {"$st$", &k->m_nStrength},        \
     {"$in$", &k->m_nType}, {"$kn$", &k->m_bKnockout}, {"$qu$", &k->m_nQuality}, {"$co1$", &k->m_crHighlight},    \
     {"$co2$", &k->m_crShadow}}
#define BEVEL_TEXTS(k)                                                                                             \
    {{"$al1s$", &k->m_HighlightAlphaSchedule}, {"$al2s$", &k->m_ShadowAlphaSchedule},                             \
     {"$ans$", &k->m_AngleSchedule}, {"$bxs$", &k->m_BlurXSchedule}, {"$bys$", &k->m_BlurYSchedule},              \
     {"$dis$", &k->m_DistanceSchedule}}

int CBevelFilter::Load(CRecordReader& in)
{
    return FilterLoadFields(in, "CBevelFilter", BEVEL_INTS(this), BEVEL_TEXTS(this)) ? 1 : 0;
}

int CBevelFilter::Save(CRecordWriter& out) const
{
    auto* k = FilterFields(*this);
    FilterSaveFields(out, "$bef$", BEVEL_INTS(k), BEVEL_TEXTS(k));
    return 1;
}

bool CBevelFilter::HasVaryingSchedule() const
{
    return FilterAnyVaries({&m_HighlightAlphaSchedule, &m_ShadowAlphaSchedule, &m_AngleSchedule, &m_BlurXSchedule,
                      &m_BlurYSchedule, &m_DistanceSchedule});
}

void CBevelFilter::BuildParameters()
{
    AddScheduledInteger(m_nHighlightAlpha, m_HighlightAlphaSchedule, kRowHighlightAlpha.id, 0, 255);
    AddScheduledInteger(m_nShadowAlpha, m_ShadowAlphaSchedule, kRowShadowAlpha.id, 0, 255);
    AddColorRow(kRowHighlightColor, m_crHighlight);
    AddColorRow(kRowShadowColor, m_crShadow);
    AddScheduledInteger(m_nAngle, m_AngleSchedule, kRowAngle.id, -360, 360);
    AddScheduledInteger(m_nBlurX, m_BlurXSchedule, kRowBlurX.id, 0, 255);
    AddScheduledInteger(m_nBlurY, m_BlurYSchedule, kRowBlurY.id, 0, 255);
    AddScheduledInteger(m_nDistance, m_DistanceSchedule, kRowDistance.id, -255, 255);
    AddIntegerRow(kRowStrength, m_nStrength, 0, 1000);
    AddInnerOuterFullChoice(m_nType, kRowObjectArea.id);
    AddQualityChoice(m_nQuality, kRowQuality.id);
    AddChoiceRow(kRowKnockout, {"no", "yes"}, m_bKnockout ? 1 : 0);
}

// Each read uses the id under which BuildParameters added the row. Highlight and shadow have
// separate alpha and colour ids, so the two sets cannot be mixed up.
void CBevelFilter::ReadParameters(const CMotionScriptParmList& grid)
{
    if (grid.GetItemCount() == 0)
        return;
    ReadScheduledInteger(grid, m_nHighlightAlpha, m_HighlightAlphaSchedule, kRowHighlightAlpha.id);
    ReadScheduledInteger(grid, m_nShadowAlpha, m_ShadowAlphaSchedule, kRowShadowAlpha.id);
    m_crHighlight = ReadColor(grid, kRowHighlightColor, m_crHighlight);
    m_crShadow = ReadColor(grid, kRowShadowColor, m_crShadow);
    ReadScheduledInteger(grid, m_nAngle, m_AngleSchedule, kRowAngle.id);
    ReadScheduledInteger(grid, m_nBlurX, m_BlurXSchedule, kRowBlurX.id);
    ReadScheduledInteger(grid, m_nBlurY, m_BlurYSchedule, kRowBlurY.id);
    ReadScheduledInteger(grid, m_nDistance, m_DistanceSchedule, kRowDistance.id);
    ReadIntegerValue(grid, m_nStrength, kRowStrength.id);
    ReadIntegerValue(grid, m_nType, kRowObjectArea.id);
    ReadIntegerValue(grid, m_nQuality, kRowQuality.id);
    ReadIntegerValue(grid, m_bKnockout, kRowKnockout.id);
}

PELLWICK_FILTER_CLONE(CBevelFilter)

void CBevelFilter::CopyTo(CEffect& target) const
{
    if (auto* t = dynamic_cast<CBevelFilter*>(&target)) {
        auto* k = FilterFields(*this);
        FilterCopyFields(BEVEL_INTS(k), BEVEL_INTS(t), BEVEL_TEXTS(k), BEVEL_TEXTS(t));
    }
}

// Writes the bevel record, filter id 3, with the highlight colour ahead of the shadow colour.
void CBevelFilter::WriteSwfFilter(CExportSwf& writer, float t) const
{
    writer.WriteUI8(3);
    FilterWriteScheduledColor(writer, m_crHighlight, m_nHighlightAlpha, m_HighlightAlphaSchedule, t);
    FilterWriteScheduledColor(writer, m_crShadow, m_nShadowAlpha, m_ShadowAlphaSchedule, t);
    WriteScheduledFixed(writer, m_nBlurX, m_BlurXSchedule, t);
    WriteScheduledFixed(writer, m_nBlurY, m_BlurYSchedule, t);
    WriteScheduledAngle(writer, m_nAngle, m_AngleSchedule, t);
    WriteScheduledFixed(writer, m_nDistance, m_DistanceSchedule, t);
    FilterWriteStrength(writer, m_nStrength);
    // Type is spread over two flags: inner sets this one, full sets the one written just before
    // the passes, and outer sets neither. Example: full, no knockout and medium quality give the
    // bits 0, 0, 1, 1 and then 0010.
    writer.WriteBits(m_nType == 0 ? 1 : 0, 1);
    writer.WriteBits(m_bKnockout ? 1 : 0, 1);
    writer.WriteBits(1, 1);
    writer.WriteBits(m_nType == 2 ? 1 : 0, 1);
    writer.WriteBits(FilterPassesOf(m_nQuality), 4);
}

namespace {

// The blur, quality, offset, strength and area of a bevel or gradient kind
// at time t.
void FilterEdgeLook(render::FilterLook& look, double blurX, double blurY, int quality, double angle,
                    double distance, int strength, int type, int knockout)
{
    // Leaves the kind and the colour ramp to the caller, because those are what separate the bevel
    // from the gradient kinds.
    look.blurX = static_cast<float>(blurX);
    look.blurY = static_cast<float>(blurY);
    look.passes = FilterPassesOf(quality);
    const double radians = angle * 3.141592653 / 180;
    look.dx = static_cast<float>(std::cos(radians) * distance);
    look.dy = static_cast<float>(std::sin(radians) * distance);
    look.strength = static_cast<float>(strength) / 100.0f;
    look.inner = type == 0;
    look.full = type == 2;
    look.knockout = knockout != 0;
}

// Truncates and clamps exactly as FilterWriteScheduledColor does, so that the rendered alpha
// equals the exported one, and then scales it to 0 to 1.
float FilterScheduledAlpha(int alpha, const std::string& schedule, float t)
{
    const auto a = static_cast<int>(std::trunc(alpha * static_cast<double>(CFilterEffectV8::GetScheduleFactor(schedule, t))));
    return static_cast<float>(std::clamp(a, 0, 255)) / 255.0f;
}

}  // namespace

bool CBevelFilter::GetFilterLook(float t, render::FilterLook& look) const
{
    look.kind = render::FilterLook::Kind::Bevel;
    FilterEdgeLook(look, FilterScheduled(m_nBlurX, m_BlurXSchedule, t), FilterScheduled(m_nBlurY, m_BlurYSchedule, t),
                   m_nQuality, FilterScheduled(m_nAngle, m_AngleSchedule, t),
                   FilterScheduled(m_nDistance, m_DistanceSchedule, t), m_nStrength, m_nType, m_bKnockout);
    // The two colours and their alphas at time t become one ramp, so the ramp has to be rebuilt
    // for each time asked for.
    look.ramp = render::BevelRamp(static_cast<uint32_t>(m_crHighlight),
                                  FilterScheduledAlpha(m_nHighlightAlpha, m_HighlightAlphaSchedule, t),
                                  static_cast<uint32_t>(m_crShadow),
                                  FilterScheduledAlpha(m_nShadowAlpha, m_ShadowAlphaSchedule, t));
    return true;
}

// ---- Gradient glow and gradient bevel ----

CGradientGlowFilter::CGradientGlowFilter()
{
    // The two gradient kinds share their members and nearly all their code; the constructors
    // differ in kind, default distance and default area, here outer.
    SetKind(994, "Gradient glow");
    m_nDistance = 5;
    m_nType = 1;
}

CGradientBevelFilter::CGradientBevelFilter()
{
    SetKind(996, "Gradient bevel");
    m_nDistance = 3;
    // Starts as an inner bevel, whereas the gradient glow starts as outer.
    m_nType = 0;
}

#define GRADIENT_INTS(k)                                                                                           \
    {{"$an$", &k->m_nAngle}, {"$bx$", &k->m_nBlurX}, {"$by$", &k->m_nBlurY}, {"$di$", &k->m_nDistance},          \
     {"$st$", &k->m_nStrength}, {"$in$", &k->m_nType}, {"$kn$", &k->m_bKnockout}, {"$qu$", &k->m_nQuality}}
#define GRADIENT_TEXTS(k)                                                                                          \
    {{"$ans$", &k->m_AngleSchedule}, {"$bxs$", &k->m_BlurXSchedule}, {"$bys$", &k->m_BlurYSchedule},              \
     {"$dis$", &k->m_DistanceSchedule}}

// The class name and tag come from virtual-style hooks of the concrete kind, which lets one Load
// and one Save serve both. Only the fields are read here, not the bands that Save writes after
// them.
int CGradientFilterV8::Load(CRecordReader& in)
{
    return FilterLoadFields(in, GetRuntimeClass(), GRADIENT_INTS(this), GRADIENT_TEXTS(this)) ? 1 : 0;
}

int CGradientFilterV8::Save(CRecordWriter& out) const
{
    auto* k = FilterFields(*this);
    FilterSaveFields(out, ClassTag(), GRADIENT_INTS(k), GRADIENT_TEXTS(k));
    // Bands follow the fields, and a band that fails to save makes the whole save return 0.
    return SaveBands(out) ? 1 : 0;
}

bool CGradientFilterV8::HasVaryingSchedule() const
{
    return FilterAnyVaries({&m_AngleSchedule, &m_BlurXSchedule, &m_BlurYSchedule, &m_DistanceSchedule});
}

void CGradientFilterV8::BuildParameters()
{
    AddScheduledInteger(m_nAngle, m_AngleSchedule, kRowAngle.id, -360, 360);
    AddScheduledInteger(m_nBlurX, m_BlurXSchedule, kRowBlurX.id, 0, 255);
    AddScheduledInteger(m_nBlurY, m_BlurYSchedule, kRowBlurY.id, 0, 255);
    AddScheduledInteger(m_nDistance, m_DistanceSchedule, kRowDistance.id, -255, 255);
    // This call may add default bands, so building the rows can change a filter that has too few.
    AddGradientParameter(kRowGradient.id);
    AddIntegerRow(kRowStrength, m_nStrength, 0, 1000);
    AddInnerOuterFullChoice(m_nType, kRowObjectArea.id);
    AddQualityChoice(m_nQuality, kRowQuality.id);
    AddChoiceRow(kRowKnockout, {"no", "yes"}, m_bKnockout ? 1 : 0);
}

void CGradientFilterV8::ReadParameters(const CMotionScriptParmList& grid)
{
    if (grid.GetItemCount() == 0)
        return;
    ReadScheduledInteger(grid, m_nAngle, m_AngleSchedule, kRowAngle.id);
    ReadScheduledInteger(grid, m_nBlurX, m_BlurXSchedule, kRowBlurX.id);
    ReadScheduledInteger(grid, m_nBlurY, m_BlurYSchedule, kRowBlurY.id);
    ReadScheduledInteger(grid, m_nDistance, m_DistanceSchedule, kRowDistance.id);
    ReadGradientParameter(grid, kRowGradient.id);
    ReadIntegerValue(grid, m_nStrength, kRowStrength.id);
    ReadIntegerValue(grid, m_nType, kRowObjectArea.id);
    ReadIntegerValue(grid, m_nQuality, kRowQuality.id);
    ReadIntegerValue(grid, m_bKnockout, kRowKnockout.id);
}

// The cast alone would accept either gradient kind, as both share this base. Comparing the filter
// ids prevents a glow's settings and bands from being copied into a bevel.
void CGradientFilterV8::CopyTo(CEffect& target) const
{
    auto* t = dynamic_cast<CGradientFilterV8*>(&target);
    if (!t || t->FilterId() != FilterId())
        return;
    auto* k = FilterFields(*this);
    FilterCopyFields(GRADIENT_INTS(k), GRADIENT_INTS(t), GRADIENT_TEXTS(k), GRADIENT_TEXTS(t));
    CopyBandsTo(*t);
}

// Unlike the plain bevel, the bands come first, ahead of the blur. Id 7 is the gradient bevel, the
// one kind whose ratio 127 is raised to 128.
void CGradientFilterV8::WriteSwfFilter(CExportSwf& writer, float t) const
{
    writer.WriteUI8(FilterId());
    WriteBands(writer, FilterId() == 7);
    WriteScheduledFixed(writer, m_nBlurX, m_BlurXSchedule, t);
    WriteScheduledFixed(writer, m_nBlurY, m_BlurYSchedule, t);
    WriteScheduledAngle(writer, m_nAngle, m_AngleSchedule, t);
    WriteScheduledFixed(writer, m_nDistance, m_DistanceSchedule, t);
    FilterWriteStrength(writer, m_nStrength);
    writer.WriteBits(m_nType == 0 ? 1 : 0, 1);
    writer.WriteBits(m_bKnockout ? 1 : 0, 1);
    writer.WriteBits(1, 1);
    writer.WriteBits(m_nType == 2 ? 1 : 0, 1);
    writer.WriteBits(FilterPassesOf(m_nQuality), 4);
}

bool CGradientFilterV8::GetFilterLook(float t, render::FilterLook& look) const
{
    // Without bands there is no ramp to build. Returning before anything is set leaves the
    // caller's look unchanged.
    if (m_Bands.empty())
        return false;
    const bool bevel = FilterId() == 7;
    look.kind = bevel ? render::FilterLook::Kind::Bevel : render::FilterLook::Kind::GradientGlow;
    FilterEdgeLook(look, FilterScheduled(m_nBlurX, m_BlurXSchedule, t), FilterScheduled(m_nBlurY, m_BlurYSchedule, t),
                   m_nQuality, FilterScheduled(m_nAngle, m_AngleSchedule, t),
                   FilterScheduled(m_nDistance, m_DistanceSchedule, t), m_nStrength, m_nType, m_bKnockout);
    // The ratios as the record writes them.
    std::vector<render::RampStop> stops;
    for (const auto& band : m_Bands) {
        int ratio = static_cast<int>(std::trunc(band->m_Position * 255.0f)) & 0xFF;
        if (bevel && ratio == 127)
            ratio = 128;
        // Bands keep red in the low byte, while the look takes colours in the order of the other
        // kinds' members, so the swap is needed here and not in WriteBands. Transparency 55
        // becomes alpha 200 / 255.
        stops.push_back({FilterSwapRedBlue(static_cast<int>(band->m_Color)),
                         static_cast<float>(255 - std::clamp(band->m_Transparency, 0, 255)) / 255.0f, ratio});
    }
    look.ramp = render::GradientRamp(stops);
    return true;
}

PELLWICK_FILTER_CLONE(CGradientGlowFilter)
PELLWICK_FILTER_CLONE(CGradientBevelFilter)

// ---- Adjust colour ----

CAdjustColorFilter::CAdjustColorFilter()
{
    SetKind(995, "Adjust color");
}

// Here "$co$" is the contrast, while in the drop shadow and glow it is the colour. Tags have
// meaning only within their own class.
#define ADJUST_INTS(k)                                                                                             \
    {{"$hu$", &k->m_nHue}, {"$sa$", &k->m_nSaturation}, {"$br$", &k->m_nBrightness}, {"$co$", &k->m_nContrast}}
#define ADJUST_TEXTS(k)                                                                                            \
    {{"$hus$", &k->m_HueSchedule}, {"$sas$", &k->m_SaturationSchedule}, {"$brs$", &k->m_BrightnessSchedule},      \
     {"$cos$", &k->m_ContrastSchedule}}

int CAdjustColorFilter::Load(CRecordReader& in)
{
    return FilterLoadFields(in, "CAdjustColorFilter", ADJUST_INTS(this), ADJUST_TEXTS(this)) ? 1 : 0;
}

int CAdjustColorFilter::Save(CRecordWriter& out) const
{
    auto* k = FilterFields(*this);
    FilterSaveFields(out, "$acf$", ADJUST_INTS(k), ADJUST_TEXTS(k));
    return 1;
}

bool CAdjustColorFilter::HasVaryingSchedule() const
{
    return FilterAnyVaries({&m_HueSchedule, &m_SaturationSchedule, &m_BrightnessSchedule, &m_ContrastSchedule});
}

void CAdjustColorFilter::BuildParameters()
{
    // Each range runs below zero, and 0 means no change for all four values.
    AddScheduledInteger(m_nHue, m_HueSchedule, kRowHue.id, -180, 180);
    AddScheduledInteger(m_nSaturation, m_SaturationSchedule, kRowSaturation.id, -100, 100);
    AddScheduledInteger(m_nBrightness, m_BrightnessSchedule, kRowBrightness.id, -100, 100);
    AddScheduledInteger(m_nContrast, m_ContrastSchedule, kRowContrast.id, -100, 100);
}

void CAdjustColorFilter::ReadParameters(const CMotionScriptParmList& grid)
{
    if (grid.GetItemCount() == 0)
        return;
    ReadScheduledInteger(grid, m_nHue, m_HueSchedule, kRowHue.id);
    ReadScheduledInteger(grid, m_nSaturation, m_SaturationSchedule, kRowSaturation.id);
    ReadScheduledInteger(grid, m_nBrightness, m_BrightnessSchedule, kRowBrightness.id);
    ReadScheduledInteger(grid, m_nContrast, m_ContrastSchedule, kRowContrast.id);
}

PELLWICK_FILTER_CLONE(CAdjustColorFilter)

void CAdjustColorFilter::CopyTo(CEffect& target) const
{
    if (auto* t = dynamic_cast<CAdjustColorFilter*>(&target)) {
        auto* k = FilterFields(*this);
        FilterCopyFields(ADJUST_INTS(k), ADJUST_INTS(t), ADJUST_TEXTS(k), ADJUST_TEXTS(t));
    }
}

namespace {

void FilterIdentity(double m[5][5])
{
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k)
            m[i][k] = i == k ? 1.0 : 0.0;
}

// Indexed by the whole contrast value from 0 to 100. The gain is one more than the entry, so entry
// 50, which is 1.0, doubles the contrast, and entry 100 gives a gain of 11.
constexpr double kFilterContrastTable[101] = {0, 0.01, 0.02, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1, 0.11, 0.12, 0.14, 0.15,
    0.16, 0.17, 0.18, 0.2, 0.21, 0.22, 0.24, 0.25, 0.27, 0.28, 0.3, 0.32, 0.34, 0.36, 0.38, 0.4, 0.42, 0.44, 0.46,
    0.48, 0.5, 0.53, 0.56, 0.59, 0.62, 0.65, 0.68, 0.71, 0.74, 0.77, 0.8, 0.83, 0.86, 0.89, 0.92, 0.95, 0.98, 1.0,
    1.06, 1.12, 1.18, 1.24, 1.3, 1.36, 1.42, 1.48, 1.54, 1.6, 1.66, 1.72, 1.78, 1.84, 1.9, 1.96, 2.0, 2.12, 2.25,
    2.37, 2.5, 2.62, 2.75, 2.87, 3.0, 3.2, 3.4, 3.6, 3.8, 4.0, 4.3, 4.7, 4.9, 5.0, 5.5, 6.0, 6.5, 6.8, 7.0, 7.3,
    7.5, 7.8, 8.0, 8.4, 8.7, 9.0, 9.4, 9.6, 9.8, 10.0};

}  // namespace

// Replaces m_Matrix by m_Matrix times n. Offsets are in the last column, so the matrix multiplied
// in last is the first to act on a colour.
void CAdjustColorFilter::MultiplyMatrix(const double n[5][5]) const
{
    for (int i = 0; i < 5; ++i) {
        double row[5];
        // The row is copied first because its entries are overwritten while later columns still
        // need the old values.
        std::copy(m_Matrix[i], m_Matrix[i] + 5, row);
        for (int k = 0; k < 5; ++k) {
            double sum = 0;
            for (int p = 0; p < 5; ++p)
                sum += row[p] * n[p][k];
            m_Matrix[i][k] = sum;
        }
    }
}

// Rotates the colours by v degrees around the grey axis. The weights lr, lg and lb add up to 1 and
// the sine terms of each row cancel out, so every row sums to 1 and greys keep their value.
void CAdjustColorFilter::AdjustHue(double v) const
{
    const double a = v / 180 * 3.141592653;
    if (a == 0)
        return;
    const double c = std::cos(a), s = std::sin(a), lr = 0.213, lg = 0.715, lb = 0.072;
    double n[5][5];
    FilterIdentity(n);
    const double rows[3][3] = {
        {lr + c * (1 - lr) - s * lr, lg - c * lg - s * lg, lb - c * lb + s * (1 - lb)},
        {lr - c * lr + s * 0.143, lg + c * (1 - lg) + s * 0.14, lb - c * lb - s * 0.283},
        {lr - c * lr - s * (1 - lr), lg - c * lg + s * lg, lb + c * (1 - lb) + s * lb},
    };
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            n[i][k] = rows[i][k];
    MultiplyMatrix(n);
}

// Scales each colour channel and shifts it to go with the gain. Example: 50 gives x = 254, a gain
// of 2 and an offset of -63.5; -50 gives x = 63.5, a gain of 0.5 and an offset of 31.75. A
// scheduled value such as 50.9 uses table entry 50.
void CAdjustColorFilter::AdjustContrast(double v) const
{
    if (v == 0)
        return;
    // Values past the table's end (only a hand-edited record gives them)
    // use its last entry.
    const double x = v < 0 ? v / 100 * 127 + 127
                           : kFilterContrastTable[std::min(100, static_cast<int>(std::trunc(v)))] * 127 + 127;
    double n[5][5];
    FilterIdentity(n);
    for (int i = 0; i < 3; ++i) {
        n[i][i] = x / 127;
        n[i][4] = (127 - x) * 0.5;
    }
    MultiplyMatrix(n);
}

// Adds v to red, green and blue through the offset column, on the 0 to 255 scale of the channels;
// 30 makes each one 30 higher. Alpha is not affected.
void CAdjustColorFilter::AdjustBrightness(double v) const
{
    if (v == 0)
        return;
    double n[5][5];
    FilterIdentity(n);
    for (int i = 0; i < 3; ++i)
        n[i][4] = v;
    MultiplyMatrix(n);
}

void CAdjustColorFilter::AdjustSaturation(double v) const
{
    if (v == 0)
        return;
    // x is the share of the original colour: 1 leaves it alone, -100 gives 0 and 100 gives 4.
    // Raising saturation is thus three times as steep as lowering it.
    const double x = v > 0 ? 1 + 3 * v / 100 : 1 + v / 100;
    const double lum[3] = {0.3086, 0.6094, 0.082};
    double n[5][5];
    FilterIdentity(n);
    // Blends each channel with the weighted brightness. At x = 0 all three rows equal the weights,
    // so the picture turns grey. The weights sum to 1, which keeps greys unchanged at any x.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            n[r][k] = lum[k] * (1 - x) + (r == k ? x : 0);
    MultiplyMatrix(n);
}

void CAdjustColorFilter::BuildMatrix(float t) const
{
    // The matrix is kept in the object between calls, so it must be reset or the adjustments of an
    // earlier time would pile up.
    FilterIdentity(m_Matrix);
    // The order of these calls affects the result, since matrix products do not commute. With
    // contrast 50 and brightness 10 and nothing else, the offset is 2 * 10 - 63.5 = -43.5:
    // brightness acts first and is then scaled by the contrast.
    AdjustHue(FilterScheduled(m_nHue, m_HueSchedule, t));
    AdjustContrast(FilterScheduled(m_nContrast, m_ContrastSchedule, t));
    AdjustBrightness(FilterScheduled(m_nBrightness, m_BrightnessSchedule, t));
    AdjustSaturation(FilterScheduled(m_nSaturation, m_SaturationSchedule, t));
}

void CAdjustColorFilter::WriteSwfFilter(CExportSwf& writer, float t) const
{
    writer.WriteUI8(6);
    BuildMatrix(t);
    // Only four rows of five values are written. The fifth row stays 0, 0, 0, 0, 1 through every
    // adjustment, and the format does not hold it.
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 5; ++k)
            FilterWriteFloat(writer, static_cast<float>(m_Matrix[i][k]));
}

bool CAdjustColorFilter::GetFilterLook(float t, render::FilterLook& look) const
{
    // Rebuilt here rather than taken from an earlier export, so the result depends only on t and
    // the members.
    BuildMatrix(t);
    look.kind = render::FilterLook::Kind::ColorMatrix;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 5; ++k)
            look.matrix[i * 5 + k] = static_cast<float>(m_Matrix[i][k]);
    return true;
}

// ---- Convolution ----

CConvolutionFilter::CConvolutionFilter()
{
    SetKind(6110, "Convolution");
}

#define CONVOLUTION_INTS(k) {{"$tm$", &k->m_nKernelId}, {"$st$", &k->m_nStrength}, {"$bi$", &k->m_nBias}}
// Used only by CopyTo. In the record the nine kernel values stand between the integers and these
// texts, so Load and Save handle the two tags by hand and must be kept in line with this table.
#define CONVOLUTION_TEXTS(k) {{"$sst$", &k->m_StrengthSchedule}, {"$sbi$", &k->m_BiasSchedule}}

namespace {
constexpr const char* kFilterKernelTags[9] = {"$m0$", "$m1$", "$m2$", "$m3$", "$m4$", "$m5$", "$m6$", "$m7$", "$m8$"};
}

int CConvolutionFilter::Load(CRecordReader& in)
{
    // The text list is left empty on purpose: the kernel values have to be read before the
    // schedules.
    if (!FilterLoadFields(in, "CConvolutionFilter", CONVOLUTION_INTS(this), {}))
        return 0;
    for (int i = 0; i < 9; ++i)
        if (!in.LooseFloat(m_fKernel[static_cast<std::size_t>(i)], kFilterKernelTags[i]))
            return 0;
    return in.Text(m_StrengthSchedule, "$sst$") && in.Text(m_BiasSchedule, "$sbi$") ? 1 : 0;
}

int CConvolutionFilter::Save(CRecordWriter& out) const
{
    auto* k = FilterFields(*this);
    FilterSaveFields(out, "$cnv$", CONVOLUTION_INTS(k), {});
    for (int i = 0; i < 9; ++i)
        out.Real(kFilterKernelTags[i], m_fKernel[static_cast<std::size_t>(i)]);
    out.Text("$sst$", m_StrengthSchedule);
    out.Text("$sbi$", m_BiasSchedule);
    return 1;
}

bool CConvolutionFilter::HasVaryingSchedule() const
{
    return FilterAnyVaries({&m_StrengthSchedule, &m_BiasSchedule});
}

// Lists the presets by name, each with its id as the item value. If the current kernel id matches
// no preset, the first entry is selected.
void CConvolutionFilter::AddKernelChoice(int kernelId, int labelId)
{
    auto row = std::make_unique<effects::CCboParm>();
    row->SetLabelId(labelId);
    row->SetName(FilterLabelText(labelId) ? FilterLabelText(labelId) : "");
    int selected = 0;
    const auto& presets = GetConvolutionPresets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        row->AddItemWithValue(presets[i].name, presets[i].id);
        if (presets[i].id == kernelId)
            selected = static_cast<int>(i);
    }
    // This is the position in the list, not the preset's id.
    row->SetIntValue(selected);
    AddParameter(std::move(row));
}

// Takes over a newly chosen preset and returns true only if the choice changed. A missing row or
// no valid selection counts as no change.
bool CConvolutionFilter::ReadKernelChoice(const CMotionScriptParmList& grid, int labelId)
{
    const properties::CPropertyItem* row = grid.FindItemByKey(labelId);
    int index = -1;
    grid.GetCurSelByKey(labelId, index);
    if (!row || index < 0 || index >= row->GetChoiceCount())
        return false;
    const int kernel = grid.GetItemValue(labelId);
    // Stopping when the preset is the same protects kernel values and a bias that were edited by
    // hand after the preset was chosen.
    if (kernel == m_nKernelId)
        return false;
    m_nKernelId = kernel;
    // A preset brings its own bias and nine values; the strength is left alone. If no preset has
    // the new id, the id is still stored and the values remain.
    for (const ConvolutionPreset& preset : GetConvolutionPresets())
        if (preset.id == m_nKernelId) {
            m_nBias = preset.bias;
            std::copy(preset.kernel, preset.kernel + 9, m_fKernel.begin());
            break;
        }
    return true;
}

void CConvolutionFilter::BuildParameters()
{
    AddKernelChoice(m_nKernelId, kRowKernel.id);
    for (int i = 0; i < 9; ++i)
        AddNumericParm(m_fKernel[static_cast<std::size_t>(i)], FilterKernelLabel(i).id, -127.0f, 127.0f, "%#9.4f");
    // The names are set by counting back from the end, so this loop must run right after the nine
    // rows are added. Starting from an empty list there are 10 rows by now, and kernel[0,0] is at
    // index 1.
    for (int i = 0; i < 9; ++i)
        GetParameterAt(GetParameterCount() - 9 + i)->SetName(FilterKernelLabel(i).text);
    AddScheduledInteger(m_nStrength, m_StrengthSchedule, kRowConvolutionStrength.id, 0, 100);
    AddScheduledInteger(m_nBias, m_BiasSchedule, kRowBias.id, -255, 255);
}

void CConvolutionFilter::ReadParameters(const CMotionScriptParmList& grid)
{
    if (grid.GetItemCount() == 0)
        return;
    for (int i = 0; i < 9; ++i) {
        // Starts from the present value, so a read that does not change v leaves the kernel entry
        // as it was.
        float v = m_fKernel[static_cast<std::size_t>(i)];
        GetNumericValue(grid, v, FilterKernelLabel(i).id);
        m_fKernel[static_cast<std::size_t>(i)] = v;
    }
    ReadScheduledInteger(grid, m_nStrength, m_StrengthSchedule, kRowConvolutionStrength.id);
    ReadScheduledInteger(grid, m_nBias, m_BiasSchedule, kRowBias.id);
    // Must come last. The grid's number rows still show the old kernel when a new preset is
    // picked; read after the preset, they would overwrite its values and bias.
    ReadKernelChoice(grid, kRowKernel.id);
}

PELLWICK_FILTER_CLONE(CConvolutionFilter)

void CConvolutionFilter::CopyTo(CEffect& target) const
{
    if (auto* t = dynamic_cast<CConvolutionFilter*>(&target)) {
        auto* k = FilterFields(*this);
        FilterCopyFields(CONVOLUTION_INTS(k), CONVOLUTION_INTS(t), CONVOLUTION_TEXTS(k), CONVOLUTION_TEXTS(t));
        // The kernel is not in the table macros, so it has to be copied separately.
        t->m_fKernel = m_fKernel;
    }
}

// Writes the convolution record, filter id 5, for a 3 by 3 kernel with a divisor of 1.
void CConvolutionFilter::WriteSwfFilter(CExportSwf& writer, float t) const
{
    writer.WriteUI8(5);
    writer.WriteUI8(3);
    writer.WriteUI8(3);
    FilterWriteFloat(writer, 1.0f);
    FilterWriteFloat(writer, static_cast<float>(FilterScheduled(m_nBias, m_BiasSchedule, t)));
    // Combined strength at time t, normally 0 to 1, used to blend between the unchanged picture
    // and the full kernel.
    const double e = m_nStrength * 0.01 * static_cast<double>(GetScheduleFactor(m_StrengthSchedule, t));
    for (std::size_t i = 0; i < 9; ++i) {
        const double k = m_fKernel[i];
        // At e = 0 the centre is 1 and the rest are 0, which leaves the picture as it is. Example:
        // with e = 0.5 a centre of 5 becomes 3 and a neighbour of -1 becomes -0.5, so a kernel
        // that sums to 1 still does.
        FilterWriteFloat(writer, static_cast<float>(i == 4 ? (k - 1) * e + 1 : k * e));
    }
    // The default colour for pixels outside the picture: black and fully transparent.
    writer.WriteRGBA(0, 255);
    // In the format's flag byte this sets the lowest bit, which preserves alpha, and leaves the
    // clamp bit clear.
    writer.WriteUI8(0x01);
}

bool CConvolutionFilter::GetFilterLook(float t, render::FilterLook& look) const
{
    // The values the record writes.
    look.kind = render::FilterLook::Kind::Convolution;
    look.divisor = 1.0f;
    look.bias = static_cast<float>(FilterScheduled(m_nBias, m_BiasSchedule, t));
    const double e = m_nStrength * 0.01 * static_cast<double>(GetScheduleFactor(m_StrengthSchedule, t));
    // Must use the same blend as WriteSwfFilter. Only the first nine matrix entries are set for
    // this kind.
    for (std::size_t i = 0; i < 9; ++i) {
        const double k = m_fKernel[i];
        look.matrix[i] = static_cast<float>(i == 4 ? (k - 1) * e + 1 : k * e);
    }
    return true;
}

// ---- Kinds by record tag ----

namespace effects {

// Creates an empty filter with default members, ready for Load. The caller owns it, and an unknown
// tag gives null. Each tag must match the one its class writes when saving, so a new kind needs a
// branch here too.
CEffect* CreateFilterEffectV8(std::string_view tag)
{
    if (tag == "$dsf$")
        return new CDropShadowFilter;
    if (tag == "$blr$")
        return new CBlurFilter;
    if (tag == "$glf$")
        return new CGlowFilter;
    if (tag == "$bef$")
        return new CBevelFilter;
    if (tag == "$ggf$")
        return new CGradientGlowFilter;
    if (tag == "$acf$")
        return new CAdjustColorFilter;
    if (tag == "$gbf$")
        return new CGradientBevelFilter;
    if (tag == "$cnv$")
        return new CConvolutionFilter;
    return nullptr;
}

}  // namespace effects
