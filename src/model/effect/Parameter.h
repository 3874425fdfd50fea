// Typed movie-clip parameters, kept as the records they were read from until
// their editing rows exist: read by each kind's layout and written back as
// read.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "format/zev/HeldRecord.h"

class CParameter {
public:
    explicit CParameter(const HeldLayout& layout) : m_Record(layout) {}

    const char* Tag() const { return m_Record.SavedTag(); }
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const;
    std::unique_ptr<CParameter> Clone() const { return std::make_unique<CParameter>(*this); }
    // "name = value;" as the clip's script declares the parameter: booleans
    // as true/false (or 1/0), a colour as its red-green-blue number, a text
    // as an escaped string literal.
    std::string GetScriptDeclaration() const;

    CHeldRecord m_Record;
};

// The parameter kind read under `tag`, or null.
const HeldLayout* FindParameterLayout(std::string_view tag);
