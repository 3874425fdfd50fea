/*
 * Reads binary items into library entries, fetches them by index and writes them back out.
 */
#include <memory>

#include "document/ZevDoc.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/binary/SwfBinary.h"

int CZevDoc::ReadLibraryBinary(CRecordReader& reader)
{
    auto item = std::make_unique<CSwfBinary>();
    if (!item->Read(reader))
        return 0;
    auto entry = std::make_unique<CLibBinary>(item.release());
    entry->OwnItem();
    // The entry is released only once AddLibBinary accepts it; otherwise the unique_ptr deletes
    // it, and the read still returns 1.
    if (AddLibBinary(entry.get()))
        entry.release();
    return 1;
}

CSwfBinary* CZevDoc::GetLibraryBinaryItem(int index) const
{
    const CLibBinary* entry = m_LibBinaries.IsValidIndex(index) ? m_LibBinaries.GetAt(index) : nullptr;
    return entry ? dynamic_cast<CSwfBinary*>(entry->GetItem()) : nullptr;
}

int CZevDoc::WriteLibBinaries(CRecordWriter& writer)
{
    for (int i = 0; i < m_LibBinaries.GetSize(); ++i) {
        const CLibBinary* entry = m_LibBinaries.GetAt(i);
        // An empty slot is skipped, whereas an entry holding an item of another type stops the
        // whole write.
        if (!entry)
            continue;
        const CSwfBinary* item = dynamic_cast<const CSwfBinary*>(entry->GetItem());
        if (!item) {
            writer.ReportProblem("bad CBinaryFile pointer");
            return 0;
        }
        // An invalid item reports itself.
        if (!item->Write(writer, *this))
            return 0;
    }
    return 1;
}
