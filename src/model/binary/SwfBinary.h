// A library item that embeds an arbitrary data file in the movie as binary
// data; ActionScript 3 documents reach it as a ByteArray class.
#pragma once

#include <string>

#include "model/Object.h"

class CDocumentHost;
class CRecordReader;
class CRecordWriter;

class CSwfBinary : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CSwfBinary)
    CSwfBinary() = default;
    explicit CSwfBinary(std::string path) : m_FileName(std::move(path)) {}

    // "$bflb$" and the six pairs; 0 (after a bug report line) for an item
    // that is not valid.
    int Write(CRecordWriter& writer, CDocumentHost& document) const;
    // The pairs after "$bflb$"; 0 after the reader's message on a wrong tag
    // or value.
    int Read(CRecordReader& reader);

    // ActionScript 3: a class name and the export flag; earlier scripts: a
    // linkage identifier.
    bool IsExportedForScript(const CDocumentHost& document) const;
    std::string GetLinkageOrClassName(const CDocumentHost& document) const;
    void GetLinkageOrClassName(const CDocumentHost& document, std::string& out) const
    {
        out = GetLinkageOrClassName(document);
    }
    void SetLinkageOrClassName(const CDocumentHost& document, const std::string& name);
    void GetClassDetails(std::string& linkage, std::string& className, std::string& baseClass, int& exportOrder,
        int& exportFlag) const;
    void SetClassDetails(const std::string& className, const std::string& baseClass, int exportOrder,
        int exportFlag);
    int GetExportFlag() const { return m_Export; }
    void SetExportFlag(int exported) { m_Export = exported ? 1 : 0; }
    std::string GetFileName() const { return m_FileName; }
    // The part after the last backslash; the whole path without one.
    void GetShortFileName(std::string& out) const;

    // 1 when the file is there, was found in the alternate folder or the
    // user chose another; else the item is marked missing.
    int LocateFile(CDocumentHost& document);
    // 1 when the file changed after the external editor last returned; a
    // file that cannot be opened marks the item missing.
    int IsFileNewer(CDocumentHost& document);
    // A fresh item for the same file: name, missing mark and export id come
    // along, the script names do not.
    CSwfBinary* Clone() const;

    int m_Export = 1;
    int m_ExportOrder = 0;
    std::string m_FileName;
    std::string m_ClassName;
    std::string m_BaseClassName;
    int m_Valid = 1;
    int m_FileMissing = 0;
    int m_ExportId = -1;
    std::string m_Name;
    std::string m_LinkageName;
};
