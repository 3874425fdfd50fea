// What one SWF export holds while it runs: the writer, the id counter, the
// version with the reason for it, and what the user is to be told. The
// document is read, not changed: what the writers mark on it while they
// work (definitions put in level order, the target version, the clips left
// to define, the media counters) is as it was once the session ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/swf/SwfMovieExport.h"
#include "model/TypedPtrArray.h"

class CExportSwf;
class CShapeParent;
class CZevDoc;
class CZevMovie;

class CSwfExportSession {
public:
    explicit CSwfExportSession(CZevDoc& doc);
    ~CSwfExportSession();
    CSwfExportSession(const CSwfExportSession&) = delete;
    CSwfExportSession& operator=(const CSwfExportSession&) = delete;

    // Decides the player version and keeps the reason.
    int DecideVersion();
    // The version the writers target until the session ends.
    void Target(int version);
    CExportSwf& Writer() { return m_Writer; }

    // The next character id is this plus one.
    int nextId = 0;
    int version = 0;
    // The feature that decided the version; empty when none did.
    std::string reason;
    std::vector<SwfExportMessage> messages;

private:
    // One timeline's definitions in their order, with their levels.
    struct Definitions {
        CZevMovie* movie;
        CTypedPtrArray<CShapeParent> order;
        std::vector<int> levels;
    };
    CZevDoc& m_Doc;
    CExportSwf& m_Writer;
    std::vector<Definitions> m_Definitions;
    std::string m_Reason;
    int m_SpriteDefsPending;
};

// Every timeline of an export once: the main movie's tree, then the
// library's clips.
void ForEachExportMovie(CZevDoc& doc, const std::function<void(CZevMovie&)>& visit);
