// Text effect templates and inserted movies: the frames a template or movie
// file put into m_OutputFrames take the user's text, colours, position,
// length and speed before the dialogs place them in the timeline.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/DocumentHost.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/tween/TweenBuild.h"
#include "model/tween/TweenShape.h"

namespace {

constexpr int kTemplateSlots = 12;
// The flag at the head of a slot. Slots are filled from the front without gaps, so the loops below
// may stop at the first clear one.
enum { kSlotUsed = 0 };

// The stage x the template rows are centred on, whatever the movie's size.
constexpr int kTemplateCentre = 304;

// Visits the records standing directly in a frame; groups are passed as one record and not opened,
// so moving a group is done once.
template <class F>
void ForEachOutputRecord(CZevMovie& movie, F&& visit)
{
    for (int i = 0; i < movie.m_OutputFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = movie.m_OutputFrames.GetAt(i))
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    visit(*frame, *record);
}

// Null for a missing definition or one that is not text. The const is cast away so that callers
// can change the text of a definition they reached through a record.
CShapeText* TextOf(const CShapeParent* definition)
{
    return definition && definition->IsText() ? dynamic_cast<CShapeText*>(const_cast<CShapeParent*>(definition))
                                              : nullptr;
}

// A text record's width, 0 for any other record.
int RecordWidth(const ShapeByFrame& record)
{
    const auto* text = dynamic_cast<const CTextByFrame*>(&record);
    return text ? text->GetWidth() : 0;
}

int TweenCountOf(const CVKeyFrame& frame)
{
    return frame.GetTweens();
}

// Characters of the text, double-byte characters (a lead byte and its
// trail) counted once.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes 0x81 to 0xFE lead a pair. The bytes 41 82 A0 give two characters, 41 and 82 A0; a
        // lead byte that ends the text stands alone.
        const size_t length = c >= 0x81 && c != 0xFF && i + 1 < text.size() ? 2 : 1;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// The words between blanks (an ordinary blank or the double-byte one); the
// last word is the rest of the text.
std::vector<std::string> Words(const std::string& text)
{
    // Starting with one empty word means an empty text still gives one word. Two blanks in a row
    // leave an empty word between them, which counts as a piece of its own.
    std::vector<std::string> out(1);
    for (const std::string& c : Characters(text)) {
        // Comparing whole characters keeps the bytes 82 81 40 from being split: they are the pair
        // 82 81 and a plain 40, not a double-byte blank.
        if (c == " " || c == "\x81\x40")
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

int PiecesNeeded(const std::string& text, int mode)
{
    return static_cast<int>(mode == 1 ? Words(text).size() : Characters(text).size());
}

// Counts the text definitions from `first` to the end of the list; a negative `first` counts as 0.
int TextDefinitionsFrom(const CZevMovie& movie, int first)
{
    int n = 0;
    for (int i = std::max(first, 0); i < movie.m_ShapeParents.GetSize(); ++i)
        if (TextOf(movie.m_ShapeParents.GetAt(i)))
            ++n;
    return n;
}

// Removes and deletes every record of `definition` in the output frames.
void RemoveRecordsOf(CZevMovie& movie, const CShapeParent* definition)
{
    for (int i = 0; i < movie.m_OutputFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = movie.m_OutputFrames.GetAt(i))
            while (ShapeByFrame* record = frame->FindShapeByDefinition(definition)) {
                // Taking the record out of the frame lets the next search find another one of the
                // same definition, and finally none, which ends the loop.
                frame->RemoveShape(record);
                delete record;
            }
}

// Frees the shapes and resets the list and its separate count together, because StretchAndSpeed
// reads both.
void DeleteTweenTable(CZevMovie& movie)
{
    for (int i = 0; i < movie.m_TweenShapes.GetSize(); ++i)
        delete movie.m_TweenShapes.RawAt(i);
    movie.m_TweenShapes.RemoveAll();
    movie.m_TweenShapeCount = 0;
}

// Compares exactly, without a tolerance, so the slightest movement makes two states differ.
bool SameState(const ShapeByFrame& a, const ShapeByFrame& b)
{
    return a.GetBodyColor() == b.GetBodyColor() && a.GetBodyTransparency() == b.GetBodyTransparency() &&
           a.GetSymbolScaleX() == b.GetSymbolScaleX() && a.GetSymbolScaleY() == b.GetSymbolScaleY() &&
           a.GetSymbolSkew0() == b.GetSymbolSkew0() && a.GetSymbolSkew1() == b.GetSymbolSkew1() &&
           a.GetXTranslate() == b.GetXTranslate() && a.GetYTranslate() == b.GetYTranslate();
}

// Two key frames with the same records in the same states.
bool SameFrames(const CVKeyFrame& a, const CVKeyFrame& b)
{
    // Looks one way: each record of `a` needs a twin in `b`, but extra records in `b` go
    // unnoticed. Callers compare the record counts first.
    const std::vector<ShapeByFrame*> records = a.CurrentShapes();
    for (const ShapeByFrame* record : records) {
        if (!record)
            continue;
        const ShapeByFrame* twin = b.FindShapeByDefinition(record->GetShape());
        if (!twin || !SameState(*record, *twin))
            return false;
    }
    return true;
}

int RecordCount(const CVKeyFrame& frame)
{
    int n = 0;
    for (const ShapeByFrame* record : frame.CurrentShapes())
        n += record ? 1 : 0;
    return n;
}

void RemoveEmptyOutputFrames(CZevMovie& movie)
{
    // Walks from the end so that a removal does not shift the frames still to be looked at.
    for (int i = movie.m_OutputFrames.GetSize(); i-- > 0;) {
        CVKeyFrame* frame = movie.m_OutputFrames.GetAt(i);
        if (frame && RecordCount(*frame) == 0) {
            movie.RemoveOutputFrame(frame);
            delete frame;
        }
    }
}

// A frame goes only when the two before it are the same as it, so a run of five equal frames
// shrinks to two and a still stretch keeps both its ends.
void RemoveRepeatedOutputFrames(CZevMovie& movie)
{
    for (int i = movie.m_OutputFrames.GetSize() - 1; i >= 2; --i) {
        CVKeyFrame* frame = movie.m_OutputFrames.GetAt(i);
        CVKeyFrame* before = movie.m_OutputFrames.GetAt(i - 1);
        CVKeyFrame* earlier = movie.m_OutputFrames.GetAt(i - 2);
        if (!frame || !before || !earlier)
            continue;
        const int n = RecordCount(*frame);
        if (n == RecordCount(*before) && n == RecordCount(*earlier) && SameFrames(*frame, *before) &&
            SameFrames(*before, *earlier)) {
            movie.RemoveOutputFrame(frame);
            delete frame;
        }
    }
}

// Stretches every interval of the output frames to `split` key frames, the
// new ones holding the in-between states, and speeds them up or down.
void StretchAndSpeed(CZevMovie& movie, int split, int speed, int frameLimit)
{
    CDocumentHost& document = GetDocumentHost();
    if (split > 1) {
        // Runs from the last interval to the first, because the key frames inserted for one
        // interval would shift the positions of later ones.
        for (int k = movie.m_OutputFrames.GetSize() - 1; k >= 1; --k) {
            CVKeyFrame* frame = movie.m_OutputFrames.GetAt(k);
            CVKeyFrame* previous = movie.m_OutputFrames.GetAt(k - 1);
            if (!frame || !previous)
                continue;
            // The states below are read from the movie's table, so the shapes of the interval done
            // before must be gone first.
            DeleteTweenTable(movie);
            // With 11 in-betweens and a split of 3, step is 12 / 3 = 4 and count 3 * 4 - 1 = 11.
            // The division drops any remainder, and a short interval is lengthened to a step of 1:
            // one in-between with a split of 4 becomes 3.
            const int step = std::max(1, (TweenCountOf(*previous) + 1) / split);
            const int count = split * step - 1;
            // The whole interval is set for the tween build only; once the shapes exist, the key
            // frame is cut down to one step.
            previous->SetTweens(count);
            CFrameTweens tweens;
            TweenBuildContext context;
            context.document = &document;
            context.movie = &movie;
            context.tweens = &tweens;
            context.keyFrame = previous;
            context.count = count;
            context.next[0] = frame;
            context.nextCounts[0] = frame->GetTweens();
            for (ShapeByFrame* record : previous->CurrentShapes())
                if (record && !(record->GetShape() && record->GetShape()->IsJQuery()))
                    record->BuildTweens(context);
            movie.TakeTweenShapes(tweens);
            previous->SetTweens(step);
            // In the example with step 4 the two added key frames take the states at in-betweens 4
            // and 8.
            for (int n = 1; n < split; ++n) {
                CVKeyFrame* added = CVKeyFrame::CreateEmpty();
                added->SetTweens(step);
                for (int t = 0; t < std::min(movie.m_TweenShapeCount, movie.m_TweenShapes.GetSize()); ++t) {
                    const CTweenShape* tween = movie.m_TweenShapes.GetAt(t);
                    if (!tween || tween->IsMaskTween())
                        continue;
                    // The new state belongs to the added key frame if that accepts it; a refused
                    // one is deleted here.
                    if (ShapeByFrame* state = tween->CreateFrameState(n * step); state && !added->AddShape(state))
                        delete state;
                }
                // The first added frame lands at k, right behind `previous`, the next at k + 1,
                // and the old frame k is pushed along behind them.
                movie.m_OutputFrames.InsertAt(k + n - 1, added);
            }
        }
        DeleteTweenTable(movie);
        // The limit is applied after a split only, and cuts key frames off the end; a negative
        // limit acts as 0.
        while (movie.m_OutputFrames.GetSize() > std::max(frameLimit, 0)) {
            const int last = movie.m_OutputFrames.GetSize() - 1;
            delete movie.m_OutputFrames.GetAt(last);
            movie.m_OutputFrames.RemoveAt(last);
        }
    }
    // Speed 2 keeps the in-betweens as they are.
    if (speed == 2)
        return;
    // The last key frame is left out, as no interval follows it.
    for (int i = 0; i + 1 < movie.m_OutputFrames.GetSize(); ++i) {
        CVKeyFrame* frame = movie.m_OutputFrames.GetAt(i);
        if (!frame)
            continue;
        const int t = TweenCountOf(*frame);
        // Six in-betweens become 18 at speed 0, 12 at speed 1, 3 at speed 3 and 2 at any other
        // speed.
        int changed = speed == 0 ? t * 3 : speed == 1 ? t * 2 : speed == 3 ? t / 2 : t / 3;
        // Speeding up leaves at least one in-between, so 1 stays 1 instead of falling to 0.
        // Slowing down leaves 0 at 0.
        if (speed != 0 && speed != 1)
            changed = std::max(1, changed);
        frame->SetTweens(changed);
    }
}

}  // namespace

void CZevMovie::ApplyColorSwap(int slot)
{
    ReapplyTemplateColor(slot);
}

int CZevMovie::AdjustInsertedFrames(int split, int xOffset, int yOffset, int speed, int frameLimit)
{
    for (int slot = 0; slot < kTemplateSlots && GetDocumentHost().m_TemplateSlots[slot][kSlotUsed]; ++slot)
        ApplyColorSwap(slot);
    ForEachOutputRecord(*this, [&](CVKeyFrame&, ShapeByFrame& record) {
        record.MoveBy(static_cast<float>(xOffset), static_cast<float>(yOffset));
    });
    // Comes last because the in-between states are built from the records as they stand, with
    // their new colours and positions.
    StretchAndSpeed(*this, split, speed, frameLimit);
    return m_OutputFrames.GetSize();
}

namespace {

// How far a copy goes right to follow the row of a frame: the row's width,
// then the gap between words, or between characters a share of the
// rightmost one's width in whole pixels.
float RowShift(const CVKeyFrame& frame, int mode, int spacing, float characterGap)
{
    float left = 0.0f, right = 0.0f, rightmostWidth = 0.0f;
    bool any = false;
    for (const ShapeByFrame* record : frame.CurrentShapes()) {
        if (!record)
            continue;
        float l = 0, t = 0, r = 0, b = 0;
        record->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
        if (!any || l < left)
            left = l;
        if (!any || r > right) {
            right = r;
            rightmostWidth = r - l;
        }
        any = true;
    }
    // A row from 10 to 110 whose rightmost character is 25 wide gives 100 + 7 = 107 with a gap of
    // 0.3. A frame without records gives just `spacing` for words and 0 for characters.
    return (right - left) + (mode == 1 ? static_cast<float>(spacing) : std::trunc(characterGap * rightmostWidth));
}

// A mirrored copy has the heights of each frame's records exchanged from the
// outside in: first with last, second with second to last.
void MirrorHeights(const CVKeyFrame& frame)
{
    std::vector<ShapeByFrame*> records;
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record)
            records.push_back(record);
    // `j` is one past the partner of `i`. With five records 0 and 4 change places, then 1 and 3,
    // and the middle one keeps its height.
    for (size_t i = 0, j = records.size(); i + 1 < j; ++i, --j) {
        const float y = records[i]->GetYTranslate();
        records[i]->SetYTranslate(records[j - 1]->GetYTranslate());
        records[j - 1]->SetYTranslate(y);
    }
}

// Reads the template once more and puts the copy to the right of the row:
// its definitions join the template's, its records the kept key frames
// (from `delay` on, the kept row's last or first key frame repeated before
// them).
bool AppendTemplateCopy(CZevMovie& movie, const std::string& templatePath, int mode, int spacing, int delay,
    int repeatFirst, float characterGap, bool mirror, bool perFrame)
{
    CVKeyFrame* lastKept = movie.m_OutputFrames.GetSize() > 0
                               ? movie.m_OutputFrames.GetAt(movie.m_OutputFrames.GetSize() - 1)
                               : nullptr;
    if (!lastKept)
        return false;
    // Measured once on the kept row's last frame; the ripple forms use this one shift for all
    // frames of the copy.
    const float lastShift = RowShift(*lastKept, mode, spacing, characterGap);
    std::vector<CVKeyFrame*> kept;
    for (int i = 0; i < movie.m_OutputFrames.GetSize(); ++i)
        kept.push_back(movie.m_OutputFrames.GetAt(i));
    // The kept frames are held in `kept` alone during the reading, so that afterwards the list has
    // only the copy's frames. RemoveAll empties the list without deleting them.
    movie.m_OutputFrames.RemoveAll();
    // Read as the dialog read it first, so the copies take the same colours.
    if (!movie.LoadFromFile(templatePath, 1, 1, 0, 1, 1, 0)) {
        // After a failed reading, whatever output frames it left are deleted and the kept ones put
        // back in their order.
        movie.DeleteOutputFrames();
        for (CVKeyFrame* frame : kept)
            movie.m_OutputFrames.Add(frame);
        return false;
    }
    std::vector<CVKeyFrame*> copy;
    for (int i = 0; i < movie.m_OutputFrames.GetSize(); ++i) {
        copy.push_back(movie.m_OutputFrames.GetAt(i));
        // Done while the frame still holds the copy's records alone; after the merge the kept
        // row's heights would be exchanged too.
        if (mirror)
            MirrorHeights(*copy.back());
    }
    movie.m_OutputFrames.RemoveAll();
    for (CVKeyFrame* frame : kept)
        movie.m_OutputFrames.Add(frame);
    // The ripple forms start the copy later: the kept row holds still the
    // while.
    for (int d = 0; d < delay && !kept.empty(); ++d) {
        // With `repeatFirst` the repeats go in front of the row and the copy starts on frame 0.
        // Otherwise they go at the end and the copy starts at `delay`: five kept frames and a
        // delay of 1 make six, and a copy of five lands on frames 1 to 5.
        CVKeyFrame* model = repeatFirst ? kept.front() : movie.m_OutputFrames.GetAt(movie.m_OutputFrames.GetSize() - 1);
        CVKeyFrame* repeated = model->Duplicate();
        if (repeatFirst)
            movie.m_OutputFrames.InsertAt(0, repeated);
        else
            movie.m_OutputFrames.Add(repeated);
    }
    const int start = repeatFirst ? 0 : delay;
    for (size_t i = 0; i < copy.size(); ++i) {
        const int at = start + static_cast<int>(i);
        while (movie.m_OutputFrames.GetSize() <= at)
            movie.m_OutputFrames.Add(movie.m_OutputFrames.GetAt(movie.m_OutputFrames.GetSize() - 1)->Duplicate());
        CVKeyFrame* target = movie.m_OutputFrames.GetAt(at);
        // Measured before this copy's records join the frame, since they would widen the very row
        // they are to follow.
        const float shift = perFrame ? RowShift(*target, mode, spacing, characterGap) : lastShift;
        for (ShapeByFrame* record : copy[i]->CurrentShapes()) {
            if (!record)
                continue;
            // The record changes owner: it leaves the copy's frame first, so deleting that frame
            // below does not concern it, and is deleted only if the target refuses it.
            copy[i]->RemoveShape(record);
            record->MoveBy(shift, 0.0f);
            if (!target->AddShape(record))
                delete record;
        }
        delete copy[i];
    }
    return true;
}

// `mirror` alternates from copy to copy: with it set every second piece is
// mirrored, starting with the first copy. The layered form (no delay) follows
// each frame's own row; the ripple forms the last frame's.
int ExtendTemplateRow(CZevMovie& movie, const std::string& text, const std::string& templatePath, int mode,
    int spacing, int first, int delay, int repeatFirst, float characterGap, bool mirror = false)
{
    const bool perFrame = delay == 0;
    const int needed = PiecesNeeded(text, mode);
    int have = TextDefinitionsFrom(movie, first);
    // A template of 4 characters and a text of 10 take two copies, giving 8 and then 12
    // definitions. Without a text definition to begin with, no copy is made, as copies could not
    // bring the count up.
    for (bool mirrored = mirror; have > 0 && have < needed; mirrored = mirror && !mirrored) {
        if (!AppendTemplateCopy(movie, templatePath, mode, spacing, delay, repeatFirst, characterGap, mirrored,
                                perFrame))
            break;
        const int now = TextDefinitionsFrom(movie, first);
        // A copy that added no text definition would keep the loop going for ever.
        if (now <= have)
            break;
        have = now;
    }
    return have;
}

}  // namespace

// The copy starts one key frame later, with a gap of 0.3 of a character's width. `flag` is passed
// on as repeatFirst: 0 repeats the last key frame, 1 the first.
int CZevMovie::RippleRowFrames(const std::string& text, const std::string& templatePath, int mode, int spacing,
    int first, int /*keyFrameCount*/, int flag)
{
    return ExtendTemplateRow(*this, text, templatePath, mode, spacing, first, 1, flag, 0.3f);
}

// Same as RippleRowFrames but with the wider gap of 0.6.
int CZevMovie::RippleRow(const std::string& text, const std::string& templatePath, int mode, int spacing,
    int first, int /*keyFrameCount*/, int flag)
{
    return ExtendTemplateRow(*this, text, templatePath, mode, spacing, first, 1, flag, 0.6f);
}

int CZevMovie::ExtendRow(const std::string& text, const std::string& templatePath, int mode, int spacing,
    int first, int /*keyFrameCount*/, int mirror)
{
    // The layered forms set each character right beside the last.
    return ExtendTemplateRow(*this, text, templatePath, mode, spacing, first, 0, 0, 0.0f, mirror != 0);
}

// Expects the template already read into m_OutputFrames. The steps depend on their order: the row
// is extended to enough definitions, recoloured, given the new text, cleared of frames no longer
// needed, respaced, centred and only then stretched. Returns the number of output frames, or 0 for
// an empty text, which changes nothing.
int CZevMovie::ApplyTextTemplate(void* /*owner*/, const std::string& text, const std::string& face, int weight,
    int italic, uint8_t charSet, int size, int split, int xOffset, int yOffset, int speed, int frameLimit,
    const std::string& templatePath)
{
    if (text.empty())
        return 0;
    CDocumentHost& document = GetDocumentHost();
    // Work starts at the reading's base in the definition list, so text definitions standing
    // before it keep their text.
    const int first = std::clamp(document.Reading().m_ShapeParentBase, 0, m_ShapeParents.GetSize());
    int last = m_ShapeParents.GetSize();

    std::unordered_map<const ShapeByFrame*, int> widthBefore;
    // The widths have to be noted before the new text goes in, since the respacing needs the
    // difference between old and new.
    ForEachOutputRecord(*this, [&](CVKeyFrame&, ShapeByFrame& record) { widthBefore[&record] = RecordWidth(record); });

    bool single = true, same = true, anyText = false;
    std::string firstText;
    int templateSize = 0;
    for (int i = first; i < last; ++i) {
        const CShapeText* definition = TextOf(m_ShapeParents.GetAt(i));
        if (!definition)
            continue;
        const std::string sample = definition->GetText();
        if (Characters(sample).size() > 1)
            single = false;
        if (!anyText) {
            firstText = sample;
            templateSize = definition->GetFontSize();
            anyText = true;
        } else if (sample != firstText) {
            same = false;
        }
    }
    // Sample texts "A", "B", "C" give 2, a piece per character; "Hello" twice gives 0, the whole
    // text in each definition; "Big" and "Sale" give 1, a piece per word. The single-character
    // test wins, so "A" twice is 2.
    const int mode = single ? 2 : same ? 0 : 1;

    int spacing = 20;
    if (mode == 1 && m_OutputFrames.GetSize() > 0) {
        const std::vector<ShapeByFrame*> records =
            m_OutputFrames.GetAt(m_OutputFrames.GetSize() - 1)->CurrentShapes();
        // The word gap is taken from the first two records of the last frame. Positions 10 and
        // 95.5 with a first width of 60 leave 25.5, and with 0.9 added this is cut to 26. With
        // fewer records the gap stays 20.
        if (records.size() >= 2 && records[0] && records[1])
            spacing = static_cast<int>(records[1]->GetXTranslate() - records[0]->GetXTranslate() -
                                       static_cast<float>(widthBefore[records[0]]) + 0.9f);
    }

    const std::string& templateMode = document.m_TextTemplateMode;
    // In mode 0 each definition takes the full text, so the row needs no further pieces.
    if (mode != 0) {
        const int keyFrames = m_OutputFrames.GetSize();
        // The three ripple names choose the repeated end and the gap; any other name, "2layers"
        // included, takes the layered form with alternate copies mirrored.
        if (templateMode == "rippleL")
            RippleRowFrames(text, templatePath, mode, spacing, first, keyFrames, 0);
        else if (templateMode == "rippleF")
            RippleRowFrames(text, templatePath, mode, spacing, first, keyFrames, 1);
        else if (templateMode == "ripple")
            RippleRow(text, templatePath, mode, spacing, first, keyFrames, 1);
        else
            ExtendRow(text, templatePath, mode, spacing, first, keyFrames, 1);
        // The copies added definitions at the end of the list, and with the old end they would not
        // receive any text.
        last = m_ShapeParents.GetSize();
        // Adds the widths of the copies' records, still with the template's text; entries noted
        // earlier are kept.
        ForEachOutputRecord(*this, [&](CVKeyFrame&, ShapeByFrame& record) {
            widthBefore.try_emplace(&record, RecordWidth(record));
        });
    }

    // Done after the copies were read, so that their records are repainted along with the first
    // ones.
    for (int slot = 0; slot < kTemplateSlots && document.m_TemplateSlots[slot][kSlotUsed]; ++slot)
        ApplyColorSwap(slot);

    // The font the new text is drawn in, with the outlines it needs.
    CShapeFont* font = nullptr;
    for (int i = 0; i < m_ShapeFonts.GetSize() && !font; ++i)
        if (CShapeFont* f = GetShapeFont(i); f && f->GetName() == face && f->GetWeight() == weight &&
                                             f->IsItalic() == italic && f->GetCharSet() == charSet)
            font = f;
    if (!font) {
        font = new CShapeFont(face, weight, italic, charSet, 0);
        AddShapeFont(font);
    }
    platform::LOGFONT description = DescribeForOutlines(*font);
    // Run for a font that was found as well, because the new text may use characters it has no
    // outlines for yet.
    BuildGlyphs(description, *font, text, 0);

    // The text's pieces go to the template's text definitions in order;
    // definitions left without one lose their records.
    auto give = [&](CShapeText& definition, const std::string& piece) {
        definition.SetContent(mode == 0 ? text.substr(0, 12) : piece.substr(0, 12), piece, font, size,
            definition.GetLetterSpacing());
    };
    auto spell = [&](int from, int to, const std::vector<std::string>& pieces) {
        // Moves on at text definitions only, so other definitions in between use up no piece. With
        // 12 definitions and 10 characters the last two lose their records but stay in the list.
        size_t next = 0;
        for (int i = from; i < to; ++i) {
            CShapeText* definition = TextOf(m_ShapeParents.GetAt(i));
            if (!definition)
                continue;
            if (next < pieces.size())
                give(*definition, pieces[next++]);
            else
                RemoveRecordsOf(*this, definition);
        }
    };
    const bool twoLayers = templateMode == "2layers";
    // Each half of the definitions is one layer, and both layers spell the whole text: with
    // definitions 5 to 24 the second layer starts at 15.
    const int middle = first + (last - first) / 2;
    if (twoLayers) {
        spell(first, middle, Characters(text));
        spell(middle, last, Characters(text));
    } else if (mode == 0) {
        for (int i = first; i < last; ++i)
            if (CShapeText* definition = TextOf(m_ShapeParents.GetAt(i)))
                give(*definition, text);
    } else {
        spell(first, last, mode == 1 ? Words(text) : Characters(text));
    }

    // Definitions left without a piece may have emptied some frames. These go first, so that the
    // check for repeats compares only frames with records.
    RemoveEmptyOutputFrames(*this);
    RemoveRepeatedOutputFrames(*this);

    // Wider or narrower texts push the definitions after them along.
    if (mode != 0 && templateSize > 0) {
        auto respace = [&](CVKeyFrame& frame, const std::vector<ShapeByFrame*>& records) {
            // Each text definition's record, in definition order.
            std::vector<ShapeByFrame*> row;
            for (ShapeByFrame* record : records)
                if (record && TextOf(record->GetShape()))
                    row.push_back(record);
            // Pushing along goes by definition order, so the row is sorted that way and row[d + 1]
            // is the next piece.
            std::sort(row.begin(), row.end(), [&](const ShapeByFrame* a, const ShapeByFrame* b) {
                return FindShapeParent(a->GetShape()) < FindShapeParent(b->GetShape());
            });
            for (size_t d = 0; d < row.size(); ++d) {
                ShapeByFrame& record = *row[d];
                // A width of 20 that became 26 gives a growth of 6, by which every record of a
                // later definition moves.
                int growth = RecordWidth(record) - widthBefore[&record];
                // The last record is measured against itself; its result has no effect, as nothing
                // follows it.
                const ShapeByFrame& next = *row[d + 1 < row.size() ? d + 1 : d];
                const int gap = static_cast<int>(next.GetXTranslate()) - static_cast<int>(record.GetXTranslate()) -
                                widthBefore[&record];
                // Larger type should widen the gaps too. A gap of 10 going from size 20 to 40
                // gives 10 * 20 / 20 = 10, enough to add nothing; at the template's size or below
                // this is 0, so 3 is added to the growth.
                const int scaled = size > templateSize ? gap * (size - templateSize) / templateSize : 0;
                if (scaled < 3 || gap < 3)
                    growth += 3;
                const int at = FindShapeParent(record.GetShape());
                for (ShapeByFrame* other : row)
                    if (FindShapeParent(other->GetShape()) > at)
                        other->SetXTranslate(other->GetXTranslate() + static_cast<float>(growth));
            }
            (void)frame;
        };
        for (int i = 0; i < m_OutputFrames.GetSize(); ++i) {
            CVKeyFrame* frame = m_OutputFrames.GetAt(i);
            if (!frame)
                continue;
            std::vector<ShapeByFrame*> records;
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    records.push_back(record);
            if (twoLayers) {
                // Each layer is respaced by itself, otherwise the growth of the first would push
                // the whole second layer aside. With an odd number the second half gets the extra
                // record.
                const size_t half = records.size() / 2;
                respace(*frame, std::vector<ShapeByFrame*>(records.begin(), records.begin() + half));
                respace(*frame, std::vector<ShapeByFrame*>(records.begin() + half, records.end()));
            } else {
                respace(*frame, records);
            }
        }
    }

    // The last key frame's row is centred on the template centre.
    if (m_OutputFrames.GetSize() > 0) {
        float left = 0.0f, right = 0.0f;
        bool any = false;
        for (const ShapeByFrame* record : m_OutputFrames.GetAt(m_OutputFrames.GetSize() - 1)->CurrentShapes()) {
            if (!record)
                continue;
            float l = 0, t = 0, r = 0, b = 0;
            record->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
            left = any ? std::min(left, l) : l;
            right = any ? std::max(right, r) : r;
            any = true;
        }
        // A last row from 100 to 400 has its centre at 250, so with no offset every record moves
        // 304 - 250 = 54 to the right. All frames get the same shift, which keeps the movement
        // between them.
        const int centre = (static_cast<int>(left) + static_cast<int>(right)) / 2;
        ForEachOutputRecord(*this, [&](CVKeyFrame&, ShapeByFrame& record) {
            record.MoveBy(static_cast<float>(xOffset + kTemplateCentre - centre), static_cast<float>(yOffset));
        });
    }

    // Last, so that the added key frames are made from the final text, colours and positions.
    StretchAndSpeed(*this, split, speed, frameLimit);
    return m_OutputFrames.GetSize();
}
