/*
 * Walks the timelines of an export and brackets one export with a snapshot of the document state
 * that writing disturbs. The constructor saves each timeline's definitions and levels and readies
 * the document's writer; the destructor puts them back. DecideVersion and Target write to the
 * document in between, so the session must live until the last tag is written.
 */
#include "export/swf/SwfExportSession.h"

#include <algorithm>
#include <utility>

#include "document/ZevDoc.h"
#include "format/swf/ExportSwf.h"
#include "model/movie/MovieTree.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

void ForEachExportMovie(CZevDoc& doc, const std::function<void(CZevMovie&)>& visit)
{
    std::vector<CZevMovie*> roots;
    if (doc.GetMovie())
        roots.push_back(doc.GetMovie());
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && clip->GetMovie())
            roots.push_back(clip->GetMovie());
    // A clip can be reached from more than one root, so timelines are compared by address and only
    // the first meeting is visited.
    std::vector<CZevMovie*> seen;
    for (CZevMovie* root : roots)
        movie_tree::ForEachMovie(*root, [&](CZevMovie& m) {
            if (std::find(seen.begin(), seen.end(), &m) == seen.end()) {
                seen.push_back(&m);
                visit(m);
            }
        });
}

CSwfExportSession::CSwfExportSession(CZevDoc& doc)
    : m_Doc(doc), m_Writer(doc.GetSwfWriter()), m_Reason(doc.m_VersionCheckReason),
      m_SpriteDefsPending(doc.m_SpriteDefsPending)
{
    ForEachExportMovie(doc, [this](CZevMovie& movie) {
        Definitions kept{&movie, movie.m_ShapeParents, {}};
        // A null entry gets level 0 to keep levels and order index for index.
        for (int i = 0; i < kept.order.GetSize(); ++i)
            kept.levels.push_back(kept.order.GetAt(i) ? kept.order.GetAt(i)->GetLevel() : 0);
        m_Definitions.push_back(std::move(kept));
    });
    m_Writer.SetDocument(&doc.GetSwfDocument());
    // The writer belongs to the document and outlives the session, so a failure from an earlier
    // export must not carry over.
    m_Writer.ClearFailure();
}

CSwfExportSession::~CSwfExportSession()
{
    // The body writer puts definitions in level order, levelling them
    // afresh when their levels disagree; the document keeps its own.
    for (Definitions& kept : m_Definitions) {
        CTypedPtrArray<CShapeParent>& now = kept.movie->m_ShapeParents;
        // Only a reordering is undone. Saved A, B and now B, A is restored; now B, C means the
        // definitions themselves changed, and the old list would lose C and bring A back.
        bool same = now.GetSize() == kept.order.GetSize();
        for (int i = 0; same && i < kept.order.GetSize(); ++i)
            same = now.FindRaw(kept.order.GetAt(i)) >= 0;
        if (!same)
            continue;
        now = kept.order;
        for (int i = 0; i < now.GetSize(); ++i)
            if (CShapeParent* p = now.GetAt(i))
                p->SetLevel(kept.levels[static_cast<size_t>(i)]);
    }
    m_Doc.m_VersionCheckReason = m_Reason;
    m_Doc.m_SwfTargetVersion = -1;
    m_Doc.m_SpriteDefsPending = m_SpriteDefsPending;
    m_Doc.ClearExportCounters();
}

int CSwfExportSession::DecideVersion()
{
    // Cleared first so that the reason copied below can only come from this decision; the
    // destructor restores the document's earlier text.
    m_Doc.m_VersionCheckReason.clear();
    version = m_Doc.DecideExportFlashVersion();
    reason = m_Doc.m_VersionCheckReason;
    return version;
}

void CSwfExportSession::Target(int target)
{
    m_Doc.m_SwfTargetVersion = target;
}
