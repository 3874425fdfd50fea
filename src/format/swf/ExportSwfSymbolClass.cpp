// SymbolClass tags over the document's symbol-class records.
#include "format/swf/ExportSwf.h"
#include "format/swf/SwfDocument.h"
#include "format/swf/SwfSymbolClass.h"

namespace {

// 0 every record, 1 the main timeline's, 2 the others.
bool Passes(const CSymbolClass& record, int filter)
{
    if (record.m_Written)
        return false;
    return filter == 0 || (filter == 1) == record.m_IsMainTimeline;
}

int CharacterId(const CSymbolClass& record)
{
    // A movie id of 0 counts as present and wins over the ids below; only a negative one falls
    // through.
    if (const int movie = record.GetMovieCharacterId(); movie >= 0)
        return movie;
    const int definition = record.GetShapeParentCharacterId();
    if (definition < 0)
        return record.m_CharacterId;
    if (record.IsMotionScriptClip())
        return definition;
    // The main clip is named by the id just before the definition's: definition 12 gives 11.
    if (record.IsMotionScriptMainClip())
        return definition - 1;
    return record.m_CharacterId;
}

// The tag stores its count ahead of the entries, so the records are counted first and written in a
// second pass with the same test. Entries go out in reverse creation order, and with nothing to
// write no tag is opened.
void WriteSymbolClasses(CExportSwf& w, int filter)
{
    SwfDocument* doc = w.GetDocument();
    if (!doc)
        return;
    const int total = doc->GetSymbolClassCount();
    int count = 0;
    for (int i = 0; i < total; ++i)
        if (const CSymbolClass* record = doc->GetSymbolClassAt(i); record && Passes(*record, filter))
            ++count;
    if (count == 0)
        return;
    w.BeginTag(kSwfTagSymbolClass);
    w.WriteUI16(count);
    for (int i = total - 1; i >= 0; --i) {
        CSymbolClass* record = doc->GetSymbolClassAt(i);
        if (!record || !Passes(*record, filter))
            continue;
        w.WriteUI16(CharacterId(*record));
        w.WriteString(record->m_QualifiedName);
        // Marking the record keeps a later call, whatever its filter, from writing it again; the
        // flag is not cleared here.
        record->m_Written = true;
    }
    w.EndTag(1);
}

}  // namespace

void CExportSwf::WriteSymbolClassTag() { WriteSymbolClasses(*this, 0); }

void CExportSwf::WriteMainTimelineSymbolClassTag() { WriteSymbolClasses(*this, 1); }

void CExportSwf::WriteOtherSymbolClassTag() { WriteSymbolClasses(*this, 2); }
