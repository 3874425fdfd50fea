// The attributes a jQuery Mobile widget's markup takes: name and value pairs
// as the document saved them, and the typed parameters of the widget's
// definition file ("Bin/Html5/JQuery Mobile Widgets/<kind>.xml"), the i-th
// pair belonging to the i-th parameter.
#pragma once

#include <string>
#include <vector>

class CRecordReader;
class CRecordWriter;

struct CJQueryParameter {
    // Untyped: an entry of a kind widgets do not edit; its pair is kept.
    enum class Kind { Boolean, BooleanInt, Choice, Integer, Number, HexColor, Untyped };
    Kind kind = Kind::Boolean;
    std::string title;
    std::string help;
    std::vector<std::string> labels;  // a choice's
    std::string min, max;
    bool IsChoice() const { return kind == Kind::Choice; }
    bool IsBoolean() const { return kind == Kind::Boolean || kind == Kind::BooleanInt; }
};

class CJQueryWidgetParameters {
public:
    // Reads the definition file first, then "$num$", the count, and each
    // name and value line; the saved pairs replace the file's defaults.
    int Load(CRecordReader& reader, const char* fileName = nullptr);
    int Save(CRecordWriter& writer) const;
    int GetValueCount() const { return static_cast<int>(m_Names.size()); }
    bool GetNameValueAt(int index, std::string& name, std::string& value) const;
    // The stored value of the first pair named `name`; false (and `value`
    // left alone) when none is.
    bool FindValue(const std::string& name, std::string& value) const;

    // Reads `fileName` from the program's widget folder once: a failed read
    // is not tried again. A file that cannot be read gives no parameters
    // and the message "Could not open the file <path>"; one that is not
    // well-formed XML, the parser's error.
    void LoadWidgetDefinition(const char* fileName);
    int GetParameterCount() const { return static_cast<int>(m_Types.size()); }
    const CJQueryParameter* GetParameter(int index) const
    {
        return index >= 0 && index < GetParameterCount() ? &m_Types[static_cast<size_t>(index)] : nullptr;
    }
    // The text a pair writes into markup: a Boolean's stored text, a
    // choice's label; false for the other kinds (and for an index outside
    // the labels).
    bool GetValueText(int index, std::string& out) const;
    // The choice a row shows for the pair: a choice's stored index, 0 for a
    // Boolean's "true" (or "1") and 1 otherwise; -1 for the other kinds.
    int GetChoiceAt(int index) const;
    // The value text of the first parameter named `name`; `out` is emptied
    // when none matches and left alone when there are no parameters.
    void GetAttribute(const char* fileName, const std::string& name, std::string& out);
    // Every pair named `name`: a choice stores `choice`, a Boolean "true"
    // for 0 and "false" otherwise ("1" and "0" for the integer form).
    void SetNumberAttribute(const char* fileName, const std::string& name, int choice);
    // Each own name takes the value of the first pair of `other` with it.
    void CopyParametersFrom(const char* fileName, const CJQueryWidgetParameters& other);

    std::string m_WidgetId;
    std::vector<std::string> m_Names;
    std::vector<std::string> m_Values;
    std::vector<CJQueryParameter> m_Types;
    bool m_Loaded = false;
};
