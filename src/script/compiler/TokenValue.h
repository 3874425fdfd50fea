// A token's text and value type; function parameter records reuse it.
#pragma once

#include <string>

class ScriptTreeView;

// Value types of a token (and of a literal node's constant).
enum : int {
    VT_UNDEFINED = 0,
    VT_NULL = 1,
    VT_BOOLEAN = 2,
    VT_INTEGER = 3,
    VT_STRING = 4,
    VT_FLOAT = 5,
    VT_ARRAY = 6,
    VT_OBJECT = 7,
    VT_CHAR = 8,
    VT_BUILTIN = 11,  // also a regular expression literal
    VT_NAN = 12,
    VT_INFINITY = 13,
    VT_XML = 14,
};

// The name the syntax-tree display shows for a value type ("" when none).
const char* ValueTypeName(int valueType);

// What a name or literal node keeps of its token.
class CTokenText {
public:
    int m_ValueType = VT_UNDEFINED;
    std::string m_Text;  // token text, or a parameter's name

    CTokenText() = default;
    CTokenText(int valueType, std::string text) : m_ValueType(valueType), m_Text(std::move(text)) {}

    // Copies the text and the value type only.
    void CopyValue(const CTokenText& other) {
        m_Text = other.m_Text;
        m_ValueType = other.m_ValueType;
    }
    void InsertIntoTree(ScriptTreeView& tree, int parent) const;
};

class CTokenValue : public CTokenText {
public:
    int m_Rest = 0;              // parameter written after "..."
    int m_NaNDefault = 0;        // default value NaN
    int m_InfinityDefault = 0;   // default value Infinity
    std::string m_TypeName;      // a parameter's declared type
    int m_DefaultKind = -1;      // ABC constant kind of the default; -1 when none
    int m_IntegerDefault = 0;
    double m_DoubleDefault = 0.0;
    std::string m_StringDefault;
    std::string m_DefaultText;   // the default as written

    CTokenValue() = default;
    CTokenValue(int valueType, std::string text) : CTokenText(valueType, std::move(text)) {}
};
