// A SWF movie placed whole as one object, and the key frames made at its
// frame labels when the slides option is on.
#include <algorithm>
#include <string>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/TypedPtrArray.h"
#include "model/font/FontName.h"
#include "model/movie/SwfObjectReader.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"

namespace {

SwfObjectReader g_SwfObjectReader = nullptr;

// Objects > Select/Move: the select tool after an import.
constexpr int kSelectMoveCommand = 32882;
// The fixed stage point imports are centred on.
constexpr int kStageCentreX = 319;
constexpr int kStageCentreY = 203;

constexpr const char* kNoteSetting = "bDontImportSwfAgain";
constexpr const char* kNoteCaption = "Import SWF as Object";
constexpr const char* kNoteText =
    "If you don't assign sufficient tweens (or time) to the key frame where the swf is imported, the swf won't play.";

// Key frames at the labels of the SWF placed in key frame `first`: each
// labelled SWF frame starts a key frame (more in long stretches unless the
// tween mode spans them), named after its label.
class SlideFrames {
public:
    SlideFrames(CZevMovie& movie, CTypedPtrArray<CLabelFrame>& labels, int first)
        : m_Movie(movie), m_Labels(labels), m_First(first)
    {
    }

    void Build(int swfFrames)
    {
        AddEndLabels(swfFrames);
        const int count = m_Labels.GetSize();
        if (count == 0)
            return;
        const CMainFrameState& main = GetMainFrameState();
        const int defaultTweens = GetDocumentHost().GetDefaultTweens();
        m_Filled = Frames(m_First, m_Movie.GetKeyFrameCount() - 2);
        int consumed = 0, resume = 0;
        bool first = true;
        for (int k = m_First; k < m_Movie.GetKeyFrameCount(); ++k) {
            const int tw = Tweens(k);
            bool later = false;  // the rest of the labels lie past this key frame
            for (int l = resume; l < count && !later; ++l) {
                int pos = m_Labels.GetAt(l)->m_Frame;
                const std::string name = m_Labels.GetAt(l)->m_Label;
                const int next = l + 1 < count ? m_Labels.GetAt(l + 1)->m_Frame : 0;
                int gap = l + 1 < count ? next - pos - 1 : 0;
                bool firstPass = true;
                do {
                    const int t = main.m_SlideTweenMode == 1   ? gap
                                  : main.m_SlideTweenMode == 2 ? std::min(gap, defaultTweens)
                                                               : 0;
                    const std::string text = firstPass ? name : std::string();
                    firstPass = false;
                    const int last = m_Movie.GetKeyFrameCount() - 1;
                    if (first || pos == consumed) {
                        if (main.m_NameKeyFramesByLabel && !text.empty())
                            Name(k, text);
                        if (t < tw || k == last)
                            SetTweens(k, t);
                        first = false;
                    } else if (pos < consumed) {
                        Copy(k, t, text);
                        --gap;
                        ++k;
                    } else if (k != last) {
                        // Taken up again from the next key frame on.
                        resume = l;
                        later = true;
                        break;
                    } else if (pos > m_Filled) {
                        Copy(last, t, text);
                        --gap;
                        SetTweens(last, pos - m_Filled - 1);
                        ++k;
                        m_Filled = pos;
                    }
                    gap -= t;
                    pos += t + 1;
                } while (pos < next);
            }
            consumed += Tweens(k) + 1;
        }
    }

private:
    // "beginslides" before a first label past frame 0, "endslides" after a
    // last one before the last frame.
    void AddEndLabels(int swfFrames)
    {
        if (m_Labels.GetSize() > 0 && m_Labels.GetAt(0)->m_Frame > 0)
            m_Labels.InsertAt(0, new CLabelFrame("beginslides", 0));
        const int count = m_Labels.GetSize();
        if (count > 0 && m_Labels.GetAt(count - 1)->m_Frame < swfFrames - 1)
            m_Labels.Add(new CLabelFrame("endslides", swfFrames - 1));
    }

    int Tweens(int k) const
    {
        const CVKeyFrame* frame = m_Movie.GetKeyFrame(k);
        return frame ? frame->GetTweens() : 0;
    }
    // Frames played by key frames a..b.
    int Frames(int a, int b) const
    {
        int frames = 0;
        for (int k = a; k <= b; ++k)
            frames += Tweens(k) + 1;
        return frames;
    }
    void SetTweens(int k, int count)
    {
        if (CVKeyFrame* frame = m_Movie.GetKeyFrame(k))
            frame->SetTweens(count);
        m_Filled = Frames(m_First, m_Movie.GetKeyFrameCount() - 2);
    }
    void Name(int k, const std::string& text)
    {
        if (CVKeyFrame* frame = m_Movie.GetKeyFrame(k))
            frame->SetName(text);
    }
    // A copy of key frame k after it, with t in-betweens and the text as
    // its name.
    void Copy(int k, int t, const std::string& text)
    {
        const int at = m_Movie.InsertDuplicateKeyFrame(k, false);
        if (CVKeyFrame* frame = at >= 0 ? m_Movie.GetKeyFrame(at) : nullptr) {
            frame->SetTweens(t);
            if (!text.empty())
                frame->SetName(text);
        }
    }

    CZevMovie& m_Movie;
    CTypedPtrArray<CLabelFrame>& m_Labels;
    const int m_First;
    int m_Filled = 0;
};

// The frame read-out and navigation bar after key frames were added.
void RefreshNavigation(CZevMovie& movie)
{
    CDocumentHost& host = GetDocumentHost();
    CMainFrameState& main = GetMainFrameState();
    const int keyFrames = movie.GetKeyFrameCount();
    int count = keyFrames, position = main.m_CurrentFrame + 1;
    if (host.UsesSceneFrames() && host.GetSceneCount() > 0) {
        if (host.GetSceneCount() == 1 && host.GetSceneFrameCount(0) != keyFrames)
            host.AddFramesToScene(0, keyFrames - host.GetSceneFrameCount(0));
        const int scene = std::max(host.FindSceneOfFrame(main.m_CurrentFrame), 0);
        count = host.GetSceneFrameCount(scene);
        position = main.m_CurrentFrame - host.GetSceneStartFrame(scene) + 1;
    }
    main.m_NavMin = 1;
    main.m_NavMax = std::max(count, 1);
    main.m_NavPos = position;
    main.m_NavLeftEnabled = position != 1;
    main.m_NavRightEnabled = position != count;
    std::string label;
    if (CVKeyFrame* frame = movie.GetKeyFrame(main.m_CurrentFrame))
        frame->GetNumberLabel(label, position, true);
    main.ShowFrameLabel(label, position);
    main.RefreshFrameViews();
}

}  // namespace

void SetSwfObjectReader(SwfObjectReader reader) { g_SwfObjectReader = reader; }

SwfObjectReader GetSwfObjectReader() { return g_SwfObjectReader; }

bool CMainFrameState::ConvertMovieToAS3()
{
    CDocumentHost& host = GetDocumentHost();
    if (host.IsAS3())
        return true;
    if (!m_ConvertToAs3Answer || !host.SwitchToActionScript3())
        return false;
    m_ConvertedToAs3 = 1;
    return true;
}

int CZevMovie::ImportSwfAsObject(const std::string& path)
{
    CDocumentHost& host = GetDocumentHost();
    CMainFrameState& main = GetMainFrameState();
    SwfObjectFacts facts;
    if (!g_SwfObjectReader || !g_SwfObjectReader(path, facts))
        return 0;
    // Movies for player 9 and later run ActionScript 3, which a movie of
    // ActionScript 1 and 2 cannot load.
    if (facts.version >= 9 && !main.ConvertMovieToAS3())
        return 0;
    CVKeyFrame* keyFrame = GetKeyFrame(main.m_CurrentFrame);
    if (!keyFrame)
        return 0;

    std::string name;
    MakeUniqueSwfName(name);
    auto* definition = new CShapeSwf(name, host.MakeRelativePath(path), CRect{0, 0, facts.width, facts.height});
    definition->AssignTopLevelInMovie();
    AddShapeParent(definition);
    auto* record = new CSwfByFrame;
    record->SetShape(definition);
    record->m_X = static_cast<float>(kStageCentreX - static_cast<int>(facts.width * 0.5));
    record->m_Y = static_cast<float>(kStageCentreY - static_cast<int>(facts.height * 0.5));

    CTypedPtrArray<CLabelFrame>* labels = host.GetLabelFrames();
    if (main.m_SlidesOption && labels) {
        SlideFrames(*this, *labels, main.m_CurrentFrame).Build(facts.frameCount);
        RefreshNavigation(*this);
        keyFrame = GetKeyFrame(main.m_CurrentFrame);
        AddToFramesFrom(keyFrame, record);
    } else if (!AddInstanceToFrames(keyFrame, record)) {
        main.PostCommand(kSelectMoveCommand);
        return 0;
    }
    main.RefreshFrameViews();
    keyFrame->SelectOnly(record);
    main.PostCommand(kSelectMoveCommand);
    main.ShowInfoAskAgain(kNoteSetting, kNoteCaption, kNoteText);
    return 1;
}
