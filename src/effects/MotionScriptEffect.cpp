#include "effects/MotionScriptEffect.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "effects/MotionScriptLabels.h"
#include "model/DocumentHost.h"
#include "model/movie/ZevMovie.h"

using namespace effects::labels;

namespace effects {

std::string ColorValueText(int colour)
{
    return "#" + std::to_string(0xFF000000u | (static_cast<uint32_t>(colour) & 0xFFFFFFu));
}

int ColorFromValueText(const std::string& text)
{
    if (text.size() < 2)
        return 0;
    const unsigned long long value = std::strtoull(text.c_str() + 1, nullptr, 10);
    return static_cast<int>(value & 0xFFFFFFu);
}

float NumberFromText(std::string text)
{
    if (text.find('.') == std::string::npos)
        if (const size_t comma = text.rfind(','); comma != std::string::npos)
            text[comma] = '.';
    return std::strtof(text.c_str(), nullptr);
}

std::vector<std::string> AttachableClipNames()
{
    std::vector<std::string> names;
    const auto* doc = dynamic_cast<const CZevDoc*>(&GetDocumentHost());
    if (!doc)
        return names;
    for (int i = 0; i < doc->GetLibMovieClipCount(); ++i) {
        const CLibMovieClip* clip = doc->GetLibMovieClip(i);
        const CZevMovie* movie = clip ? clip->GetMovie() : nullptr;
        if (!movie || clip->m_IsComponent || movie->m_IsComponentTimeline || !movie->IsExportedSymbol(*doc))
            continue;
        std::string name;
        movie->GetLinkageOrClassName(name, *doc);
        names.push_back(name);
    }
    return names;
}

}  // namespace effects

// ---- The parameter list ----

int CMotionScriptEffect::RemoveParameter(const effects::CParameter* parameter)
{
    for (size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].get() == parameter)
            return RemoveParameterAt(static_cast<int>(i));
    return 0;
}

int CMotionScriptEffect::RemoveParameterAt(int index)
{
    if (index < 0 || index >= GetParameterCount())
        return 0;
    m_Parameters.erase(m_Parameters.begin() + index);
    return 1;
}

effects::CParameter* CMotionScriptEffect::GetParameterAt(int index) const
{
    return index >= 0 && index < GetParameterCount() ? m_Parameters[static_cast<size_t>(index)].get() : nullptr;
}

// ---- Row makers ----

namespace {

template <class Kind>
Kind& Append(CMotionScriptEffect& effect, int labelId, const char* text)
{
    auto parameter = std::make_unique<Kind>();
    parameter->SetLabelId(labelId);
    if (text)
        parameter->SetName(text);
    Kind& added = *parameter;
    effect.AddParameter(std::move(parameter));
    return added;
}

// The text of a float in a row's format; a value too wide for the row's
// ten-character field is cut there.
std::string FormatNumber(float value, const char* format)
{
    char text[10];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

const std::vector<std::string> kYesNo{"no", "yes"};

}  // namespace

void CMotionScriptEffect::AddChoiceRow(const Label& label, const std::vector<std::string>& choices, int index)
{
    auto& row = Append<effects::CCboParm>(*this, label.id, label.text);
    for (const std::string& choice : choices)
        row.AddItem(choice);
    row.SetIntValue(index);
}

void CMotionScriptEffect::AddIntegerRow(const Label& label, int value, int min, int max)
{
    auto& row = Append<effects::CIntegerParm>(*this, label.id, label.text);
    row.SetIntValue(value);
    row.SetRange(static_cast<float>(min), static_cast<float>(max));
}

void CMotionScriptEffect::AddNumberRow(const Label& label, float value, const char* format, float min, float max)
{
    auto& row = Append<effects::CNumericParm>(*this, label.id, label.text);
    row.SetValueText(FormatNumber(value, format));
    row.SetRange(min, max);
}

void CMotionScriptEffect::AddColorRow(const Label& label, int colour)
{
    Append<effects::CColorParm>(*this, label.id, label.text).SetValueText(effects::ColorValueText(colour));
}

int CMotionScriptEffect::ReadInteger(const CMotionScriptParmList& list, const Label& label, int fallback)
{
    list.GetCurSelByKey(label.id, fallback);
    return fallback;
}

int CMotionScriptEffect::ReadColor(const CMotionScriptParmList& list, const Label& label, int fallback)
{
    std::string text;
    if (!list.FindItemByKey(label.id))
        return fallback;
    list.GetDisplayTextByKey(label.id, text);
    return effects::ColorFromValueText(text);
}

float CMotionScriptEffect::ReadNumber(const CMotionScriptParmList& list, const Label& label, float fallback)
{
    std::string text;
    if (!list.FindItemByKey(label.id))
        return fallback;
    list.GetDisplayTextByKey(label.id, text);
    return effects::NumberFromText(text);
}

template <class T>
void CMotionScriptEffect::ReadIndexed(const CMotionScriptParmList& list, const Label& label,
                                      std::initializer_list<T> values, T& out)
{
    const int index = ReadInteger(list, label, -1);
    if (index >= 0 && index < static_cast<int>(values.size()))
        out = values.begin()[index];
}

template void CMotionScriptEffect::ReadIndexed<int>(const CMotionScriptParmList&, const Label&,
                                                    std::initializer_list<int>, int&);
template void CMotionScriptEffect::ReadIndexed<float>(const CMotionScriptParmList&, const Label&,
                                                      std::initializer_list<float>, float&);

// ---- Builders with their own rules ----

void CMotionScriptEffect::AddSpinAxisParm(const std::string& axis)
{
    AddChoiceRow(kSpinAxis, {"horizontal", "vertical"}, axis == "v" ? 1 : 0);
}

void CMotionScriptEffect::AddDirectionOfEffectParm(int rightToLeft, int random)
{
    AddChoiceRow(kDirectionOfEffect, {"left to right", "right to left", "random"},
                 random == 1 ? 2 : (rightToLeft != 0 ? 1 : 0));
}

void CMotionScriptEffect::AddCharacterSequencingParm(int oneAtATime)
{
    AddChoiceRow(kCharacterSequencing, {"all at once", "one at a time"}, oneAtATime != 0 ? 1 : 0);
}

void CMotionScriptEffect::AddLoopPauseFramesParm(int pause)
{
    AddChoiceRow(kLoop, kYesNo, pause == -1 ? 0 : 1);
    AddIntegerRow(kPauseBetweenLoopsFrames, pause == -1 ? 18 : pause, 0, 1000);
}

void CMotionScriptEffect::AddNumberOfRotationsParm(float turns)
{
    const double t = turns;
    AddChoiceRow(kNumberOfRotations, {"0", ".5", "1", "1.5", "2", "2.5", "3"},
                 t >= 0 && t <= 3 ? static_cast<int>(t * 2) : 0);
}

void CMotionScriptEffect::AddRotateMaskParm(int degrees)
{
    AddChoiceRow(kRotateMask, kYesNo, degrees != 0 ? 1 : 0);
    AddIntegerRow(kRotateDegrees, degrees, -360, 360);
}

void CMotionScriptEffect::AddRotationSpeedParm(int speed)
{
    AddChoiceRow(kRotationSpeed,
                 {"fast clockwise", "slow clockwise", "no rotation", "slow counter clockwise",
                  "fast counter clockwise"},
                 speed + 2);
}

void CMotionScriptEffect::AddSymbolLinkageParm(const std::string& current)
{
    std::vector<std::string> choices{"default_particle"};
    int selected = 0;
    for (const std::string& name : effects::AttachableClipNames()) {
        choices.push_back(name);
        if (name == current)
            selected = static_cast<int>(choices.size()) - 1;
    }
    AddChoiceRow(kSymbolLinkage, choices, selected);
}

void CMotionScriptEffect::AddCursorBlinksParm(int speed)
{
    AddChoiceRow(kCursorBlinks, kYesNo, speed != 0 ? 1 : 0);
    AddIntegerRow(kBlinkSpeed, speed != 0 ? 21 - speed : 11, 0, 20);
}

void CMotionScriptEffect::AddSpreadTransparencyParm(int /*alpha*/, const std::string& /*spread*/, int /*labelId*/) {}

void CMotionScriptEffect::AddTransparencyValueParm(int alpha, int labelId)
{
    AddIntegerRow({labelId, nullptr}, 100 - alpha, 0, 100);
}

void CMotionScriptEffect::AddSpreadIntegerParm(int /*v*/, const std::string& /*spread*/, int /*labelId*/, int /*min*/,
                                               int /*max*/)
{
}

void CMotionScriptEffect::AddRangedIntegerParm(int v, int labelId, int min, int max)
{
    AddIntegerRow({labelId, nullptr}, v, min, max);
}

void CMotionScriptEffect::AddIntegerParm(int v, int labelId)
{
    Append<effects::CIntegerParm>(*this, labelId, nullptr).SetIntValue(v);
}

void CMotionScriptEffect::AddYesNoParm(int index, int labelId) { AddChoiceRow({labelId, nullptr}, kYesNo, index); }

void CMotionScriptEffect::AddTrueFalseParm(int index, int labelId)
{
    AddChoiceRow({labelId, nullptr}, {"false", "true"}, index);
}

void CMotionScriptEffect::AddColorValueParm(int colour, int labelId) { AddColorRow({labelId, nullptr}, colour); }

void CMotionScriptEffect::AddNumericParm(float v, int labelId, float min, float max, const char* format)
{
    std::string text = FormatNumber(v, format);
    if (text.find('.') != std::string::npos)
        text.erase(text.find_last_not_of('0') + 1);
    text.erase(0, text.find_first_not_of(' '));
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    auto& row = Append<effects::CNumericParm>(*this, labelId, nullptr);
    row.SetValueText(text);
    row.SetRange(min, max);
}

// ---- Readers with their own rules ----

void CMotionScriptEffect::GetSpinAxisParm(const CMotionScriptParmList& list, std::string& out)
{
    out = ReadInteger(list, kSpinAxis, -1) == 1 ? "v" : "h";
}

void CMotionScriptEffect::GetDirectionOfEffectParm(const CMotionScriptParmList& list, int& rightToLeft, int& random)
{
    const int index = ReadInteger(list, kDirectionOfEffect, -1);
    if (index >= 0 && index <= 2) {
        rightToLeft = index == 1 ? 1 : 0;
        random = index == 2 ? 1 : 0;
    }
}

void CMotionScriptEffect::GetCharacterSequencingParm(const CMotionScriptParmList& list, int& out)
{
    if (int index = 0; list.FindItemByKey(kCharacterSequencing.id)) {
        list.GetCurSelByKey(kCharacterSequencing.id, index);
        out = index != 0 ? 1 : 0;
    }
}

void CMotionScriptEffect::GetLoopParm(const CMotionScriptParmList& list, int& out)
{
    if (int index = 0; list.FindItemByKey(kLoop.id)) {
        list.GetCurSelByKey(kLoop.id, index);
        out = index == 1 ? 1 : 0;
    }
}

void CMotionScriptEffect::GetLoopPauseFramesParm(const CMotionScriptParmList& list, int& out)
{
    out = ReadInteger(list, kLoop, 0) == 1 ? ReadInteger(list, kPauseBetweenLoopsFrames, 18) : -1;
}

void CMotionScriptEffect::GetNumberOfRotationsParm(const CMotionScriptParmList& list, float& out)
{
    if (int index = 0; list.FindItemByKey(kNumberOfRotations.id)) {
        list.GetCurSelByKey(kNumberOfRotations.id, index);
        out = static_cast<float>(index) * 0.5f;
    }
}

void CMotionScriptEffect::ReleaseTextArgument(int /*first*/, int /*second*/, const std::string& /*text*/,
                                              int /*fourth*/)
{
}

int CMotionScriptEffect::GetTransparencyValue(const CMotionScriptParmList& list, int& out, int labelId)
{
    out = 100 - ReadInteger(list, {labelId, nullptr}, 100 - out);
    return out;
}

void CMotionScriptEffect::GetRotateMaskParm(const CMotionScriptParmList& list, int& out)
{
    out = ReadInteger(list, kRotateMask, 0) != 0 ? ReadInteger(list, kRotateDegrees, 0) : 0;
}

void CMotionScriptEffect::GetRotationSpeedParm(const CMotionScriptParmList& list, int& out)
{
    if (int index = 0; list.FindItemByKey(kRotationSpeed.id)) {
        list.GetCurSelByKey(kRotationSpeed.id, index);
        out = index - 2;
    }
}

void CMotionScriptEffect::GetSymbolLinkageParm(const CMotionScriptParmList& list, std::string& out)
{
    const int index = ReadInteger(list, kSymbolLinkage, 0);
    const std::vector<std::string> names = effects::AttachableClipNames();
    out = index >= 1 && index <= static_cast<int>(names.size()) ? names[static_cast<size_t>(index - 1)] : std::string();
}

void CMotionScriptEffect::GetCursorBlinksParm(const CMotionScriptParmList& list, int& out)
{
    out = ReadInteger(list, kCursorBlinks, 0) != 0 ? 21 - ReadInteger(list, kBlinkSpeed, 11) : 0;
}

void CMotionScriptEffect::GetSpreadIntegerValue(const CMotionScriptParmList& /*list*/, int& /*out*/,
                                                std::string& /*spread*/, int /*labelId*/)
{
}

void CMotionScriptEffect::GetIntegerValue(const CMotionScriptParmList& list, int& out, int labelId)
{
    list.GetCurSelByKey(labelId, out);
}

void CMotionScriptEffect::GetNumericValue(const CMotionScriptParmList& list, float& out, int labelId)
{
    out = ReadNumber(list, {labelId, nullptr}, out);
}

void CMotionScriptEffect::ReadIntegerValue(const CMotionScriptParmList& list, int& out, int labelId)
{
    list.GetCurSelByKey(labelId, out);
}

void CMotionScriptEffect::GetColorValue(const CMotionScriptParmList& list, int& out, int labelId)
{
    out = ReadColor(list, {labelId, nullptr}, out);
}
