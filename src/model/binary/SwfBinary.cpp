/*
 * Keeps the details of a binary file that belongs to a document, saves and loads them as a tagged
 * record, and checks the file on disk. The script name has two forms, a class name for
 * ActionScript 3 documents and a linkage name for others, and the document passed in decides which
 * one counts. LocateFile and IsFileNewer both note a file they cannot find in m_FileMissing.
 */
#include "model/binary/SwfBinary.h"

#include <sys/stat.h>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/SharedMedia.h"
#include "platform/FileSystem.h"

int CSwfBinary::Write(CRecordWriter& writer, CDocumentHost& document) const
{
    // Tested before the tag goes out, so a refused object leaves nothing in the record.
    if (m_Valid != 1) {
        document.WriteBugReport("bad CBinaryFile pointer");
        return 0;
    }
    writer.Tag("$bflb$");
    writer.Text("$n$", m_Name);
    writer.Text("$fi$", m_FileName);
    writer.Text("$lk$", m_LinkageName);
    writer.Text("$cl$", m_ClassName);
    writer.Text("$bc$", m_BaseClassName);
    writer.Int("$ex$", m_Export ? 1 : 0);
    return writer.Ok() ? 1 : 0;
}

// Fields are read in the order Write puts them, and the first failure stops the chain and gives 0.
int CSwfBinary::Read(CRecordReader& reader)
{
    reader.SetClass("CSwfBinary");
    return reader.Text(m_Name, "$n$", nullptr, "$name$") && reader.Text(m_FileName, "$fi$", nullptr, "$file$") &&
                   reader.Text(m_LinkageName, "$lk$") && reader.Text(m_ClassName, "$cl$") &&
                   reader.Text(m_BaseClassName, "$bc$") && reader.Bool(m_Export, "$ex$")
               ? 1
               : 0;
}

// ActionScript 3 needs both a class name and the export flag. Otherwise a linkage name is enough
// and the flag is not looked at.
bool CSwfBinary::IsExportedForScript(const CDocumentHost& document) const
{
    if (document.IsAS3())
        return !m_ClassName.empty() && m_Export;
    return !m_LinkageName.empty();
}

std::string CSwfBinary::GetLinkageOrClassName(const CDocumentHost& document) const
{
    return document.IsAS3() ? m_ClassName : m_LinkageName;
}

// The choice yields the member itself, so only the name in use changes and the other keeps its
// value.
void CSwfBinary::SetLinkageOrClassName(const CDocumentHost& document, const std::string& name)
{
    (document.IsAS3() ? m_ClassName : m_LinkageName) = name;
}

void CSwfBinary::GetClassDetails(std::string& linkage, std::string& className, std::string& baseClass,
    int& exportOrder, int& exportFlag) const
{
    linkage = m_LinkageName;
    className = m_ClassName;
    baseClass = m_BaseClassName;
    exportOrder = m_ExportOrder;
    exportFlag = m_Export;
}

void CSwfBinary::SetClassDetails(const std::string& className, const std::string& baseClass, int exportOrder,
    int exportFlag)
{
    m_ClassName = className;
    m_BaseClassName = baseClass;
    m_ExportOrder = exportOrder;
    m_Export = exportFlag;
}

// Only a backslash separates folders here: "media\a.swf" gives "a.swf", and a name without one is
// returned whole.
void CSwfBinary::GetShortFileName(std::string& out) const
{
    const size_t slash = m_FileName.rfind('\\');
    out = slash == std::string::npos ? m_FileName : m_FileName.substr(slash + 1);
}

int CSwfBinary::LocateFile(CDocumentHost& document)
{
    if (LocateStoredFile(document, m_FileName, ModelString(IDS_CANT_FIND_BINARY_FILE), CDocumentHost::MissingFileKind::Other))
        return 1;
    m_FileMissing = 1;
    return 0;
}

// A result of 0 can mean not newer or not found, and m_FileMissing is set in the second case. A
// folder counts as not found, and a file with exactly the reference time is not newer.
int CSwfBinary::IsFileNewer(CDocumentHost& document)
{
    struct stat info {};
    const std::string path = document.ResolvePath(m_FileName);
    if (path.empty() || ::stat(platform::MapPath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        m_FileMissing = 1;
        return 0;
    }
    return info.st_mtime > document.GetReferenceTime() ? 1 : 0;
}

CSwfBinary* CSwfBinary::Clone() const
{
    auto* copy = new CSwfBinary(m_FileName);
    copy->m_Name = m_Name;
    copy->m_FileMissing = m_FileMissing;
    copy->m_ExportId = m_ExportId;
    return copy;
}
