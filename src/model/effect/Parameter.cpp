#include "model/effect/Parameter.h"

#include "format/zev/RecordWriter.h"
#include "model/action/ActionSupport.h"

#include <cstdlib>
#include <cstring>

namespace {

using F = HeldFieldLayout;

// Every kind starts with the name and the description (one line, or lines
// between "$hm$" and "$hme$"), read as the base class's.
#define PELLWICK_PARAMETER_BASE \
    {"$n$", HeldField::Value, "", 0, "CParameter"}, \
        {"$h$", HeldField::Text, "", 0, "CParameter", "$hm$", "$hme$", "$hm$ or $hme$"}

constexpr F kValue[] = {PELLWICK_PARAMETER_BASE, {"$v$"}};
constexpr F kNumeric[] = {PELLWICK_PARAMETER_BASE, {"$v$"}, {"$mn$"}, {"$mx$"}};

#undef PELLWICK_PARAMETER_BASE

constexpr HeldLayout kParameters[] = {
    {"$apm$", "CArrayParm", kValue},
    {"$bpm$", "CBooleanParm", kValue},
    {"$bipm$", "CBooleanParm", kValue},
    {"$cpm$", "CColorParm", kValue},
    {"$fpm$", "CFontParm", kValue},
    {"$npm$", "CNumericParm", kNumeric},
    {"$tpm$", "CTextParm", kValue},
    {"$tpn$", "CTextParm", kValue},
};

}  // namespace

const HeldLayout* FindParameterLayout(std::string_view tag)
{
    for (const HeldLayout& layout : kParameters)
        if (tag == layout.tag)
            return &layout;
    return nullptr;
}

int CParameter::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    return writer.Ok() ? 1 : 0;
}

std::string CParameter::GetScriptDeclaration() const
{
    const std::string* name = m_Record.Find("$n$");
    const std::string* found = m_Record.Find("$v$");
    const std::string value = found ? *found : std::string();
    const char* tag = m_Record.Layout().tag;
    std::string text = value;
    if (std::strcmp(tag, "$bpm$") == 0 || std::strcmp(tag, "$bipm$") == 0) {
        // Index 0 is the true choice.
        const bool truth = std::atoi(value.c_str()) == 0;
        if (std::strcmp(tag, "$bipm$") == 0)
            text = truth ? "1" : "0";
        else
            text = truth ? "true" : "false";
    } else if (std::strcmp(tag, "$cpm$") == 0) {
        // The saved number is the opaque ARGB the parameters dialog writes
        // and shows; the script wants red-green-blue.
        const unsigned long colour = std::strtoul(value.empty() ? "" : value.c_str() + 1, nullptr, 10) & 0xFFFFFFFFUL;
        text = std::to_string(colour & 0xFFFFFFUL);
    } else if (std::strcmp(tag, "$tpm$") == 0 || std::strcmp(tag, "$tpn$") == 0) {
        // Escaped, so that the value stays one string of the script.
        text = action_support::QuotedLiteral(value);
    }
    return (name ? *name : std::string()) + " = " + text + ";";
}
