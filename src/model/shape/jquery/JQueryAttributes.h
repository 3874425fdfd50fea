// The attributes a jQuery Mobile widget's markup takes: name and value pairs
// as the file gave them.
#pragma once

#include <string>

#include "format/zev/HeldRecord.h"

class CJQueryWidgetParameters {
public:
    CJQueryWidgetParameters();
    // "$num$", the count, then each name and value line.
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const;
    int GetValueCount() const;
    bool GetNameValueAt(int index, std::string& name, std::string& value) const;

    CHeldRecord m_Record;
};
