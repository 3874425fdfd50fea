#include "model/effect/Parameter.h"

#include "format/zev/RecordWriter.h"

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
