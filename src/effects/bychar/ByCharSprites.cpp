// The clips a letter-by-letter effect exports: for "effect.txt" a seven-frame
// clip that starts one six-frame clip per character after another, for
// "effect2.txt" a one-frame clip holding "main" with one clip per character.
#include <filesystem>
#include <string>

#include "common/TextUtils.h"
#include "effects/bychar/ByCharAS.h"
#include "model/DocumentHost.h"
#include "model/action/ActionKinds.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/text/TextLetters.h"

namespace fs = std::filesystem;

namespace {

// The outer clip's frame scripts of the seven-frame form, by key frame.
const char* const kStartNext = "i = 0;\r\nnow = getTimer();\r\nloopNow = 0;\r\n";
// Runs on frame 3. It sends letter i to its own frame 3, where init() is, and notes the time for
// the delay. The counter moves on before the test, so after the last letter i equals numChar and
// the clip jumps to "end", the name given to frame 7.
const char* const kStartLetter =
    "this[mcN + aLetters[i]].gotoAndPlay(3);\r\nnow = getTimer();\r\ni = i + 1;\r\nif (i == numChar){\r\n"
    "  gotoAndStop(\"end\");\r\n}\r\n";
// Runs on frame 5, so going back two frames starts the next letter on frame 3, while going back
// one replays frame 4 and asks again. The index is i-1 because kStartLetter has already counted
// on. With waitCharEnd the letter just started must also have reached its last frame.
const char* const kWaitLetter =
    "if (waitCharEnd == 1){\r\n"
    "  if ((this[mcN + aLetters[i-1]]._currentframe == this[mcN + aLetters[i-1]]._totalframes) && "
    "(getTimer() >now + delay)){\r\n"
    "    gotoAndPlay(this._currentframe - 2);\r\n"
    "  } else {\r\n"
    "    gotoAndPlay(this._currentframe - 1);\r\n"
    "  }\r\n"
    "} else {\r\n"
    "  if (getTimer() > now + delay){\r\n"
    "    gotoAndPlay(this._currentframe - 2);\r\n"
    "  } else {\r\n"
    "    gotoAndPlay(this._currentframe - 1);\r\n"
    "  }\r\n"
    "}\r\n";
// Runs on frame 7. When looping, it steps back a frame and plays on, which brings it here again
// until the last letter stands on its final frame. loopNow then latches, so that `now` is set once
// and loopDelay can run out, and frame 2 resets everything for the next round.
const char* const kEnd =
    "if ( loop == 1) {\r\n"
    "  if (loopNow != 1){\r\n"
    "    if ( this[mcN + aLetters[numChar-1]]._currentframe ==  this[mcN + aLetters[numChar-1]]._totalframes){\r\n"
    "      loopNow = 1;\r\n"
    "      now = getTimer();\r\n"
    "    } \r\n"
    "  }\r\n"
    "  if (getTimer() >= now + loopDelay && loopNow == 1){\r\n"
    "    gotoAndPlay(2);\r\n"
    "  } else {\r\n"
    "    prevFrame();\r\n"
    "    play();\r\n"
    "  }\r\n"
    "} else {\r\n"
    "  stop();\r\n"
    "}\r\n";
// The character clip's scripts on its key frames 2 to 5.
const char* const kLetterScripts[] = {"stop();", "init();", "doEffect();", "gotoAndPlay(4);"};

int Truncate(double v) { return static_cast<int>(v); }

CVKeyFrame* NewKeyFrame()
{
    CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
    frame->SetTweensRaw(0);
    return frame;
}

// A clip of `frames` key frames, set up for the document, named, at the
// level of the shapes already in `owner`, its holder a child of the
// owner's.
CShapeSprite* NewClip(CDocumentHost& document, const std::string& name, int frames, CShapeSprite* owner)
{
    // InitMovie has to come first, as GetMovie is dereferenced right after it. With no owner the
    // clip belongs to the caller.
    auto* clip = new CShapeSprite(name);
    clip->InitMovie(document);
    CZevMovie& movie = *clip->GetMovie();
    // Counts up to `frames` instead of adding that many, so key frames that the movie already has
    // are included.
    while (movie.GetKeyFrameCount() < frames)
        movie.AddKeyFrame(NewKeyFrame());
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        movie.GetKeyFrame(k)->SetTweensRaw(0);
    if (owner) {
        // The level is read before the clip is added, so the first clip in an owner gets 0, the
        // second 1. Adding first would shift each level by one.
        clip->SetLevel(owner->GetMovie()->GetShapeParentCount());
        clip->GetMovieHolder()->SetParentHolder(owner->GetMovieHolder());
        owner->GetMovie()->AddShapeParent(clip);
    }
    return clip;
}

void Place(CShapeSprite& clip, CVKeyFrame& frame, float x, float y)
{
    // A key frame lists its own records, so a clip that is to be seen in several frames needs a
    // new record in each, all pointing at the same clip.
    auto* record = new CSpriteByFrame;
    record->SetShape(&clip);
    record->m_X = x;
    record->m_Y = y;
    frame.AddShape(record);
}

void AddScript(CVKeyFrame& frame, const std::string& script) { frame.AddAction(new CActionScripting(script)); }

// The seven-frame outer clip's scripts, frame 1 holding `script`.
void AddSequenceScripts(CZevMovie& outer, const std::string& script)
{
    // Key frames count from 0 here and from 1 in the scripts: index 2 is the script's frame 3.
    // Indices 3 and 5 get no script, and the playhead just passes through them while kWaitLetter
    // and kEnd poll. The clip must have seven key frames.
    AddScript(*outer.GetKeyFrame(0), script);
    AddScript(*outer.GetKeyFrame(1), kStartNext);
    AddScript(*outer.GetKeyFrame(2), kStartLetter);
    AddScript(*outer.GetKeyFrame(4), kWaitLetter);
    AddScript(*outer.GetKeyFrame(6), kEnd);
}

// A clip's body defines the pictures its own timeline lists: the object's
// fills are listed in the clip that holds it, which owns none of them.
void ListObjectPictures(CZevMovie& holder, CShapeParent& shape)
{
    // A button-like object can have other fills in its over and down states, so those are gathered
    // too. Missing states and missing fills are null and skipped, and a picture already listed is
    // not listed twice.
    std::vector<CShapeBitmap*> fills{shape.GetFillBitmap()};
    for (const CGlyphHolder* state : {shape.GetOverStateHolder(), shape.GetDownStateHolder()})
        if (const ShapeByFrame* drawing = state ? state->GetCurrentShape() : nullptr; drawing && drawing->m_Shape)
            fills.push_back(drawing->m_Shape->GetFillBitmap());
    for (CShapeBitmap* fill : fills)
        if (fill && holder.FindShapeBitmap(fill) < 0)
            holder.AddShapeBitmap(fill);
}

// A six-frame character clip holding `content` in a clip "letter" in each
// of its frames, placed in all seven frames of the outer clip.
void AddLetterClip(CDocumentHost& document, CShapeSprite& outer, const std::string& name, CShapeParent* shape,
                   ShapeByFrame* record, bool owned, float x, float y)
{
    // The name must be the one the frame scripts build from mcN and aLetters, since they reach the
    // clip by name.
    CShapeSprite* letter = NewClip(document, name, 6, &outer);
    CZevMovie& timeline = *letter->GetMovie();
    // The last frame marks a finished letter: kWaitLetter and kEnd compare the current frame with
    // the total of six.
    timeline.GetKeyFrame(5)->SetName("end");
    CShapeSprite* inner = NewClip(document, "letter", 1, letter);
    inner->GetMovie()->AddShapeParent(shape);
    inner->GetMovie()->GetKeyFrame(0)->AddShape(record);
    // Content that belongs to the document is only borrowed. It is detached from both the movie
    // and its key frame, because each had it added above and neither may keep it as its own.
    if (!owned) {
        inner->GetMovie()->DetachContents();
        inner->GetMovie()->GetKeyFrame(0)->DetachContents();
        ListObjectPictures(*inner->GetMovie(), *shape);
    }
    for (int k = 0; k < 6; ++k)
        Place(*inner, *timeline.GetKeyFrame(k), 0, 0);
    // The scripts land on frames 2 to 5. The letter rests at stop() on frame 2 until the outer
    // clip sends it to 3 for init(); then frames 4 and 5 alternate, running doEffect() on each
    // pass, until the clip is sent elsewhere.
    for (int k = 0; k < 4; ++k)
        AddScript(*timeline.GetKeyFrame(k + 1), kLetterScripts[k]);
    // The letter is placed in all seven outer frames, since the outer playhead keeps moving
    // between them and the letter has to be there in each.
    for (int k = 0; k < 7; ++k)
        Place(*letter, *outer.GetMovie()->GetKeyFrame(k), x, y);
}

// A clip "sub" + number in "main" holding the content, placed at (x, y).
void AddSubClip(CDocumentHost& document, CShapeSprite& main, const std::string& name, CShapeParent* shape,
                ShapeByFrame* record, bool owned, float x, float y)
{
    // One frame is enough here, as the script sits in the outer clip and not on the letters' own
    // frames.
    CShapeSprite* sub = NewClip(document, name, 1, &main);
    sub->GetMovie()->AddShapeParent(shape);
    sub->GetMovie()->GetKeyFrame(0)->AddShape(record);
    if (!owned) {
        sub->GetMovie()->DetachContents();
        sub->GetMovie()->GetKeyFrame(0)->DetachContents();
        ListObjectPictures(*sub->GetMovie(), *shape);
    }
    Place(*sub, *main.GetMovie()->GetKeyFrame(0), x, y);
}

}  // namespace

namespace effects {

void TextLineStart(const CShapeText& text, int textWidth, int lineWidth, const std::string& line, bool spread,
                   float& x, int& extra)
{
    // Left-aligned text keeps this 0. `extra` is written just for a justified line with blanks, so
    // a caller that reuses it must clear it beforehand.
    x = 0;
    if (text.IsAlignedRight()) {
        x = static_cast<float>(textWidth - lineWidth);
    } else if (text.IsAlignedCenter()) {
        // Dividing by 2.0 keeps the half pixel: a line of 171 in a text of 200 starts at 14.5.
        x = static_cast<float>((textWidth - lineWidth) / 2.0);
    } else if (text.IsJustified() && spread) {
        int blanks = 0;
        CountSpaces(line, blanks);
        // A line without blanks can't be spread, and the test also prevents a division by zero.
        // The division is whole: 30 spare pixels over 4 blanks give 7 each, and the remaining 2
        // stay at the end of the line.
        if (blanks > 0)
            extra = (textWidth - lineWidth) / blanks;
    }
}

void FirstLineStart(const CShapeText& text, const std::string& content, int textWidth, float& x, int& extra)
{
    // Text of one line leaves x and extra as the caller set them.
    const std::size_t lineEnd = content.find('\n');
    if (lineEnd == std::string::npos)
        return;
    const std::string line = content.substr(0, lineEnd);
    // This line ends in a newline, so it is not the last one and may be spread. An empty first
    // line has no width and is passed over.
    if (const int width = text.GetTextWidth(line); width >= 1)
        TextLineStart(text, textWidth, width, line, true, x, extra);
}

bool NextLineStart(const CShapeText& text, const std::string& content, std::size_t lineEnd, int textWidth, float& x,
                   int& extra)
{
    // lineEnd is the byte index of the newline itself. In "ab\ncd" it is 2, so the line starts at
    // 3; a newline that ends the text returns false, and x and extra stay untouched.
    const std::size_t start = lineEnd + 1;
    if (start >= content.size())
        return false;
    const std::size_t next = content.find('\n', start);
    const bool last = next == std::string::npos;
    const std::string line = content.substr(start, last ? std::string::npos : next - start);
    x = 0;
    // Cleared for each line, because TextLineStart leaves it alone unless the line is spread.
    // Otherwise the last line of justified text would take over the gaps of the line before.
    extra = 0;
    // The last line is not spread, as is usual for justified text.
    TextLineStart(text, textWidth, text.GetTextWidth(line), line, !last, x, extra);
    return true;
}

CTextByFrame* CentredLetter(const CShapeText& text, const std::string& bytes, uint32_t color, int& cx, int& cy)
{
    const std::string name = bytes == "/" ? "slash" : text_letters::LetterName(bytes);
    auto* letter = new CShapeText(name, bytes, text.GetFont(), text.GetFontSize(), text.GetLetterSpacing());
    letter->SetLevel(0);
    // What the flag means is the text kind's own; a plain text keeps none.
    letter->SetMultiline(text.IsMultiLine() ? 1 : 0);
    auto* record = new CTextByFrame(letter, color, 0, 0, 1);
    float left = 0, top = 0, right = 0, bottom = 0;
    record->GetBounds(left, top, right, bottom, CPoint(0, 0), 1.0f);
    // The centre is rounded to whole pixels: bounds from 2 to 13 give 7.5, then 8. The record is
    // moved back by that amount, which puts the letter's middle on the clip's origin, the point
    // about which a clip turns and scales. The caller adds cx and cy to the clip's place, so the
    // letter still lands where the text has it.
    cx = Truncate((left + right) * 0.5 + 0.5);
    cy = Truncate((top + bottom) * 0.5 + 0.5);
    record->m_X = static_cast<float>(-cx);
    record->m_Y = static_cast<float>(-cy);
    return record;
}

}  // namespace effects

CShapeSprite* CByCharAS::AttachScript(CDocumentHost& document, CShapeSprite& outer, std::string& script) const
{
    CZevMovie& timeline = *outer.GetMovie();
    // Null is the normal result in mode 1, where letters go straight into the outer clip. The
    // builders dereference `main` in the other branch alone.
    if (m_EngineMode == 1) {
        AddSequenceScripts(timeline, script);
        return nullptr;
    }
    // The library text has to be appended before the action is made from the script.
    AppendEngineLibrary(script);
    AddScript(*timeline.GetKeyFrame(0), script);
    CShapeSprite* main = NewClip(document, "main", 1, &outer);
    auto* record = new CSpriteByFrame;
    record->SetShape(main);
    timeline.GetKeyFrame(0)->AddShape(record);
    return main;
}

CShapeSprite* CByCharAS::BuildTextSprite(const CShapeText& text, float& offsetX, float& offsetY, uint32_t bodyColor,
                                         int bodyTransparency)
{
    // The effect can be built more than once, so the results of an earlier text must not linger.
    m_LineBreaks.clear();
    m_VSpacing.clear();
    CDocumentHost& document = GetDocumentHost();
    // Building clips goes through the document, but is no edit by the user. The flag is put back
    // on both ways out.
    const int modified = document.m_Modified;
    const std::string content = text.GetText();
    PixelRect rect;
    text.GetTextBounds(rect);
    std::string outerName;
    document.GetCurrentMovie() ? document.GetCurrentMovie()->MakeUniqueClipName(outerName) : void();
    CShapeSprite* outer = NewClip(document, "mc" + outerName, m_EngineMode == 1 ? 7 : 1, nullptr);
    CZevMovie& timeline = *outer->GetMovie();
    if (m_EngineMode == 1) {
        offsetX = offsetY = 0;
        timeline.GetKeyFrame(6)->SetName("end");
    } else {
        offsetX = 0;
        // Together with halfHeight this keeps the letters in place. With top 10 and bottom 50,
        // mode 1 subtracts 20 and offsets by 0, the other mode subtracts 30 and offsets by 10; the
        // sum is the same.
        offsetY = static_cast<float>(rect.top);
    }
    fs::path programPath, workingPath;
    TemplatePaths(programPath, workingPath);
    const int size = text.GetFontSize();
    const double sizeFactor = size / 51.0;
    CShapeFont* font = text.GetFont();
    // Font measures are scaled by size / 51, so a height of 60 at size 25 gives 29 after the cut.
    // Without a font the lines have no height.
    const int lineHeight = Truncate((font ? font->GetLineHeight() : 0) * 1.0f * size / 51.0);
    const int padding = text.IsMultiLine() ? 8 : 4;
    const float halfWidth = static_cast<float>((rect.right - rect.left) * 0.5);
    const float halfHeight =
        static_cast<float>(m_EngineMode == 1 ? (rect.bottom - rect.top) * 0.5 : (rect.bottom + rect.top) * 0.5);
    const std::vector<text_letters::TextChar> chars = text_letters::SplitChars(content);
    // Collects, for each newline, how many visible letters come before it from the start of the
    // text: "ab c\nd\ne" gives "3,4". Blanks don't count here. Text without a newline leaves both
    // strings empty.
    if (m_EngineMode == 2) {
        int count = 0;
        for (const auto& c : chars) {
            if (text_letters::IsSkipped(c.code) || c.bytes == " ")
                continue;
            if (c.code != '\n') {
                ++count;
                continue;
            }
            if (!m_LineBreaks.empty())
                m_LineBreaks += ",";
            m_LineBreaks += std::to_string(count);
            m_VSpacing = std::to_string(lineHeight);
        }
    }
    std::string script;
    // Without a script there is nothing to export, so the half-built clip is deleted and null
    // tells the caller.
    if (!AssembleScript(programPath, workingPath, text, script, padding)) {
        delete outer;
        document.m_Modified = modified;
        return nullptr;
    }
    CShapeSprite* main = AttachScript(document, *outer, script);

    // The first line's start.
    const int textWidth = text.GetTextWidth(content);
    float x = 0;
    int y = 0, extra = 0;
    effects::FirstLineStart(text, content, textWidth, x, extra);
    int letters = 0, named = 0;
    size_t at = 0;
    // `at` is the byte offset of chars[i], which NextLineStart needs, and a character can take
    // several bytes. It advances in the loop header so that `continue` can't skip it.
    for (size_t i = 0; i < chars.size(); at += chars[i].bytes.size(), ++i) {
        const auto& c = chars[i];
        if (text_letters::IsSkipped(c.code))
            continue;
        if (c.code == '\n') {
            // The letters stand where the text lays them out: the lines and
            // blanks before the first letter move it as they move the rest,
            // not the whole clip, which would move the later lines too.
            x = 0;
            y += lineHeight;
            // False means that the newline was the last thing in the text, so no letters are left.
            if (!effects::NextLineStart(text, content, at, textWidth, x, extra))
                break;
            continue;
        }
        const bool blank = c.bytes == " ";
        if (blank) {
            // The justification gap comes on top of the blank's normal advance further down. A
            // blank gets no clip.
            x += static_cast<float>(extra);
        } else {
            int cx = 0, cy = 0;
            CTextByFrame* record = effects::CentredLetter(text, c.bytes, bodyColor, cx, cy);
            record->m_BodyTransparency = bodyTransparency;
            CShapeParent* letter = record->GetShape();
            // Clip positions are relative to the middle of the text, so half its size is taken
            // off. cx undoes the shift that CentredLetter gave the record.
            const float placeX = (x + static_cast<float>(cx)) - halfWidth;
            const float placeY = (static_cast<float>(y) + static_cast<float>(cy)) - halfHeight;
            if (m_EngineMode == 1) {
                AddLetterClip(document, *outer, m_LetterPrefix + std::to_string(letters), letter, record, true, placeX,
                              placeY);
                // Mode 1 numbers just the letters, from 0: "a b" gives the numbers 0 and 1.
                ++letters;
            } else {
                AddSubClip(document, *main, "sub" + std::to_string(named + 1), letter, record, true, placeX, placeY);
            }
        }
        // Blanks are counted as well, so "a b" in mode 2 yields "sub1" and "sub3", with a gap
        // where the blank stands.
        if (m_EngineMode == 2)
            ++named;
        // A character without a glyph advances by the letter spacing alone. With spacing 1, glyph
        // width 30 and size 17 the step is 31 / 3, about 10.33; fractions are kept, so rounding
        // doesn't add up along the line.
        const CCharGlyph* glyph = font ? font->FindGlyph(c.code) : nullptr;
        const auto advance =
            static_cast<float>((text.GetLetterSpacing() + (glyph ? glyph->m_fWidth : 0.0f)) * sizeFactor);
        x += advance;
    }
    document.m_Modified = modified;
    return outer;
}

CShapeSprite* CByCharAS::BuildObjectSprite(CShapeParent& shape, float& offsetX, float& offsetY,
                                           ShapeByFrame& frameState)
{
    CDocumentHost& document = GetDocumentHost();
    const int modified = document.m_Modified;
    std::string outerName;
    document.GetCurrentMovie() ? document.GetCurrentMovie()->MakeUniqueClipName(outerName) : void();
    CShapeSprite* outer = NewClip(document, "mc" + outerName, m_EngineMode == 1 ? 7 : 1, nullptr);
    CZevMovie& timeline = *outer->GetMovie();
    offsetX = offsetY = 0;
    if (m_EngineMode == 1)
        timeline.GetKeyFrame(6)->SetName("end");
    fs::path programPath, workingPath;
    TemplatePaths(programPath, workingPath);
    std::string script;
    // The record is moved after this point, so a failure leaves the caller's object where it was.
    if (!AssembleScript(programPath, workingPath, shape, script, 0)) {
        delete outer;
        document.m_Modified = modified;
        return nullptr;
    }
    CShapeSprite* main = AttachScript(document, *outer, script);
    // A clip is brought to its own origin, whatever its drawing looks like, while anything else is
    // centred on its bounds: 20 to 60 moves it by -40. The caller's record itself is moved, and it
    // is not moved back here.
    if (frameState.IsSprite()) {
        frameState.MoveBy(-frameState.GetXTranslate(), -frameState.GetYTranslate());
    } else {
        float left = 0, top = 0, right = 0, bottom = 0;
        frameState.GetBounds(left, top, right, bottom, CPoint(0, 0), 1.0f);
        frameState.MoveBy(static_cast<float>(-Truncate((left + right) * 0.5 + 0.5)),
                          static_cast<float>(-Truncate((top + bottom) * 0.5 + 0.5)));
    }
    // The object counts as a text of one letter and takes the first letter's name in either mode.
    // It is passed as not owned, because shape and record still belong to the caller.
    if (m_EngineMode == 1)
        AddLetterClip(document, *outer, m_LetterPrefix + "0", &shape, &frameState, false, 0, 0);
    else
        AddSubClip(document, *main, "sub1", &shape, &frameState, false, 0, 0);
    document.m_Modified = modified;
    return outer;
}
