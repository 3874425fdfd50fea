/*
 * Writes a sound as its kind's tag and seven pairs, and reads the pairs back in the same order. A
 * pair added to WriteRecord needs its place in Read, behind a version test so that older records
 * still load.
 */
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/sound/SwfSound.h"

int CSwfSound::WriteRecord(CRecordWriter& writer, const char* tag) const
{
    // Checked before the first tag, so a bad object leaves no partial record.
    if (m_nValid != 1) {
        writer.ReportProblem(std::string("bad ") + GetRuntimeClass() + " pointer");
        return 0;
    }
    writer.Tag(tag);
    writer.Text("$n$", m_strName);
    writer.Text("$fi$", m_strFile);
    writer.Text("$lk$", m_strLinkage);
    writer.Text("$cl$", m_strClass);
    writer.Text("$bc$", m_strBaseClass);
    writer.Bool("$ex$", m_bExport);
    writer.Bool("$auc$", m_bShowControls);
    // The writer's state is asked once, after the last pair.
    return writer.Ok() ? 1 : 0;
}

int CSwfSound::Save(CRecordWriter& writer) const
{
    writer.ReportProblem(std::string("no record for the sound kind ") + GetRuntimeClass());
    return 0;
}

int CSwfSound::SaveLibraryEntry(CRecordWriter& writer) const
{
    writer.ReportProblem(std::string("no library record for the sound kind ") + GetRuntimeClass());
    return 0;
}

// A version 100 record yields linkage, both class names and the export flag, but m_bShowControls
// keeps its value. On failure the fields already read stay changed.
int CSwfSound::Read(CRecordReader& reader)
{
    reader.SetClass("CSwfSound");
    const int version = reader.Version();
    if (!reader.Text(m_strName, "$n$", "$name$", "$n$") || !reader.Text(m_strFile, "$fi$", "$file$", "$fi$"))
        return 0;
    if (version > 53 && !reader.Text(m_strLinkage, "$lk$"))
        return 0;
    if (version >= 96 && (!reader.Text(m_strClass, "$cl$") || !reader.Text(m_strBaseClass, "$bc$") ||
                             !reader.Bool(m_bExport, "$ex$")))
        return 0;
    if (version > 112 && !reader.Bool(m_bShowControls, "$auc$"))
        return 0;
    return 1;
}
