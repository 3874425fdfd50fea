// The SWF reader of the import: the whole movie in one bounded buffer, the
// tag loop, the dictionary of converted characters and the display list of
// each timeline being written into the document.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "import/MediaFile.h"
#include "import/swf/ActionTranslator.h"
#include "import/swf/SwfBytes.h"
#include "import/swf/SwfImport.h"

class CGlyphParent;
class CShapeFont;
class CShapeBitmap;
class CShapeParent;
class CSwfSound;
class CShapeSprite;
class CCharGlyph;
class CVKeyFrame;
class CZevMovie;
class NSidedShape;
class NSidedByFrame;
class CShapeNonText;

namespace swfimport {

// The key frame a timeline's writer found last and where it sits in the
// movie's list: the writer asks for its key frames in order, so the next
// search starts there instead of at the first key frame.
struct KeyFrameCursor {
    int ordinal = -1;
    int index = -1;
    const CVKeyFrame* frame = nullptr;
};

// One vertex of an outline: a straight or quadratic segment's end, pixels.
struct OutlineVertex {
    bool curve = false;
    bool restart = false;  // starts another sub-path of the same outline (a hole or a part)
    float x = 0, y = 0, cx = 0, cy = 0;
};

// A gradient fill as the movie gives it: the gradient square (-16384 to
// 16384 twips on both axes) mapped into the shape by a matrix.
struct GradientFill {
    bool linear = true;
    double a = 1, b = 0, c = 0, d = 1;  // x' = a u + c v + tx, y' = b u + d v + ty
    float tx = 0, ty = 0;               // pixels
    struct Band {
        float position;  // 0 to 1
        uint32_t color;  // 0x00BBGGRR
        int transparency;
    };
    std::vector<Band> bands;
};

// One sub-path of a shape with the styles it was drawn with.
struct Outline {
    std::vector<OutlineVertex> vertices;
    float startX = 0, startY = 0;
    bool closed = false;
    bool filled = false;
    uint32_t fillColor = 0xFFFFFF;  // 0x00BBGGRR
    int fillTransparency = 0;
    uint32_t borderColor = 0;
    int borderTransparency = 0;
    float borderWidth = 0;  // pixels
    // A morph's colours and line width at its end (ratio 65535).
    uint32_t endFillColor = 0xFFFFFF;
    int endFillTransparency = 0;
    uint32_t endBorderColor = 0;
    int endBorderTransparency = 0;
    float endBorderWidth = 0;
    // A bitmap fill: the character and its matrix, bitmap pixels to
    // shape pixels (x' = a u + c v + tx, y' = b u + d v + ty); -1: none.
    int bitmapId = -1;
    float bitmapA = 1, bitmapB = 0, bitmapC = 0, bitmapD = 1, bitmapX = 0, bitmapY = 0;
    // A gradient fill (its colour above is the bands' mean).
    std::shared_ptr<const GradientFill> gradient;
};

// A static text: the string its glyphs spell and how it is drawn.
struct StaticText {
    int fontId = -1;
    uint32_t color = 0;  // 0x00BBGGRR
    int transparency = 0;
    int height = 0;               // pixels
    int xOffset = 0, yOffset = 0;  // pixels, of the first line
    int lineGap = 0;               // twips from the first baseline to the second; 0: one line
    float matrixX = 0, matrixY = 0;
    std::string text;
};

// An edit text: a text field's settings.
struct EditText {
    float left = 0, top = 0, right = 0, bottom = 0;
    std::string fontName, text, variable;
    int size = 16, weight = 400, italic = 0, charSet = 0, alignment = 0;
    // Without a colour of its own a field is drawn black by the players.
    uint32_t color = 0x000000;
    int transparency = 0;
    int readOnly = 0, selectable = 1, border = 1, wordWrap = 1, multiLine = 1, password = 0, html = 0;
};

// A converted character of the dictionary.
struct Character {
    enum Kind { Shape, Morph, Sprite, Button, Sound, Font, Text, TextField, Bitmap } kind = Shape;
    // An extracted bitmap: owned by the reader until a shape fills with it.
    CShapeBitmap* bitmap = nullptr;
    bool bitmapUsed = false;
    std::map<CZevMovie*, CShapeBitmap*> bitmapInMovie;
    std::vector<Outline> outlines;
    // A morph's outlines at its end: vertex for vertex those of `outlines`.
    std::vector<Outline> endOutlines;
    // A font: owned by the reader with its outline definitions until a text
    // binds it to a movie; each further movie gets a copy.
    CShapeFont* font = nullptr;
    std::vector<CGlyphParent*> glyphDefinitions;
    std::map<CZevMovie*, CShapeFont*> fontInMovie;
    // The advances of the texts are wider than the glyphs: texts of this
    // font draw with the installed face of its name.
    bool systemFont = false;
    // Letters that stand for glyphs the code page cannot spell.
    std::set<int> standInLetters;
    StaticText staticText;
    EditText editText;
    // A sprite's clip or a button's timeline (its up state): owned by the
    // reader until placed the first time.
    CShapeSprite* sprite = nullptr;
    // A button's script.
    std::string script;
    // An extracted sound: owned by the reader until a frame starts it.
    CSwfSound* sound = nullptr;
    bool soundUsed = false;
    std::map<CZevMovie*, CSwfSound*> soundInMovie;
    bool spritePlaced = false;
};

// A 2-by-3 placement matrix in pixels: x' = a x + c y + tx, y' = b x + d y + ty.
struct Placement {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// One entry of a timeline's display list.
struct PlacedCharacter {
    int id = 0;
    Placement matrix;
    int ratio = 0;  // a morph's step, 0 to 65535
    SwfColorTransform color;
    std::string name;
    std::string clipScript;
    // What a placement of the third kind adds: the blend mode (0 none), the
    // bitmap cache and the filters as document records.
    int blendMode = 0;
    bool cacheAsBitmap = false;
    std::vector<std::string> filters;
    // The definitions this instance draws with, made at its placement.
    std::vector<NSidedShape*> shapes;
    // A shape's outlines as symbols, one for each, made at its placement.
    std::vector<CShapeNonText*> symbols;
    CShapeSprite* clip = nullptr;
    // A text's or text field's definition, made at its placement.
    CShapeParent* definition = nullptr;
};

class CInputScript {
public:
    CInputScript(CZevDoc& doc, const SwfImportOptions& options, SwfImportReport& report);
    ~CInputScript();
    CInputScript(const CInputScript&) = delete;
    CInputScript& operator=(const CInputScript&) = delete;

    // Reads the movie and walks its tags into the document.
    bool Import(const uint8_t* data, size_t size);

    // Sprites nest at most this deep.
    static constexpr unsigned kMaxSpriteNesting = 32;
    // Live characters and display-list entries a movie may hold.
    static constexpr size_t kMaxObjects = 2000;
    // Definitions one movie's timeline may hold.
    static constexpr int kMaxMovieDefinitions = 1995;
    // Vertices the import writes into key frames, over all of them: a small
    // file that moves a large shape every frame must not exhaust memory.
    static constexpr size_t kMaxVertices = 4000000;
    static constexpr size_t kMaxRecords = 1000000;
    static constexpr size_t kMaxDefinitions = 100000;

private:
    // The state of one timeline being written.
    struct Timeline {
        CZevMovie* movie = nullptr;
        bool root = false;  // the timeline imported into: placements get the origin
        std::map<int, PlacedCharacter> displayList;
        // Instances removed since the last frame was shown.
        std::vector<PlacedCharacter> removed;
        bool frameDirty = true;
        int framesSinceKey = 0;
        int keyFrameIndex = 0;
        int frameBase = 0;
        std::string label;
        std::string frameScript;
        std::vector<CSwfSound*> sounds;
        bool startsStream = false;
        int committed = 0;
        KeyFrameCursor found;
        // The streamed sound being written, frame by frame.
        std::unique_ptr<import_media::NewFile> streamFile;
        CSwfSound* streamSound = nullptr;
        size_t streamBytes = 0;
    };

    bool LoadMovie(const uint8_t* data, size_t size);
    // The movie's scripts are ActionScript 3 (its file attributes say so,
    // or it holds ABC code).
    bool UsesActionScript3() const;
    void ParseTags(Timeline& timeline, unsigned level);
    void Warn(const std::string& text);

    // Tag handlers.
    void ImportShape(int version);
    // DefineMorphShape (1) or DefineMorphShape2 (2, with edge bounds and
    // the line styles of DefineShape4).
    void ImportMorphShape(int version);
    // `lineStyles2`: the line styles of DefineShape4, with caps, joins and
    // an optional fill.
    void ReadStyleArrays(bool alpha, bool morph, std::vector<Outline>& fills, std::vector<Outline>& lines,
                         bool lineStyles2 = false);
    // RGB, and alpha when asked, as a colour and a transparency.
    void ReadColor(bool withAlpha, uint32_t& color, int& transparency);
    // One fill style, appended to `fills`.
    void ReadFillStyle(bool alpha, bool morph, std::vector<Outline>& fills);
    void ImportPlaceObject(Timeline& timeline, int version);
    void ImportRemoveObject(Timeline& timeline, bool withId);
    // A FILTERLIST as the document records of the filters the model has;
    // the others are named in the report.
    std::vector<std::string> ReadFilterList();
    // Gives the definitions of a new instance its blend mode, bitmap cache
    // and filters.
    void ApplyPlacementLook(const PlacedCharacter& placed);
    void ImportDefineSprite(unsigned level);
    void ImportDoAction(Timeline& timeline);
    // The init actions of a clip: an #initclip block first on its timeline.
    void ImportDoInitAction();
    // Linkage names of clips: each named clip goes into the document's
    // library, where it stays when no frame places it.
    void ImportExportAssets();
    void ImportButton(int version);
    void ImportSound();
    void ImportStartSound(Timeline& timeline);
    void ImportSoundStreamHead(Timeline& timeline);
    void ImportSoundStreamBlock(Timeline& timeline);
    // Copies whole MP3 frames up to the tag's end into `out`, checking each
    // header; false (the import stops) at a header that is not MPEG Layer III.
    bool WriteMp3Frames(std::string& out, CSwfSound& sound, size_t& bytes);
    std::string ReadButtonConditions();
    void ImportFont(int version);
    void ImportFontInfo(int version);
    // One glyph's shape records into its outline, scaled to pixels.
    void ReadGlyph(CCharGlyph& glyph, float scale);
    void ImportText(bool alpha);
    void ImportEditText();
    void ImportBitmap(int code);
    void ImportJpegWithAlpha(int id, const std::vector<uint8_t>& jpeg, const uint8_t* alpha, size_t size);
    // Writes the picture as a new image file and defines the bitmap; a file
    // that cannot be written fails the import.
    void DefineBitmap(int id, const std::string& extension, const std::string& bytes);
    // Writes a new media file "<title><kind><n><extension>"; false after
    // failing the import when it cannot be written.
    bool WriteMedia(const std::string& kind, int& number, const std::string& extension, const std::string& bytes,
                    std::string& path);
    // Stops the walk and fails the import with the message.
    void Fail(const std::string& error);
    // The bitmap of `id` in the movie's own list.
    CShapeBitmap* UseBitmap(int id, CZevMovie& movie);
    CSwfSound* UseSound(Character& character, CZevMovie& movie);
    // The font of `id` bound to the movie: the reader's own the first time,
    // a copy for every further movie.
    CShapeFont* BindFont(int id, CZevMovie& movie);
    bool AddTextRecord(Timeline& timeline, CVKeyFrame& frame, PlacedCharacter& placed);
    // A text field keeps its placement's instance name, which scripts use.
    CShapeParent* MakeTextDefinition(Timeline& timeline, Character& character, const std::string& instanceName);
    // A clip or button of the character, over a new timeline of its own.
    CZevMovie* NewClip(Character& character, CShapeSprite* clip);
    // One event handler: the head ("on (press)"), then the actions up to `end`
    // as its body.
    std::string TranslateHandler(const std::string& head, size_t end);
    std::string ReadClipActions();
    void CommitFrame(Timeline& timeline);
    void PlaceInstance(Timeline& timeline, PlacedCharacter& placed);
    // `shown` is a morph whose end is where `next` starts.
    bool EndsWhereStarts(const PlacedCharacter& shown, const PlacedCharacter& next) const;
    // A shape placed where a morph removed in this frame ended takes over
    // that morph's definitions; true when one matched.
    bool MatchRemovedOutline(Timeline& timeline, PlacedCharacter& placed);
    // A morph that starts where a morph on the stage ends takes that
    // morph's place and definitions; true when one matched.
    bool MatchDisplayedMorph(Timeline& timeline, PlacedCharacter& placed);
    // Takes over the outlines of a character removed this frame that ends
    // where `placed` starts.
    bool TakeRemovedOutline(Timeline& timeline, PlacedCharacter& placed);
    // Drops an outline of the character (one without vertices draws nothing).
    void DiscardOutline(Character& character, size_t index);
    void AddRecords(Timeline& timeline, CVKeyFrame& frame, PlacedCharacter& placed);
    void PlaceSymbols(CZevMovie& movie, const Character& character, PlacedCharacter& placed);
    // Visible, with the outline's bitmap fill when the movie has it.
    void GiveBitmap(NSidedShape& definition, const Outline& o, CZevMovie& movie);
    void AddSymbolRecords(Timeline& timeline, CVKeyFrame& frame, const PlacedCharacter& placed);
    // The fill's gradient on the record, relative to the record's bounds as
    // documents keep it.
    void GiveGradient(NSidedByFrame& record, const GradientFill& fill, const Placement& m, float ox, float oy,
                      const SwfColorTransform& ct);
    // Counts what a key frame takes; false (and the walk stops) past the budget.
    bool Budget(size_t vertices);
    bool DefineCharacter(int id, std::unique_ptr<Character> character);
    void ReleaseFont(Character& character);

    CZevDoc& m_Doc;
    const SwfImportOptions& m_Options;
    SwfImportReport& m_Report;
    std::vector<uint8_t> m_Data;
    SwfBytes m_Bytes;
    CActionTranslator m_Translator{m_Bytes};
    std::map<int, std::unique_ptr<Character>> m_Dictionary;
    // Clips of characters left out. Their timelines may hold the first
    // instance of another clip, whose timeline later instances share, so
    // they go only with the import.
    std::vector<std::unique_ptr<CShapeSprite>> m_DroppedClips;
    // Added to what the movie's main timeline places (twips).
    int m_OriginX = 0, m_OriginY = 0;
    // The document stage's corner in the target timeline (pixels; 0 in a clip).
    int m_StageX = 0, m_StageY = 0;
    bool m_Continue = true;
    int m_Version = 0;
    size_t m_Objects = 0;
    size_t m_Vertices = 0;
    size_t m_Records = 0;
    size_t m_Definitions = 0;
    Timeline* m_Current = nullptr;
    std::vector<uint8_t> m_JpegTables;
    int m_Images = 0;
    int m_SoundFiles = 0;
    // Init actions read so far: the order number of the next.
    int m_InitClips = 0;
    bool m_Failed = false;
    // The undo step every key frame written belongs to.
    int m_ChangeId = 0;
};

// Twips to pixels.
constexpr float kTwipsToPixels = 0.05f;

// A movie's bytes, inflated when compressed, header included.
struct LoadedSwf {
    std::vector<uint8_t> bytes;
    int version = 0;
    bool shortened = false;  // fewer bytes than the header declares
    std::string error;
};
// Checks the file header and inflates the movie, never past `maxBytes`;
// false with `error` set when the data is no SWF movie.
bool LoadSwfMovie(const uint8_t* data, size_t size, size_t maxBytes, LoadedSwf& movie);
// Reads at most `maxBytes` of a regular file; a device or FIFO is refused.
bool ReadSwfFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& data, std::string& error);

// Inflates at most `limit` bytes of a zlib stream; false with a message when
// the stream is damaged or ends early.
bool InflateBounded(const uint8_t* data, size_t size, size_t limit, std::vector<uint8_t>& out, std::string& error);

// The movie's next numbered name of a kind, past the names its definitions
// already hold: the movie counts only what a key frame shows, and the
// objects of the frame being read are not shown yet.
std::string FreeNumberedName(const CZevMovie& movie, const std::string& prefix,
    void (CZevMovie::*propose)(std::string&) const);

}  // namespace swfimport
