// Particles and Shapes: the two kinds that name library clips, and the glow
// bands of Shapes.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "effects/Parameters.h"
#include "effects/bychar/ByCharLaterKinds.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/gradient/GradientBand.h"
#include "model/movie/ZevMovie.h"

namespace {

using C = CMotionScriptEffect;
using Label = effects::ParmLabel;
using Row = EngineSetting::Row;

// A caller that gives no range leaves min at 1 above max at 0, a pair no real range can have;
// settings with limits pass both, as "$mp$" does with 1 and 250.
EngineSetting ShapeInt(const char* tag, int CByCharAS::*member, const char* variable, Row row, Label label, int min = 1,
                       int max = 0)
{
    EngineSetting s{tag};
    s.integer = member;
    s.variable = variable;
    s.row = row;
    s.label = label;
    s.min = min;
    s.max = max;
    return s;
}

template <class Kind>
int CByCharAS::*Member(int Kind::*member)
{
    // Casting to a member pointer of the base lets one table type serve both kinds. Such a pointer
    // may be applied just to an object that really is a Kind; on another kind it is undefined
    // behaviour, so each table must stay with its own class.
    return static_cast<int CByCharAS::*>(member);
}

template <class Kind>
EngineSetting Builder(const char* tag, int Kind::*member, const char* variable, EngineSetting::AddInt add,
                      EngineSetting::GetInt get)
{
    EngineSetting s{tag};
    s.integer = Member(member);
    s.variable = variable;
    // These settings carry a pair of member functions instead of a row and a label.
    // BuildParameters and ReadParameters of Shapes call the same functions directly, so the row is
    // built and read by one piece of code either way.
    s.addInt = add;
    s.getInt = get;
    return s;
}

// A real of Particles, shown by its own row, read back as the row's
// number and written with `format`.
EngineSetting Emission(const char* tag, float CParticlesAS::*member, const char* variable, const char* format,
                       EngineSetting::AddReal add, Label label)
{
    EngineSetting s{tag};
    s.real = static_cast<float CByCharAS::*>(member);
    s.variable = variable;
    // A printf format: with "%#8.2f" the value 1.5 becomes "1.50" with blanks in front up to eight
    // characters.
    s.format = format;
    s.addReal = add;
    s.row = Row::Real;
    s.label = label;
    return s;
}

EngineSetting LinkName()
{
    EngineSetting s{"$ln$"};
    s.text = static_cast<std::string CByCharAS::*>(&CParticlesAS::m_LinkName);
    s.variable = "link_name = ";
    s.addText = &C::AddSymbolLinkageParm;
    s.getText = &C::GetSymbolLinkageParm;
    return s;
}

using P = CParticlesAS;
// Tags need to be unique within a table, not across kinds: "$bc$" is a real here and the base
// colour in Shapes. An entry must pair its tag with the member of the same meaning, since the
// compiler can't tell one float or int member from another.
const EngineSetting kParticlesSettings[] = {
    LinkName(),
    ShapeInt("$eo$", Member(&P::m_EmissionOrder), "emission_order = ", Row::Integer, {3268, "Emission order"}),
    ShapeInt("$mp$", Member(&P::m_MaxParticles), "max_particles = ", Row::Integer, {3269, "Max number of particles"}, 1,
             250),
    Emission("$fe$", &P::m_FirstEmission, "first_emission = ", "%#8.2f", &C::AddTimeOfFirstEmissionParm,
             {3233, "Time of first emission (sec)"}),
    Emission("$mb$", &P::m_MinBetween, "min_between = ", "%#8.2f", &C::AddMinTimeBetweenEmissionsParm,
             {3234, "Min. time between emissions (sec)"}),
    Emission("$se$", &P::m_StopEmission, "stop_emission = ", "%#8.2f", &C::AddTimeOfLastEmissionParm,
             {3235, "Time of last emission (sec)"}),
    Emission("$bc$", &P::m_BetweenChange, "between_change = ", "%#8.4f", &C::AddChangeInMinTimeAfterEachEmissionParm,
             {3236, "Change in min. time after each emission"}),
    Emission("$ix$", &P::m_MinXVel, "min_xvel = ", "%#8.3f", &C::AddMinXVelocityParm, {3237, "Min. x velocity (m/s)"}),
    Emission("$ax$", &P::m_MaxXVel, "max_xvel = ", "%#8.3f", &C::AddMaxXVelocityParm, {3238, "Max. x velocity (m/s)"}),
    Emission("$iy$", &P::m_MinYVel, "min_yvel = ", "%#8.3f", &C::AddMinYVelocityParm, {3239, "Min. y velocity (m/s)"}),
    Emission("$ay$", &P::m_MaxYVel, "max_yvel = ", "%#8.3f", &C::AddMaxYVelocityParm, {3240, "Max. y velocity (m/s)"}),
    ShapeInt("$zg$", Member(&P::m_ZeroGravity), "zero_gravity = ", Row::YesNo, {3241, "Zero gravity"}),
    ShapeInt("$nl$", Member(&P::m_NonLinearFade), "nlf = ", Row::YesNo, {3242, "Non-linear fade"}),
    ShapeInt("$is$", Member(&P::m_MinScale), "min_scale = ", Row::Integer, {3283, "Minimum scale (%)"}),
    ShapeInt("$as$", Member(&P::m_MaxScale), "max_scale = ", Row::Integer, {3284, "Maximum scale (%)"}),
    Emission("$il$", &P::m_MinLifetime, "min_lifetime = ", "%#8.3f", &C::AddMinParticleLifetimeParm,
             {3243, "Min. particle lifetime (sec)"}),
    Emission("$al$", &P::m_MaxLifetime, "max_lifetime = ", "%#8.3f", &C::AddMaxParticleLifetimeParm,
             {3244, "Max. particle lifetime (sec)"}),
    ShapeInt("$oo$", Member(&P::m_OneOrigin), "one_origin = ", Row::YesNo, {3245, "One emission origin"}),
    ShapeInt("$pr$", Member(&P::m_ParticleRotation), "particle_rotation = ", Row::YesNo, {3247, "Particle rotation"}),
    ShapeInt("$ho$", Member(&P::m_HideOriginal), "hide_original = ", Row::YesNo, {3246, "Hide original object"}),
    ShapeInt("$ps$", Member(&P::m_ParticleScale), "mp_scale = ", Row::Integer, {3248, "Particle scale"})};
// Recording receives iterators into the table above, so the table has to be defined first: objects
// at namespace scope in one source file are initialised from top to bottom.
const EngineSettings kParticlesList =
    Recording({std::begin(kParticlesSettings), std::end(kParticlesSettings), "CParticlesAS"}, "");
constexpr ByCharKindInfo kParticles{"$par$", "CParticlesAS", "Motion Scripts\\Particles", "Particles **", nullptr, true,
                                    938};

EngineSetting ShapeId()
{
    // No script variable is named here, unlike in LinkName, because the value is not always
    // written as text: WriteScriptVariables turns a predefined shape into a number and quotes any
    // other name.
    EngineSetting s{"$si$"};
    s.text = static_cast<std::string CByCharAS::*>(&CShapesAS::m_ShapeId);
    s.addText = &C::AddSymbolLinkageParm;
    s.getText = &C::GetSymbolLinkageParm;
    return s;
}

using S = CShapesAS;
// The record's pairs; the rows and the variables are the kind's own.
const EngineSetting kShapesSettings[] = {
    [] {
        // This entry has neither a row nor a variable. The pause gets its row by hand in
        // BuildParameters, and WriteScriptVariables does not write it.
        EngineSetting s{"$pau$"};
        s.integer = &CByCharAS::m_InitialWait;
        return s;
    }(),
    ShapeId(),
    ShapeInt("$sp$", Member(&S::m_ShapesPerChar), "shapes_per_char = ", Row::Integer, {3525, "Shapes per character"}, 1,
             50),
    ShapeInt("$sn$", Member(&S::m_ShapeScaleMin), "shape_scale_min = ", Row::Integer, {3231, "Minimum amplitude (%)"},
             0, 200),
    ShapeInt("$sx$", Member(&S::m_ShapeScaleMax), "shape_scale_max = ", Row::Integer, {2997, "Maximum amplitude (%)"},
             0, 200),
    ShapeInt("$sb$", Member(&S::m_ShapeBlur), "shape_blur = ", Row::Integer, {3526, "Blur value (0 - 2)"}, 0, 2),
    ShapeInt("$va$", Member(&S::m_VaryAngle), "vary_angle = ", Row::YesNo, {3527, "Vary rotation angle"}),
    ShapeInt("$bc$", Member(&S::m_BaseColor), "base_color = ", Row::Color, {3528, "Color of predefined shapes"}),
    ShapeInt("$ga$", Member(&S::m_GlowAlpha), "glow_alpha = ", Row::Transparency,
             {3529, "Glow transparency (0 - 100)"}),
    ShapeInt("$go$", Member(&S::m_GlowOnly), "glow_only = ", Row::YesNo, {3530, "Glow only"}),
    ShapeInt("$md$", Member(&S::m_MaxDist), "max_dist = ", Row::Integer, {3531, "Maximum distance from shape"}, 0, 200),
    ShapeInt("$fs$", Member(&S::m_FadeSpeed), "fade_speed = ", Row::Choice, {3535, "Fade speed"}),
    Builder("$so$", &S::m_SubOrder, "sub_order = ", &C::AddFlowDirectionParm, &C::GetFlowDirectionParm),
    Builder("$sd$", &S::m_SubDelay, "sub_delay = ", &C::AddPauseBetweenCharactersFramesParm,
            &C::GetPauseBetweenCharactersFramesParm),
    Builder("$lsf$", &S::m_LastSubFrame, "lastsubframe = ", &C::AddSpeedFramesParm, &C::GetSpeedFramesParm),
    Builder("$oe$", &S::m_OutEffect, "out_effect = ", &C::AddReverseEffectParm, &C::GetReverseEffectParm),
    Builder("$ld$", &S::m_LoopDelay, "loop_delay = ", &C::AddLoopPauseFramesParm, &C::GetLoopPauseFramesParm)};
const EngineSettings kShapesList =
    Recording({std::begin(kShapesSettings), std::end(kShapesSettings), "CShapesAS"}, "");
constexpr ByCharKindInfo kShapes{"$shs$", "CShapesAS", "Motion Scripts\\Shapes", "Shapes", nullptr, true, 983};

// The settings of Shapes by tag.
const EngineSetting& ShapesSetting(const char* tag)
{
    // The tag is compared as a string, not as a pointer, since equal literals need not share an
    // address.
    for (const EngineSetting& s : kShapesSettings)
        if (std::string(s.tag) == tag)
            return s;
    // A reference has to refer to something, so an unknown tag yields the first entry, the pause.
    // The tags passed by BuildParameters and ReadParameters must therefore match the table
    // exactly.
    return kShapesSettings[0];
}

// The id is the key: the row is added under it and looked up by it again, so both sides use this
// one constant.
constexpr Label kShapeLinkage{3232, "Symbol library linkage ID"};
constexpr Label kGlowColors{3536, "Glow colors"};
constexpr Label kFadeSpeed{3535, "Fade speed"};
// The order is part of the script's contract, because shape_id is the position in this list:
// "heart" is written as 2. The dialog lists these names first too, and GetSymbolLinkageParm has
// their count, 3, written into it, so a new name means a change there as well.
const std::vector<std::string> kPredefinedShapes = {"star", "flower", "heart"};
// m_FadeSpeed stores the position in this list, 0 to 4, and the script gets that number;
// reordering the names would change what stored effects mean.
const std::vector<std::string> kFadeSpeeds = {"very slow", "slow", "medium", "fast", "very fast"};

// The colour has red in its low byte, so 0x0000FF is red. The position runs from 0 to 1 in the
// default bands, and transparency runs from 0, opaque, to 255, invisible.
std::unique_ptr<CFilterGradientBand> MakeBand(uint32_t colour, float position, int transparency)
{
    auto band = std::make_unique<CFilterGradientBand>();
    band->m_Color = colour;
    band->m_Position = position;
    band->m_Transparency = transparency;
    return band;
}

void Line(std::string& script, const char* name, int value)
{
    // Nine characters and the terminator: room for a 24-bit colour such as 16777215, which has
    // eight digits.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    script += name;
    script += buffer;
    script += ";\r\n";
}

template <class Kind>
CEffect* CloneOf(const Kind& kind)
{
    // The constructor sets up the kind's own info and settings list, then CopyTo brings the values
    // over. For Shapes that is the override that copies the glow bands too. The caller receives a
    // bare pointer and owns the copy.
    auto* copy = new Kind;
    kind.CopyTo(*copy);
    return copy;
}

}  // namespace

CParticlesAS::CParticlesAS() : CEngineKindAS(kParticles, kParticlesList) {}

CEffect* CParticlesAS::Clone() const { return CloneOf(*this); }

// A new effect waits ten frames until a copy, a record or the dialog sets another value.
CShapesAS::CShapesAS() : CEngineKindAS(kShapes, kShapesList) { m_InitialWait = 10; }

CShapesAS::~CShapesAS() { RemoveAllBands(); }

CEffect* CShapesAS::Clone() const { return CloneOf(*this); }

int CShapesAS::SaveEngineSettings(CRecordWriter& writer) const
{
    CEngineKindAS::SaveEngineSettings(writer);
    // The bands follow the tagged settings and are written in list order. The first one that fails
    // ends the save with 0, and whatever was written before it stays in the writer.
    for (const auto& band : m_GlowBands)
        if (!band->Save(writer)) {
            writer.ReportProblem("shapesAS -- pBand->Save(out)");
            return 0;
        }
    return 1;
}

void CShapesAS::CopyTo(CEffect& other) const
{
    CEngineKindAS::CopyTo(other);
    auto* to = dynamic_cast<CShapesAS*>(&other);
    // The cast gives null when the target is another kind, which then has just the base's settings
    // copied. The self test matters as well: clearing the target's bands would empty the very list
    // that is about to be copied.
    if (!to || to == this)
        return;
    to->RemoveAllBands();
    // Each band is made anew, since the lists own their bands and two effects can't share one.
    for (const auto& band : m_GlowBands)
        to->AddBand(MakeBand(band->m_Color, band->m_Position, band->m_Transparency));
}

bool CShapesAS::AddBand(std::unique_ptr<CFilterGradientBand> band)
{
    if (!band)
        return false;
    // Bands keep the order in which they are added; nothing sorts them by position. That order is
    // also the order of the dialog text and of glow_colors in the script.
    m_GlowBands.push_back(std::move(band));
    return true;
}

CFilterGradientBand* CShapesAS::GetBand(int index) const
{
    // The band still belongs to the effect. The pointer is dead after RemoveAllBands, which CopyTo
    // into this effect and reading the dialog both call.
    return index >= 0 && index < GetBandCount() ? m_GlowBands[static_cast<size_t>(index)].get() : nullptr;
}

void CShapesAS::RemoveAllBands()
{
    while (!m_GlowBands.empty())
        m_GlowBands.pop_back();
}

void CShapesAS::AddSymbolLinkageParm(const std::string& current)
{
    std::vector<std::string> items = kPredefinedShapes;
    // A name that is in neither list, such as that of a deleted clip, shows as the first choice,
    // "star".
    int selected = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == current)
            selected = static_cast<int>(i);
    // Clips come after the three predefined names, so the first clip is choice 3. If a clip is
    // itself called "star", the later match wins and the clip's entry is selected; reading it back
    // gives the same text.
    for (const std::string& name : effects::AttachableClipNames()) {
        items.push_back(name);
        if (name == current)
            selected = static_cast<int>(items.size()) - 1;
    }
    AddChoiceRow(kShapeLinkage, items, selected);
}

void CShapesAS::GetSymbolLinkageParm(const CMotionScriptParmList& list, std::string& out)
{
    // Without the row the stored name is kept.
    if (!list.FindItemByKey(kShapeLinkage.id))
        return;
    const int index = ReadInteger(list, kShapeLinkage, 0);
    if (index >= 0 && index < 3) {
        out = kPredefinedShapes[static_cast<size_t>(index)];
        return;
    }
    // The names are collected again here, so an index means the same clip just as long as the
    // library is unchanged since the row was built.
    const std::vector<std::string> names = effects::AttachableClipNames();
    // Choice 4 gives clip 1, the second one. A negative index wraps to a huge unsigned number,
    // fails the size test below and falls back to "star", as does an index past the last clip.
    const size_t clip = static_cast<size_t>(index - 3);
    out = clip < names.size() ? names[clip] : kPredefinedShapes[0];
}

void CShapesAS::AddGlowColorsParameter(int labelId)
{
    // Showing the row changes the effect: one without bands gets red, green, blue and magenta at
    // 0, 0.3, 0.6 and 1, and keeps them even if the dialog is not read back.
    if (m_GlowBands.empty()) {
        AddBand(MakeBand(0x0000FF, 0.0f, 0));
        AddBand(MakeBand(0x00FF00, 0.3f, 0));
        AddBand(MakeBand(0xFF0000, 0.6f, 0));
        AddBand(MakeBand(0xFF00FF, 1.0f, 0));
    }
    std::string text;
    for (const auto& band : m_GlowBands) {
        const uint32_t transparency = static_cast<uint32_t>(std::clamp(band->m_Transparency, 0, 255));
        const uint32_t c = band->m_Color;
        // Packs alpha, red, green and blue from the top byte down, swapping red and blue on the
        // way. The opaque red band 0x0000FF becomes 0xFFFF0000, so its text is "#4294901760|0".
        // The arithmetic is unsigned because alpha reaches the top bit.
        const uint32_t n = (255 - transparency) << 24 | (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
        // Positions travel as whole ten-thousandths, 0.3 as 3000; finer steps are lost.
        const float q = band->m_Position * 10000.0f;
        text += "#" + std::to_string(n) + "|" + std::to_string(static_cast<long long>(std::trunc(q)));
    }
    auto row = std::make_unique<effects::CGradientParm>();
    row->SetLabelId(labelId);
    row->SetName(kGlowColors.text);
    row->SetValueText(text);
    AddParameter(std::move(row));
}

void CShapesAS::ReadGlowColorsParameter(const CMotionScriptParmList& list, int labelId)
{
    std::string text;
    if (list.FindItemByKey(labelId))
        list.GetDisplayTextByKey(labelId, text);
    // The old bands go before the text is parsed, so the row replaces the list and never merges
    // with it. Empty text still passes the loop once and leaves a single black, fully transparent
    // band at 0.
    RemoveAllBands();
    size_t at = 0;
    for (;;) {
        const size_t bar = text.find('|', at);
        const std::string number = text.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        // The first character is the '#', hence the + 1 and the test for more than one character.
        // The number needs more than a signed 32-bit integer: opaque red is 4294901760.
        const unsigned long long n = number.size() > 1 ? std::strtoull(number.c_str() + 1, nullptr, 10) : 0;
        // Undoes the packing of AddGlowColorsParameter: alpha 255 is transparency 0, and the next
        // line swaps red and blue back.
        const int transparency = std::clamp(255 - static_cast<int>((n >> 24) & 0xFF), 0, 255);
        const uint32_t colour = static_cast<uint32_t>(((n >> 16) & 0xFF) | (n & 0xFF00) | ((n & 0xFF) << 16));
        const size_t from = bar == std::string::npos ? text.size() : bar + 1;
        const size_t next = text.find('#', from);
        const std::string position = text.substr(from, next == std::string::npos ? std::string::npos : next - from);
        AddBand(MakeBand(colour, static_cast<float>(std::atoi(position.c_str())) / 10000.0f, transparency));
        if (next == std::string::npos)
            break;
        // The next round starts on the '#' itself, which keeps the number's layout the same for
        // each band.
        at = next;
    }
}

void CShapesAS::AddFadeSpeedParameter(int speed, int labelId)
{
    // A stored speed outside the list is shown as "very slow"; the member itself is not changed
    // here.
    AddChoiceRow({labelId, kFadeSpeed.text}, kFadeSpeeds, speed >= 0 && speed <= 4 ? speed : 0);
}

void CShapesAS::BuildParameters()
{
    AddIntegerRow({3282, "Pause before effect starts (frames)"}, m_InitialWait, INT_MIN, INT_MAX);
    AddReverseEffectParm(m_OutEffect);
    AddSpeedFramesParm(m_LastSubFrame);
    AddSymbolLinkageParm(m_ShapeId);
    // The tags are split into two groups so that the glow colours row lands between the shape
    // colour and the glow transparency. "$fs$" is in neither group, because its choice row needs
    // the names from kFadeSpeeds.
    for (const char* tag : {"$sp$", "$sn$", "$sx$", "$sb$", "$va$", "$bc$"})
        AddLabelledRow(ShapesSetting(tag));
    AddGlowColorsParameter(kGlowColors.id);
    for (const char* tag : {"$ga$", "$go$", "$md$"})
        AddLabelledRow(ShapesSetting(tag));
    AddFadeSpeedParameter(m_FadeSpeed, kFadeSpeed.id);
    AddPauseBetweenCharactersFramesParm(m_SubDelay);
    AddFlowDirectionParm(m_SubOrder);
    AddLoopPauseFramesParm(m_LoopDelay);
}

void CShapesAS::ReadParameters(const CMotionScriptParmList& list)
{
    // An empty list must leave the effect alone. Without this test ReadGlowColorsParameter would
    // find no row and throw the bands away.
    if (list.GetItemCount() == 0)
        return;
    m_InitialWait = ReadInteger(list, {3282, nullptr}, m_InitialWait);
    GetReverseEffectParm(list, m_OutEffect);
    GetSpeedFramesParm(list, m_LastSubFrame);
    GetSymbolLinkageParm(list, m_ShapeId);
    // The same tags as in BuildParameters; a tag added to one loop and not the other would show a
    // row whose edits are lost, or look for a row that was not added.
    for (const char* tag : {"$sp$", "$sn$", "$sx$", "$sb$", "$va$", "$bc$"})
        ReadLabelledRow(list, ShapesSetting(tag));
    ReadGlowColorsParameter(list, kGlowColors.id);
    for (const char* tag : {"$ga$", "$go$", "$md$"})
        ReadLabelledRow(list, ShapesSetting(tag));
    m_FadeSpeed = ReadInteger(list, kFadeSpeed, m_FadeSpeed);
    GetPauseBetweenCharactersFramesParm(list, m_SubDelay);
    GetFlowDirectionParm(list, m_SubOrder);
    GetLoopPauseFramesParm(list, m_LoopDelay);
}

void CShapesAS::WriteScriptVariables(std::string& script, int padding) const
{
    script += "\r\n";
    Line(script, "$padding = ", padding);
    // The type tells the script which sort of shape it has: "flower" is written as shape_id = 1, a
    // library clip as its quoted linkage name.
    const auto predefined = std::find(kPredefinedShapes.begin(), kPredefinedShapes.end(), m_ShapeId);
    if (predefined != kPredefinedShapes.end())
        Line(script, "shape_id = ", static_cast<int>(predefined - kPredefinedShapes.begin()));
    else
        script += "shape_id = \"" + m_ShapeId + "\";\r\n";
    Line(script, "shapes_per_char = ", m_ShapesPerChar);
    Line(script, "shape_scale_min = ", m_ShapeScaleMin);
    Line(script, "shape_scale_max = ", m_ShapeScaleMax);
    Line(script, "shape_blur = ", m_ShapeBlur);
    Line(script, "vary_angle = ", m_VaryAngle);
    Line(script, "base_color = ", m_BaseColor);
    script += "glow_colors = [";
    // Just the colours are written, without positions or the bands' own transparency. The default
    // bands give [16711680,65280,255,16711935], and no bands give an empty array.
    for (size_t i = 0; i < m_GlowBands.size(); ++i) {
        const uint32_t c = m_GlowBands[i]->m_Color;
        const uint32_t rgb = (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
        script += (i ? "," : "") + std::to_string(rgb);
    }
    script += "];\r\n";
    Line(script, "glow_alpha = ", m_GlowAlpha);
    Line(script, "glow_only = ", m_GlowOnly);
    Line(script, "max_dist = ", m_MaxDist);
    Line(script, "fade_speed = ", m_FadeSpeed);
    Line(script, "sub_order = ", m_SubOrder);
    Line(script, "sub_delay = ", m_SubDelay);
    Line(script, "lastsubframe = ", m_LastSubFrame);
    Line(script, "out_effect = ", m_OutEffect);
    Line(script, "loop_delay = ", m_LoopDelay);
}

namespace effects {

// The caller owns the new effect. Null means that the tag belongs to neither of these two kinds.
CEffect* CreateLibraryClipByCharEffect(std::string_view tag)
{
    if (tag == kParticles.tag)
        return new CParticlesAS;
    if (tag == kShapes.tag)
        return new CShapesAS;
    return nullptr;
}

}  // namespace effects
