// The in-between shapes of one key frame, made from the document for a
// caller who draws or writes them and then lets them go. Building them
// leaves the movie's own lists alone and asks the window nothing: what the
// build depends on beyond the document comes in FrameTweenOptions.
#pragma once

#include <memory>
#include <vector>

#include "model/vertex/OutlinePoint.h"

class CDibSurface;
class CDocumentHost;
class CMask;
class CTweenShape;
class ShapeByFrame;

class CTweenFrameIndex;

struct FrameTweenOptions {
    // Shared by a run of builds over key frames that do not change
    // meanwhile (an export building every frame); null: the build makes
    // its own.
    const CTweenFrameIndex* frameIndex = nullptr;
    // Passed through to every tween for the writers.
    int tweenOption = 0;
    // The tween option the user set in the window.
    int mainWindowOption = 0;
    // Blended edges: the window draws without them where Antialiased
    // Rendering is off.
    int smoothing = 1;
    // Where given, the made tweens that build alone (CTweenShape::BuildsAlone)
    // are listed here in their order and left unbuilt: the caller calls their
    // Build (a drawing in bands, on its threads) before anything else of them.
    std::vector<CTweenShape*>* unbuilt = nullptr;
};

class CFrameTweens {
public:
    CFrameTweens();
    ~CFrameTweens();
    CFrameTweens(CFrameTweens&&) noexcept;
    CFrameTweens& operator=(CFrameTweens&&) noexcept;
    CFrameTweens(const CFrameTweens&) = delete;
    CFrameTweens& operator=(const CFrameTweens&) = delete;

    // In-between frames after the key frame (0 for the last one).
    int GetTweens() const { return m_Tweens; }
    void SetTweens(int tweens) { m_Tweens = tweens; }

    int GetTweenShapeCount() const { return static_cast<int>(m_Shapes.size()); }
    CTweenShape* GetAt(int i) const { return m_Shapes[static_cast<size_t>(i)].get(); }
    bool IsEmpty() const { return m_Shapes.empty(); }
    // Takes the tween; the table deletes it.
    void AddTweenShape(CTweenShape* tween);
    // Room for n tweens, made ahead of a build.
    void Reserve(std::size_t n);
    // The tween made from `start`, null when none.
    CTweenShape* FindFrom(const ShapeByFrame* start) const;
    // Whether a tween was made from `record` or, for a group, from one of
    // its members (a group tweens as its members).
    bool Shows(const ShapeByFrame* record) const;
    // Hands every tween to the caller, emptying the table.
    std::vector<std::unique_ptr<CTweenShape>> Release();
    // Deletes every tween, last first.
    void DeleteTweenShapes();

    // Pairs each masked tween with the tween of its mask, as the build left
    // the records' masks; drawing then reads the pairs, not the records.
    void PairMasks();
    // Draws in-between frame `step` of the tweens, in their order; a masked
    // tween's mask tween first fills the mask.
    // A drawing in bands passes the tweens' rows (CTweenShape::FrameRows,
    // by index; top > bottom where not known) and leaves out the tweens
    // whose rows miss the surface's band.
    struct Rows {
        long long top = 1, bottom = 0;
    };
    void Draw(CDocumentHost* document, CDibSurface& surface, CMask& mask, IntPoint origin, float zoom, int step,
              const std::vector<Rows>* rows = nullptr) const;

private:
    std::vector<std::unique_ptr<CTweenShape>> m_Shapes;
    // Per tween, the index of its mask's tween; -1 when unmasked.
    std::vector<int> m_MaskOf;
    int m_Tweens = 0;
};
