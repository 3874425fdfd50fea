#include "effects/ShaderFilters.h"

#include <cctype>
#include <cstdio>

#include "format/swf/ExportSwf.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "script/abc/AbcOpcodes.h"
#include "script/abc/AbcSwfLink.h"
#include "script/abc/AbcWriter.h"

using effects::ShaderArgument;
using effects::ShaderField;
using effects::ShaderKind;
using effects::ShaderPush;
using F = effects::ShaderField;

namespace {

constexpr const char* kPackage = "zq.filters";

constexpr effects::ParmLabel kStrength{21006, "Strength"};

const ShaderKind kDesaturation{"CDesaturationFilter", "$def$", "DesaturationFilter", {6165, "Desaturation"},
    {{F::Real, "$am$", kStrength, 0.01f, 2.0f, "%#5.2f"}},
    {{0, ShaderPush::Double}}};

const ShaderKind kHalftone{"CHalftoneFilter", "$htf$", "HalftoneFilter", {6166, "Halftone"},
    {{F::Choice, "$ds$", {21017, "Dither matrix"}, 0, 3}},
    {{0, ShaderPush::IndexPlusOne}}};

const ShaderKind kPosterize{"CPosterizeFilter", "$pzf$", "PosterizeFilter", {6167, "Posterize"},
    {{F::Int, "$rl$", {21000, "Red levels"}, 0, 16},
     {F::Int, "$gl$", {21001, "Green levels"}, 0, 16},
     {F::Int, "$bl$", {21002, "Blue levels"}, 0, 16}},
    {{0, ShaderPush::Byte}, {1, ShaderPush::Byte}, {2, ShaderPush::Byte}}};

const ShaderKind kReflection{"CReflectionFilter", "$rff$", "ReflectionFilter", {6168, "Reflection"},
    {{F::Int, "$sl$", {21004, "Line where reflection starts"}, 0, 512},
     {F::Int, "$rl$", {21003, "Lines in reflection"}, 0, 256},
     {F::Real, "$ra$", {21005, "Maximum alpha of reflection"}, 0, 1.0f, "%#5.2f"}},
    {{0, ShaderPush::Shortest}, {1, ShaderPush::Shortest}, {2, ShaderPush::Double}}};

const ShaderKind kScanLines{"CScanLinesFilter", "$slf$", "ScanlinesFilter", {6169, "Scanlines"},
    {{F::YesNo, "$di$", {21007, "Scanlines vertical"}, 0, 1},
     {F::Real, "$am$", kStrength, 0.01f, 1.0f, "%#5.2f"}},
    {{1, ShaderPush::Double}, {0, ShaderPush::Byte}}};

const ShaderKind kSharpen{"CSharpenFilter", "$shf$", "SharpenFilter", {6170, "Sharpen"},
    {{F::Real, "$am$", kStrength, 0.01f, 2.0f, "%#5.3f"}},
    {{0, ShaderPush::Double}}};

const ShaderKind kSketch{"CSketchFilter", "$skf$", "SketchFilter", {6171, "Sketch"},
    {{F::Int, "$to$", {21008, "Toning"}, 0, 20},
     {F::Int, "$sh$", {21009, "Sharpness"}, 0, 10},
     {F::Real, "$st$", kStrength, 0.01f, 2.0f, "%#5.2f"},
     {F::Real, "$da$", {21010, "Darkness"}, 0.01f, 9.0f, "%#5.2f"}},
    {{2, ShaderPush::Double}, {3, ShaderPush::Double}, {0, ShaderPush::Byte}, {1, ShaderPush::Byte}}};

const ShaderKind kTritone{"CTritoneFilter", "$trf$", "TritoneFilter", {6172, "Tritone"},
    {{F::Color, "$hi$", {21011, "Hightlights"}},
     {F::Color, "$mt$", {21012, "Midtones"}},
     {F::Color, "$sh$", {21013, "Shadows"}},
     {F::Real, "$mi$", {21014, "Midpoint"}, 0, 1.0f, "%#5.2f"},
     {F::Real, "$bl$", {21015, "Blend"}, 0, 2.0f, "%#5.2f"}},
    {{0, ShaderPush::Shortest}, {1, ShaderPush::Shortest}, {2, ShaderPush::Shortest}, {3, ShaderPush::Double},
     {4, ShaderPush::Double}}};

const ShaderKind kVignet{"CVignetFilter", "$vgf$", "VignetFilter", {6173, "Vignet"},
    {{F::Real, "$am$", kStrength, 0.01f, 2.0f, "%#5.2f"}},
    {{0, ShaderPush::Double}}};

const ShaderKind kZoom{"CZoomFilter", "$zmf$", "ZoomFilter", {6174, "FractionalClone"},
    {{F::Real, "$am$", {21016, "Fraction"}, 0.01f, 1.0f, "%#7.3f"}},
    {{0, ShaderPush::Double}}};

const ShaderKind kKey{"CKeyFilter", "$chf$", "KeyFilter", {6205, "ChromaKey"},
    {{F::Color, "$kc$", {21120, "Key color"}},
     {F::Real, "$ct$", {21121, "Chroma tolerance"}, 0, 1.0f, "%#7.3f"},
     {F::Real, "$lt$", {21122, "Luma tolerance"}, 0, 1.0f, "%#7.3f"},
     {F::Real, "$tr$", {21125, "Tolerance range"}, 0, 1.0f, "%#7.3f"},
     {F::TrueFalse, "$pb$", {21123, "Pre-blur"}, 0, 1},
     {F::TrueFalse, "$im$", {21124, "Invert mask"}, 0, 1}},
    {{0, ShaderPush::Int}, {1, ShaderPush::Double}, {2, ShaderPush::Double}, {3, ShaderPush::Double},
     {4, ShaderPush::Bool}, {5, ShaderPush::Bool}}};

// The halftone's dither matrices, as its choice row offers them.
const std::vector<std::string> kDitherMatrices{"lines", "diagonal lines", "threshold", "default"};

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Format(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

CFilterEffectV10::CFilterEffectV10(const ShaderKind& kind)
    : m_nKindId(kind.name.id), m_strName(kind.name.text), m_strScriptClass(kind.scriptClass), m_pKind(&kind)
{
}

std::string CFilterEffectV10::GetDisplayNameLower() const
{
    std::string name = GetDisplayName();
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

int CFilterEffectV10::GetScriptArgumentCount() const { return static_cast<int>(Kind().arguments.size()); }

// ---- Record ----

int CFilterEffectV10::Save(CRecordWriter& out) const
{
    out.Tag(Kind().classTag);
    const std::vector<Slot> slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const ShaderField& field = Kind().fields[i];
        if (field.type == F::Real)
            out.Real(field.tag, static_cast<double>(*slots[i].f));
        else
            out.Int(field.tag, *slots[i].i);
    }
    return 1;
}

int CFilterEffectV10::Load(CRecordReader& in)
{
    in.SetClass(Kind().className);
    const std::vector<Slot> slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const ShaderField& field = Kind().fields[i];
        bool read = false;
        if (field.type == F::Real)
            read = in.LooseFloat(*slots[i].f, field.tag);
        else if (field.type == F::TrueFalse)
            read = in.LooseBool(*slots[i].i, field.tag);
        else
            read = in.LooseInt(*slots[i].i, field.tag);
        if (!read)
            return 0;
    }
    return 1;
}

// ---- Copies ----

CEffect* CFilterEffectV10::Clone() const
{
    CFilterEffectV10* copy = Make();
    CopyTo(*copy);
    return copy;
}

void CFilterEffectV10::CopyTo(CEffect& target) const
{
    auto* other = dynamic_cast<CFilterEffectV10*>(&target);
    if (!other || other->m_pKind != m_pKind)
        return;
    const std::vector<Slot> from = Slots();
    const std::vector<Slot> to = other->Slots();
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i].f)
            *to[i].f = *from[i].f;
        else
            *to[i].i = *from[i].i;
    }
}

// ---- Rows of the filter dialog ----

void CFilterEffectV10::BuildParameters()
{
    const std::vector<Slot> slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const ShaderField& field = Kind().fields[i];
        switch (field.type) {
        case F::Int:
            AddIntegerRow(field.label, *slots[i].i, static_cast<int>(field.minimum), static_cast<int>(field.maximum));
            break;
        case F::Real:
            AddNumberRow(field.label, *slots[i].f, field.format, field.minimum, field.maximum);
            break;
        case F::Color:
            AddColorRow(field.label, *slots[i].i);
            break;
        case F::YesNo:
            AddChoiceRow(field.label, {"no", "yes"}, *slots[i].i);
            break;
        case F::TrueFalse:
            AddChoiceRow(field.label, {"false", "true"}, *slots[i].i);
            break;
        case F::Choice:
            AddChoiceRow(field.label, kDitherMatrices, *slots[i].i < 0 ? 0 : *slots[i].i);
            break;
        }
    }
}

void CFilterEffectV10::ReadParameters(const CMotionScriptParmList& grid)
{
    if (grid.GetItemCount() == 0)
        return;
    const std::vector<Slot> slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const ShaderField& field = Kind().fields[i];
        if (field.type == F::Real)
            *slots[i].f = ReadNumber(grid, field.label, *slots[i].f);
        else if (field.type == F::Color)
            *slots[i].i = ReadColor(grid, field.label, *slots[i].i);
        else
            *slots[i].i = ReadInteger(grid, field.label, *slots[i].i);
    }
}

// ---- Construction ----

void CFilterEffectV10::EmitAbcPushInteger(CExportSwf& writer, int value) const
{
    AbcWriterOf(writer).EmitAbcPushInteger(value);
}

void CFilterEffectV10::EmitAbcConstruct(CExportSwf& writer) const
{
    using namespace abc;
    CAbcWriter& abcWriter = AbcWriterOf(writer);
    abcWriter.EmitAbcOpNsName(OP_findpropstrict, kPackage, m_strScriptClass);
    const std::vector<Slot> slots = Slots();
    for (const ShaderArgument& argument : Kind().arguments) {
        const Slot& slot = slots[static_cast<std::size_t>(argument.field)];
        switch (argument.push) {
        case ShaderPush::Double:
            abcWriter.EmitAbcOpDouble(OP_pushdouble, static_cast<double>(*slot.f));
            break;
        case ShaderPush::Byte:
            abcWriter.EmitAbcOpInt(OP_pushbyte, *slot.i);
            break;
        case ShaderPush::IndexPlusOne:
            abcWriter.EmitAbcOpInt(OP_pushbyte, *slot.i + 1);
            break;
        case ShaderPush::Shortest:
            EmitAbcPushInteger(writer, *slot.i);
            break;
        case ShaderPush::Int:
            abcWriter.EmitAbcOpInt(OP_pushint, *slot.i);
            break;
        case ShaderPush::Bool:
            abcWriter.EmitAbcOp(*slot.i ? OP_pushtrue : OP_pushfalse);
            break;
        }
    }
    abcWriter.EmitAbcOpNsNameCount(OP_constructprop, kPackage, m_strScriptClass, GetScriptArgumentCount());
}

void CFilterEffectV10::WriteScriptConstruct(std::string& out) const
{
    out = "filter = new " + m_strScriptClass + "(";
    const std::vector<Slot> slots = Slots();
    bool first = true;
    for (const ShaderArgument& argument : Kind().arguments) {
        const Slot& slot = slots[static_cast<std::size_t>(argument.field)];
        const ShaderField& field = Kind().fields[static_cast<std::size_t>(argument.field)];
        if (!first)
            out += ", ";
        first = false;
        if (argument.push == ShaderPush::Double)
            out += Format(field.format, static_cast<double>(*slot.f));
        else if (argument.push == ShaderPush::Bool)
            out += *slot.i ? "true" : "false";
        else if (argument.push == ShaderPush::IndexPlusOne)
            out += Format("%d", *slot.i + 1);
        else
            out += Format("%d", *slot.i);
    }
    out += "); \r\n";
}

// ---- The kinds ----

CDesaturationFilter::CDesaturationFilter() : CFilterEffectV10(kDesaturation) {}
std::vector<CFilterEffectV10::Slot> CDesaturationFilter::Slots() { return {{nullptr, &m_fStrength}}; }

CHalftoneFilter::CHalftoneFilter() : CFilterEffectV10(kHalftone) {}
std::vector<CFilterEffectV10::Slot> CHalftoneFilter::Slots() { return {{&m_nDitherMatrix, nullptr}}; }

CPosterizeFilter::CPosterizeFilter() : CFilterEffectV10(kPosterize) {}
std::vector<CFilterEffectV10::Slot> CPosterizeFilter::Slots()
{
    return {{&m_nRedLevels, nullptr}, {&m_nGreenLevels, nullptr}, {&m_nBlueLevels, nullptr}};
}

CReflectionFilter::CReflectionFilter() : CFilterEffectV10(kReflection) {}
std::vector<CFilterEffectV10::Slot> CReflectionFilter::Slots()
{
    return {{&m_nStartLine, nullptr}, {&m_nLines, nullptr}, {nullptr, &m_fMaxAlpha}};
}

CScanLinesFilter::CScanLinesFilter() : CFilterEffectV10(kScanLines) {}
std::vector<CFilterEffectV10::Slot> CScanLinesFilter::Slots() { return {{&m_bVertical, nullptr}, {nullptr, &m_fStrength}}; }

CSharpenFilter::CSharpenFilter() : CFilterEffectV10(kSharpen) {}
std::vector<CFilterEffectV10::Slot> CSharpenFilter::Slots() { return {{nullptr, &m_fStrength}}; }

CSketchFilter::CSketchFilter() : CFilterEffectV10(kSketch) {}
std::vector<CFilterEffectV10::Slot> CSketchFilter::Slots()
{
    return {{&m_nToning, nullptr}, {&m_nSharpness, nullptr}, {nullptr, &m_fStrength}, {nullptr, &m_fDarkness}};
}

CTritoneFilter::CTritoneFilter() : CFilterEffectV10(kTritone) {}
std::vector<CFilterEffectV10::Slot> CTritoneFilter::Slots()
{
    return {{&m_clrHighlights, nullptr}, {&m_clrMidtones, nullptr}, {&m_clrShadows, nullptr}, {nullptr, &m_fMidpoint},
            {nullptr, &m_fBlend}};
}

CVignetFilter::CVignetFilter() : CFilterEffectV10(kVignet) {}
std::vector<CFilterEffectV10::Slot> CVignetFilter::Slots() { return {{nullptr, &m_fStrength}}; }

CZoomFilter::CZoomFilter() : CFilterEffectV10(kZoom) {}
std::vector<CFilterEffectV10::Slot> CZoomFilter::Slots() { return {{nullptr, &m_fFraction}}; }

CKeyFilter::CKeyFilter() : CFilterEffectV10(kKey) {}
std::vector<CFilterEffectV10::Slot> CKeyFilter::Slots()
{
    return {{&m_clrKey, nullptr},        {nullptr, &m_fChromaTolerance}, {nullptr, &m_fLumaTolerance},
            {nullptr, &m_fToleranceRange}, {&m_bPreBlur, nullptr},         {&m_bInvertMask, nullptr}};
}

namespace effects {

namespace {

template <class Filter>
CEffect* MakeShaderFilter()
{
    return new Filter;
}

struct KindMaker {
    const ShaderKind* kind;
    CEffect* (*make)();
};

const KindMaker kMakers[] = {
    {&kKey, &MakeShaderFilter<CKeyFilter>},
    {&kDesaturation, &MakeShaderFilter<CDesaturationFilter>},
    {&kHalftone, &MakeShaderFilter<CHalftoneFilter>},
    {&kPosterize, &MakeShaderFilter<CPosterizeFilter>},
    {&kReflection, &MakeShaderFilter<CReflectionFilter>},
    {&kScanLines, &MakeShaderFilter<CScanLinesFilter>},
    {&kSharpen, &MakeShaderFilter<CSharpenFilter>},
    {&kSketch, &MakeShaderFilter<CSketchFilter>},
    {&kTritone, &MakeShaderFilter<CTritoneFilter>},
    {&kVignet, &MakeShaderFilter<CVignetFilter>},
    {&kZoom, &MakeShaderFilter<CZoomFilter>},
};

}  // namespace

CEffect* CreateFilterEffectV10(std::string_view tag)
{
    for (const KindMaker& maker : kMakers)
        if (tag == maker.kind->classTag)
            return maker.make();
    return nullptr;
}

CEffect* CreateFilterEffectV10ForCommand(int command)
{
    for (const KindMaker& maker : kMakers)
        if (command == maker.kind->name.id)
            return maker.make();
    return nullptr;
}

}  // namespace effects
