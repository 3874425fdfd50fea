// The document's services that the model calls: undo depths, the default
// tween count, the audit trail, the modified flag, scene ranges and the
// problem report. The document implements this interface; until it exists
// a default one with the preference defaults serves.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "format/zev/ReadingState.h"

class CZevMovie;
class CZevMovieHolder;

class CDocumentHost {
public:
    virtual ~CDocumentHost() = default;

    // Tween frames after a key frame whose own count is -1.
    virtual int GetDefaultTweens() const { return m_DefaultTweens; }
    // Undo depths: states kept before the current one for single-frame
    // steps ("nLocalUndos") and all-frames steps ("nGlobalUndos").
    virtual int GetSingleFrameUndoDepth() const { return m_SingleFrameUndoDepth; }
    virtual int GetAllFramesUndoDepth() const { return m_AllFramesUndoDepth; }
    // The unit new key frames show their duration in ("nTweenUnit").
    virtual int GetDefaultTweenUnit() const { return m_DefaultTweenUnit; }

    // The movie being edited; null when none.
    virtual CZevMovie* GetCurrentMovie() const { return m_CurrentMovie; }

    // Records an editing step; the trail keeps the last 60.
    virtual void AddAuditAction(std::string_view label);
    virtual void SetModifiedFlag() { m_Modified = 1; }
    // Forgets the two cached frame indexes of the document.
    virtual void ClearCachedFrameIndexes() {}
    // Appends a line to the problem report.
    virtual void WriteBugReport(std::string_view text) { m_BugReport.emplace_back(text); }

    // The player version an export of the document uses.
    virtual int GetExportFlashVersion() const { return m_ExportFlashVersion; }

    // Reading a document: the movies numbered in the file so far, so that a
    // clip naming an earlier movie shares it, and the next movie number.
    virtual void AddNumberedMovie(CZevMovie* /*movie*/) {}
    virtual CZevMovie* FindNumberedMovie(int /*saveIndex*/) const { return nullptr; }
    virtual int NextMovieNumber() { return ++m_MovieCounter; }
    // What every record reader of the document being read shares.
    CReadingState& Reading() { return m_Reading; }

    // Scenes: frame numbers are scene-relative only when scenes are in use.
    virtual bool UsesSceneFrames() const { return false; }
    virtual int GetSceneCount() const { return 0; }
    virtual int FindSceneOfFrame(int /*frame*/) const { return -1; }
    virtual int GetSceneStartFrame(int /*scene*/) const { return 0; }
    virtual int GetSceneFrameCount(int /*scene*/) const { return 0; }
    // A key frame was inserted into the scene.
    virtual void AddFramesToScene(int /*scene*/, int /*count*/) {}

    int m_DefaultTweens = 6;
    int m_SingleFrameUndoDepth = 3;
    int m_AllFramesUndoDepth = 2;
    int m_DefaultTweenUnit = 0;
    int m_ExportFlashVersion = 6;
    CZevMovie* m_CurrentMovie = nullptr;
    CZevMovieHolder* m_CurrentHolder = nullptr;
    int m_Modified = 0;
    // The motion-path notice is shown once per document.
    int m_MotionPathNoticeShown = 0;
    std::deque<std::string> m_AuditTrail;
    std::vector<std::string> m_BugReport;
    CReadingState m_Reading;
    int m_MovieCounter = 0;
};

// The host the model uses; never null.
CDocumentHost& GetDocumentHost();
// Installs `host` (null restores the default) and answers the previous one.
CDocumentHost* SetDocumentHost(CDocumentHost* host);

// Installs a fresh default host for the life of the object (tests).
class CScopedDocumentHost : public CDocumentHost {
public:
    CScopedDocumentHost() : m_Previous(SetDocumentHost(this)) {}
    ~CScopedDocumentHost() override { SetDocumentHost(m_Previous); }
    CScopedDocumentHost(const CScopedDocumentHost&) = delete;
    CScopedDocumentHost& operator=(const CScopedDocumentHost&) = delete;

private:
    CDocumentHost* m_Previous;
};
