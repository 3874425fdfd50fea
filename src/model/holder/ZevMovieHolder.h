// Wraps one timeline (a CZevMovie) and places it in the tree of timelines:
// the holder of the timeline that contains it, the number of owners that hold
// it, and flags telling what kind of timeline it is. The document owns the
// main movie's holder; every movie-clip definition owns a share of its own.
//
// Its owners hold their shares through TSharedUse. The holder in turn counts
// its movie by hand: its share of the movie is not one use but one for each
// of its own uses, so AddRef and Release move both counts together and
// ReplaceMovie moves every one of them to the new movie. A one-use handle
// cannot hold that share.
#pragma once

#include <cstdint>
#include <string>

#include "model/CountedUse.h"
#include "model/Object.h"

class CZevMovie;

// Empties and deletes a movie that nobody counts any more, and with it every
// movie that only its clips held, without recursion.
void DeleteMovieTree(CZevMovie* movie);

class CZevMovieHolder : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CZevMovieHolder)
    explicit CZevMovieHolder(CZevMovie* movie) : m_Movie(movie) {}
    // Deletes the movie when no other holder counts it; otherwise leaves it
    // and cuts the parent links of the holders nested in it, which point here.
    ~CZevMovieHolder() override;
    CZevMovieHolder(const CZevMovieHolder&) = delete;
    CZevMovieHolder& operator=(const CZevMovieHolder&) = delete;

    CZevMovie* GetMovie() const { return m_Movie; }

    // Move this holder's count and the movie's together; they delete nothing.
    // The owner that brings the holder's count to 0 deletes the holder.
    CZevMovie* AddRef();
    CZevMovie* Release();
    int GetUseCount() const { return m_UseCount; }

    void SetParentHolder(CZevMovieHolder* holder) { m_ParentHolder = holder; }
    CZevMovieHolder* GetParentHolder() const { return m_ParentHolder; }

    // Points the holders of the clips defined in this timeline at this
    // holder, depth first. Run after a timeline tree was built or rebuilt.
    void LinkChildHolders();
    // Clears those links, one level deep.
    void UnlinkChildHolders();

    // Gives up the current movie (deleting it when nobody else counts it) and
    // holds `movie` instead, with a use of it for each of the holder's. The
    // holder's own count stays.
    void ReplaceMovie(CZevMovie* movie);

    // The name the user interface shows for the timeline: "Main movie" for
    // the main timeline and for the symbol being edited in place (and its
    // parent), else the name of the clip that this holder belongs to.
    void GetTimelineName(std::string& name) const;

    CZevMovie* m_Movie;
    CZevMovieHolder* m_ParentHolder = nullptr;  // not owned
    int32_t m_Reserved1 = 1;
    int32_t m_IsMainTimeline = 0;
    int32_t m_IsStateTimeline = 0;  // a button's or sprite glyph's state timeline
    int32_t m_IsFlvTimeline = 0;
    int32_t m_Reserved2[2] = {0, 0};
    int32_t m_IsComponentTimeline = 0;
    int32_t m_Reserved3 = 0;
    CUseCount m_UseCount;

    // Per-timeline working values of the code that draws and edits timelines.
    int32_t m_WorkingValues[18] = {};
    float m_Scale = 1.0f;
    struct Point {
        int32_t x = 0, y = 0;
    };
    Point m_Points[2];
    struct Rect {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    };
    Rect m_Rect;
    std::string m_Texts[2];
};
