// The SWF writer interface. Every movie, action block and byte-code block is
// written through a CExportSwf: CExportSwf0 writes files, CExportSwf1stPass
// runs the same calls without output and collects constant pools. A plain
// CExportSwf accepts every call and produces nothing.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "format/swf/SwfRecords.h"
#include "format/swf/SwfScriptLinks.h"

class SwfDocument;
class SwfPlacedObject;
class CMainFrameState;
class CZevApp;
class CAbcWriter;
class CClassTraits;
class CInstanceTraits;
class CMethodInfoAS3;
class CScriptContainer;

class CMovieFile {
public:
    virtual ~CMovieFile() = default;
};

// One part of a text field's scroll bar (the knob or the track): its size
// (knob side, track width) and its look; pixels, 0x00BBGGRR colours,
// transparencies 0..255.
struct SwfScrollBarPart {
    int size = 12;
    int border = 0;
    unsigned borderColor = 0;
    int borderTransparency = 0;
    bool filled = true;
    unsigned fillColor = 0;
    int fillTransparency = 0;
};
struct SwfScrollBarStyle {
    SwfScrollBarPart knob, track;
};

class CExportSwf : public CMovieFile {
public:
    CExportSwf() = default;
    ~CExportSwf() override = default;
    CExportSwf(const CExportSwf&) = delete;
    CExportSwf& operator=(const CExportSwf&) = delete;

    // Output buffer geometry shared by every writer.
    static constexpr int kBufferSize = 3'072'000;
    static constexpr int kBufferLimit = 3'060'000;  // writes stay below this
    static constexpr int kFlushThreshold = 1'536'000;
    static constexpr int kLargeFileWarning = 5'000'000;
    static constexpr const char* kTempFileName = "~temp.swf";

    // --- File side -------------------------------------------------------
    virtual int SeekFile(int offset) { (void)offset; return 1; }
    virtual int SeekFileToEnd() { return 1; }
    // Closes the tag opened by BeginTag; returns the bytes inserted (0 short
    // header, 4 long header).
    virtual int EndTag(int forceLong = 0) { (void)forceLong; return 0; }
    virtual void FlushBits() {}
    virtual void BeginTag(int code) { (void)code; }
    virtual void BeginSpriteTag(int code) { (void)code; }
    virtual void EndSpriteTag() {}
    virtual void WriteFileUI8(int value) { (void)value; }
    virtual void WriteFileUI16(int value) { (void)value; }
    virtual void WriteFileUI32(uint32_t value) { (void)value; }
    virtual void Abort(int deleteFile) { (void)deleteFile; }
    virtual void FlushBuffer(int force) { (void)force; }
    virtual void HexDump() {}
    virtual void MoveBytes(int destination, int source, int count) { (void)destination, (void)source, (void)count; }
    // Raw bytes at the write position; refused (2087 once, export
    // abandoned) when they do not fit the buffer. 1 when written.
    virtual int WriteBytes(const void* data, int count) { (void)data, (void)count; return 1; }
    // Completes the file at `destination`; 1 on success.
    virtual int Finish(const std::string& destination) { (void)destination; return 1; }
    // Starts an export for a player version; 1 on success.
    virtual int Begin(int version) { (void)version; return 1; }
    virtual int GetLength() { return 0; }
    virtual int GetFilePosition() { return 0; }
    // Bytes WriteString writes for `text`, without the terminator.
    virtual int GetStringLength(std::string_view text) { (void)text; return 0; }
    virtual void DropLastInstruction() {}
    virtual void PushPosition(int offset) { (void)offset; }
    // A byte already written at `offset` of the buffer; -1 when none can be read.
    virtual int ByteAt(int offset) const { (void)offset; return -1; }
    virtual void SetPosition(int offset) { (void)offset; }
    virtual void PopPosition() {}

    // --- AVM1 values (complete Push actions) ------------------------------
    virtual void PushString(std::string_view text) { (void)text; }
    virtual void PushInteger(int value) { (void)value; }
    virtual void PushBoolean(int flag) { (void)flag; }
    virtual void PushConstant(std::string_view text) { (void)text; }
    // The float whose bit pattern is upperHalf × 65536.
    virtual void PushFloat(int upperHalf) { (void)upperHalf; }

    // --- ABC pool indexes (U30): the measuring pass pools the value, the
    // writing pass writes its index (nothing when it was not pooled) ---------
    virtual void WriteIntIndex(int32_t value, int first) { (void)value, (void)first; }
    virtual void WriteUintIndex(uint32_t value, int first) { (void)value, (void)first; }
    virtual void WriteDoubleIndex(double value, int force) { (void)value, (void)force; }
    virtual void WriteNaNIndex() {}
    virtual void WriteInfinityIndex() {}
    virtual void WriteStringIndex(const std::string& text, int force) { (void)text, (void)force; }
    virtual void WriteNamespaceIndex(const std::string& name, int kind) { (void)name, (void)kind; }
    virtual void WriteTypeNameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                    int kind, const std::vector<std::string>& parameterPackages,
                                    const std::vector<std::string>& parameterNames)
    {
        (void)namespaceName, (void)namespaceKind, (void)name, (void)kind, (void)parameterPackages,
            (void)parameterNames;
    }
    virtual void WriteMultinameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                     int kind, int namespaceSet)
    {
        (void)namespaceName, (void)namespaceKind, (void)name, (void)kind, (void)namespaceSet;
    }
    virtual void WriteClassIndex(CClassTraits* record) { (void)record; }
    virtual void WriteInstanceIndex(CInstanceTraits* record) { (void)record; }
    virtual void WriteMethodIndex(CMethodInfoAS3* record) { (void)record; }
    // A variable the ActionScript 3 compiler needs as a member of the class
    // being generated; only the measuring pass declares it.
    virtual void DeclareClassSlot(const std::string& name, const std::string& typeName,
                                  const std::string& typePackage, const std::vector<std::string>& parameterPackages,
                                  const std::vector<std::string>& parameterNames)
    {
        (void)name, (void)typeName, (void)typePackage, (void)parameterPackages, (void)parameterNames;
    }

    // --- Primitive writers ------------------------------------------------
    virtual void WriteBits(int32_t value, int bitCount) { (void)value, (void)bitCount; }
    // Up to 56 bits, already cut to their width: several fields packed into
    // one word, the first in the highest bits, the last `lastWidth` wide,
    // written as WriteBits would write them one after another.
    virtual void WritePackedBits(uint64_t bits, int bitCount, int lastWidth)
    {
        (void)lastWidth;
        if (bitCount > 32) {
            WriteBits(static_cast<int32_t>(bits >> 32), bitCount - 32);
            bitCount = 32;
        }
        WriteBits(static_cast<int32_t>(static_cast<uint32_t>(bits)), bitCount);
    }
    virtual void WriteUI8(int value) { (void)value; }
    virtual void WriteUI16(int value) { (void)value; }
    virtual void WriteSI16(int value) { (void)value; }
    virtual void WriteUI32(uint32_t value) { (void)value; }
    virtual void WriteSI32(int32_t value) { (void)value; }
    virtual void WriteU30(int32_t value) { (void)value; }
    virtual void WriteS24(int32_t value) { (void)value; }
    virtual void WriteString(std::string_view text, int terminate = 1) { (void)text, (void)terminate; }
    // The AVM1 ConstantPool action, when the block's pool is in use.
    virtual void WriteConstantPool() {}
    // Called before the write position moves and at the start of Finish.
    virtual void FlushPending() {}
    // Method bodies compiled in this writer's pass through m_MethodBodies:
    // class initialisers and frame scripts, function `number` of a context,
    // constructors, methods.
    virtual void GenerateClassInitBody(CMethodInfoAS3* method) { (void)method; }
    virtual void GenerateFunctionBody(CScriptContainer* context, int number) { (void)context, (void)number; }
    virtual void GenerateConstructorBody(CMethodInfoAS3* method) { (void)method; }
    virtual void GenerateMethodBody(CMethodInfoAS3* method) { (void)method; }

    // --- Records (write through the primitives) ---------------------------
    void WriteRect(int left, int top, int right, int bottom);
    void WriteMatrix(const SwfMatrix& matrix);
    void WriteAddColorTransform(const SwfColorTransform& transform);
    // One BUTTONRECORD inside an open DefineButton2 body: scale and turn
    // terms as factors, translation in pixels, the colour as add terms.
    void WriteButtonRecord(int stateFlags, int id, int depth, float scaleX, float scaleY, float rotateSkew0,
        float rotateSkew1, float translateX, float translateY, int redAdd, int greenAdd, int blueAdd, int alphaAdd);
    void WriteRGB(unsigned color);
    void WriteRGBA(unsigned color, int transparency);
    static int UnsignedBitCount(uint32_t value) { return static_cast<int>(std::bit_width(value)); }
    // The bits of a two's complement field that holds `value`: its magnitude
    // bits (of ~value when negative) and the sign.
    static int SignedBitCount(int32_t value)
    {
        return UnsignedBitCount(static_cast<uint32_t>(value < 0 ? ~value : value)) + 1;
    }

    // --- Shape records: styles and edges ------------------------------------
    // Style-change flags, in the record's bit order.
    enum : int {
        kStyleNewStyles = 0x10,
        kStyleLineStyle = 0x08,
        kStyleFillStyle1 = 0x04,
        kStyleFillStyle0 = 0x02,
        kStyleMoveTo = 0x01,
    };
    // The largest move target or edge delta a record holds.
    static constexpr int kMaxShapeCoordinate = 65535;
    // A pixel coordinate in twips: times 20, plus one half, truncated.
    static int Twips(float pixels) { return static_cast<int>(pixels * 20.0f + 0.5f); }
    // Gradient records a fill keeps for the player version being written.
    int GradientRecordLimit() const { return m_Version >= 8 ? 15 : 8; }

    // A style array's count: one byte up to 254, else 255 and a UI16.
    void WriteStyleCount(int count);
    void WriteSolidFillStyle(unsigned color, int transparency);
    // Linear (0x10) or radial (0x12); records past GradientRecordLimit are
    // left out. The same record list serves the morph's start and end.
    void WriteGradientFillStyle(bool radial, const SwfMatrix& matrix, const std::vector<SwfGradientRecord>& records);
    // Repeating (0x40) or clipped (0x41) bitmap fill.
    void WriteBitmapFillStyle(bool clipped, int bitmapId, const SwfMatrix& matrix);
    void WriteLineStyle(int width, unsigned color, int transparency);
    // Sets m_FillBits and m_LineBits from the two counts and writes them.
    void WriteStyleIndexWidths(int fillCount, int lineCount);
    // A style-change record; the move target (absolute twips) is clamped and
    // becomes the pen position. Indexes are written in the current widths.
    void WriteStyleChange(int flags, int moveX = 0, int moveY = 0, int fillStyle0 = 0, int fillStyle1 = 0,
                          int lineStyle = 0);
    // A straight edge to (x, y), in pieces when it is longer than a record
    // holds; each piece ends where the whole edge would.
    void WriteLineTo(int x, int y);
    // A curved edge through the control point to (x, y); the deltas are
    // clamped and the pen follows what was written.
    void WriteCurveTo(int controlX, int controlY, int x, int y);
    // One straight edge record of (dx, dy), which must fit.
    void WriteStraightEdge(int dx, int dy);
    void WriteEndRecord();
    // The end record and EndTag of the open shape tag.
    void EndShapeTag();
    // The record between the parts of a grouped shape.
    void WriteNewStylesRecord();
    // RECT with 24-bit fields.
    void WriteRect24(int left, int top, int right, int bottom);
    // The first style-change record and every edge of an outline (no end
    // record); nothing for an outline without vertices.
    void WriteOutline(const SwfOutline& outline);
    // Index of the vertex the walk starts from (the pen must be there).
    static int OutlineStartIndex(const SwfOutline& outline);
    // The edges of a walk from the start vertex. Restart vertices begin a
    // new contour with a move, or are written as edges when asked; an open
    // outline switches the line off before its closing edge when asked.
    // With several contours: the last edge goes back to the start vertex,
    // or each contour closes on its own first point (a morph writes that
    // edge even where the pen is there, so its two ends keep equal counts).
    enum class Contours { ClosedAtStart, EachClosed, EachClosedAlways };
    void WriteOutlineWalk(const SwfOutline& outline, bool restartsAsEdges, bool lineOffWhenOpen,
                          Contours contours = Contours::ClosedAtStart);
    static bool HasSeveralContours(const SwfOutline& outline);

    // --- Shape definition tags without a document object ---------------------
    void BeginDefineShape3(int id, int left, int top, int right, int bottom);
    // DefineShape of a rectangle (pixels) filled with a clipped bitmap.
    void WriteBitmapRectShape(int id, int bitmapId, float left, float top, float right, float bottom, int x0, int y0);
    // DefineShape3 of a white rectangle (pixels) in stage twips.
    void WriteWhiteRectShape(int id, float left, float right, float top, float bottom);

    // --- Display list ---------------------------------------------------------
    // Add terms of a placement's colour, in the callers' order.
    static SwfColorTransform AddColor(int alpha, int red, int green, int blue);
    // The operations that carry a character write nothing for id 0. A clip
    // depth of 1 or more masks that many depths above the object. Names lose
    // their spaces in place.
    void WritePlaceObject2Replace(int id, int depth, int clipDepth);
    void WritePlaceObject2Ratio(int id, int depth, int ratio, int clipDepth);
    void WritePlaceObject2Move(int depth, const SwfMatrix& m);
    void WritePlaceObject2New(int id, int depth, const SwfMatrix& m, int clipDepth);
    void WritePlaceObject2(int id, int depth, std::string& name, SwfPlacedObject* object, const SwfMatrix& m,
                           int clipDepth);
    void WritePlaceObject2Color(int depth, const SwfColorTransform& c);
    void WritePlaceObject2MoveColor(int depth, const SwfMatrix& m, const SwfColorTransform& c, bool hasColor);
    void WritePlaceObject2Translate(int id, int depth, int x, int y, const SwfColorTransform& c, bool hasColor,
                                    int clipDepth);
    void WritePlaceObject2TranslateNamed(int id, int depth, std::string& name, SwfPlacedObject* object, int x, int y,
                                         const SwfColorTransform& c, bool hasColor, int clipDepth);
    void WritePlaceObject2NewColor(int id, int depth, const SwfMatrix& m, const SwfColorTransform& c, bool hasColor,
                                   int clipDepth);
    void WritePlaceObject2NewColorNamed(int id, int depth, std::string& name, SwfPlacedObject* object,
                                        const SwfMatrix& m, const SwfColorTransform& c, bool hasColor, int clipDepth);
    // PlaceObject3 twins, with the object's filters, blend mode and bitmap
    // cache after the clip depth.
    void WritePlaceObject3Replace(int id, int depth, SwfPlacedObject* object, int clipDepth);
    void WritePlaceObject3Ratio(int id, int depth, SwfPlacedObject* object, int ratio, int clipDepth);
    void WritePlaceObject3Effects(int depth, SwfPlacedObject* object);
    void WritePlaceObject3Move(int depth, SwfPlacedObject* object, const SwfMatrix& m);
    void WritePlaceObject3New(int id, int depth, SwfPlacedObject* object, const SwfMatrix& m, int clipDepth);
    void WritePlaceObject3(int id, int depth, std::string& name, SwfPlacedObject* object, const SwfMatrix& m,
                           int clipDepth);
    void WritePlaceObject3Color(int depth, SwfPlacedObject* object, const SwfColorTransform& c);
    void WritePlaceObject3MoveColor(int depth, SwfPlacedObject* object, const SwfMatrix& m,
                                    const SwfColorTransform& c, bool hasColor);
    void WritePlaceObject3Translate(int id, int depth, SwfPlacedObject* object, int x, int y,
                                    const SwfColorTransform& c, bool hasColor, int clipDepth);
    void WritePlaceObject3TranslateNamed(int id, int depth, std::string& name, SwfPlacedObject* object, int x, int y,
                                         const SwfColorTransform& c, bool hasColor, int clipDepth);
    void WritePlaceObject3NewColor(int id, int depth, SwfPlacedObject* object, const SwfMatrix& m,
                                   const SwfColorTransform& c, bool hasColor, int clipDepth);
    void WritePlaceObject3NewColorNamed(int id, int depth, std::string& name, SwfPlacedObject* object,
                                        const SwfMatrix& m, const SwfColorTransform& c, bool hasColor, int clipDepth);
    void WriteRemoveObject2(int depth);
    // The parts of a placement.
    void WriteClipActions(SwfPlacedObject* object);
    void WriteFilterList(SwfPlacedObject* object);
    void WriteBlendMode(SwfPlacedObject* object);
    void WriteBitmapCache();

    // --- Buttons and empty clips ------------------------------------------------
    // DefineButton2 header: id, no menu tracking, ActionOffset placeholder
    // (its position goes to m_ButtonActionOffset).
    void BeginDefineButton2(int id);
    // The hit-area record of a button: no scale, translation in pixels.
    void WriteButtonHitRecord(int id, int depth, int x, int y);
    // The end flag; with `patch`, ActionOffset then points past it. The tag
    // stays open for the condition actions (CloseTag ends it).
    void EndButtonRecords(int patch);
    // A button from written characters: up is always there, over, down and
    // hit when their id is not 0. Matrices are factors, translations pixels.
    void WriteStateButton(int id, int upId, int overId, int downId, int hitId, int depth, int overX, int overY,
                          int downX, int downY, float overScaleX, float overScaleY, float overSkew0, float overSkew1,
                          float downScaleX, float downScaleY, float downSkew0, float downSkew1, int hitX, int hitY);
    // A movie clip with one (two) empty frames.
    void WriteEmptySprite(int id);
    void WriteEmptySprite2(int id);
    // A clip showing the shapes of ids nextId, nextId + 1, ... one per
    // frame; its id is the one after them, where nextId ends. A clip that
    // does not loop stops on its last frame (not in ActionScript 3, where
    // its class stops it).
    void WriteFrameSequenceSprite(int& nextId, int frames, bool loops, bool as3, const std::string& name);
    // The empty one-frame clip standing in for a component; the id also
    // goes to the per-frame record.
    void WriteComponentPlaceholderSprite(int id, int& recordId);

    // --- Bitmaps, binary data and component movies ----------------------------
    // Format 3 (tag 20, or 36 with transparency); always the long header.
    void WriteDefineBitsLossless(int id, const SwfBitmapData& bitmap);
    // Format 5, premultiplied, tag 36.
    void WriteDefineBitsLossless2(int id, const SwfBitmapData& bitmap);
    void WriteDefineBitsLossless2(int id, int width, int height, const std::vector<uint32_t>& pixels,
                                  const std::vector<uint8_t>& alpha);
    // JPEG of RGB pixels (0x00BBGGRR words, rows top down) at the write
    // position: a tables-only stream, then the image. 0 when the export was
    // abandoned.
    int WriteJpegPixels(int width, int height, const std::vector<uint32_t>& pixels, int quality);
    // DefineBitsJPEG2 / DefineBitsJPEG3 of pixels the caller read.
    void WriteDefineBitsJpeg2(int id, int width, int height, const std::vector<uint32_t>& pixels, int quality);
    void WriteDefineBitsJPEG3(int id, int width, int height, const std::vector<uint32_t>& pixels, int quality,
                              const std::vector<uint8_t>& alpha);
    // DefineBinaryData of a file; a file that cannot be read writes no tag
    // (message 2038). 1 when written.
    int WriteDefineBinaryData(int id, const std::string& path);
    // The action records of the built-in component movie of the player
    // version ("vcomponents6.swf" or "vcomponents7.swf" in `binFolder`), at
    // the write position. 1 when added; a failure shows its message and adds
    // nothing.
    int MergeComponentMovies(const std::string& binFolder);
    // The component movie's file name for the player version.
    const char* ComponentMovieName() const { return m_Version == 6 ? "vcomponents6.swf" : "vcomponents7.swf"; }

    // --- 3D effect shapes ---------------------------------------------------------
    // One DefineShape3 built face by face; points in pixels, origin and pen
    // in twips (the caller owns the pen).
    void BeginEffectShape(int id);
    void BeginEffectFace(unsigned fillColor, int fillTransparency, unsigned lineColor, int lineTransparency,
                         int lineWidth, float x, float y, int x0, int y0, int& penX, int& penY);
    void BeginEffectFaceNewStyles(unsigned fillColor, int fillTransparency, unsigned lineColor, int lineTransparency,
                                  int lineWidth, float x, float y, int x0, int y0, int& penX, int& penY);
    void MoveEffectPen(float x, float y, int x0, int y0, int& penX, int& penY);
    void LineToEffectPoint(float x, float y, int x0, int y0, int& penX, int& penY);
    void CurveToEffectPoint(float anchorX, float anchorY, float controlX, float controlY, int x0, int y0, int& penX,
                            int& penY);
    // The end record, the tag, and the bounds of every point, 50 twips out.
    void EndEffectShape();
    // A point of a 3D face in twips: 20 × value in single precision, plus
    // one half, truncated, less the origin.
    static int EffectTwips(float value, int origin)
    {
        return static_cast<int>(static_cast<double>(20.0f * value) + 0.5) - origin;
    }

    // --- Fonts ------------------------------------------------------------------
    // The name a font tag carries: three common faces get the suffix of
    // their character set; cut to 255 bytes on a character boundary.
    std::string FontTagName(const std::string& name, int charSet) const;
    // Language code of a character set; 0 below player version 6.
    int FontLanguageCode(int charSet) const;
    // Glyph indexes in code order (stable) as DefineFont writes them.
    static std::vector<int> FontCodeOrder(const SwfFont& font);
    // The first glyph of each distinct code (0..65535), codes ascending: the
    // glyphs of DefineFont2 and DefineFontInfo2.
    static std::vector<int> FontDistinctGlyphs(const SwfFont& font);
    // A glyph's records without the end record: filled with style 1, no line.
    void WriteGlyphOutline(const SwfOutline& outline);
    // DefineFont; a font whose glyphs do not fit 16-bit offsets is written
    // as DefineFont2 with 32-bit offsets instead, and 0 is returned: no font
    // information tag may follow. 1 otherwise.
    int WriteDefineFont(const SwfFont& font, int id);
    // DefineFontInfo below player version 6, else DefineFontInfo2.
    void WriteDefineFontInfo(const SwfFont& font, int id);
    void WriteDefineFontInfo2(const SwfFont& font, int id);
    void WriteDefineFont2(const SwfFont& font, int id);
    // DefineFont2 without glyphs: the player uses a font of its system.
    void WriteDeviceFont(const std::string& name, bool italic, int weight, int charSet, int id);
    // Byte size of a glyph's shape (widths, records, end record).
    static int GlyphShapeSize(const SwfOutline& outline);

    // --- Text fields and video streams ----------------------------------------
    static constexpr int kEditHasText = 0x8000;
    // One closed DefineEditText.
    void WriteEditTextTag(int id, const SwfEditText& field);
    // One closed DefineVideoStream without frames.
    void WriteVideoStreamTag(int id, int width, int height);

    // --- Sounds --------------------------------------------------------------
    // What an MPEG audio Layer III frame header says.
    struct Mp3Frame {
        int versionIndex = 0;  // 0 MPEG-1, 1 MPEG-2, 2 MPEG-2.5
        int sampleRate = 0;
        int bitRate = 0;  // bits per second
        bool stereo = false;
        bool padded = false;
        // Bytes of the frame, header included.
        int Length() const;
        // Samples of sound the frame holds per channel.
        int Samples() const { return versionIndex == 0 ? 1152 : 576; }
    };
    // The four header bytes as a frame, or false when they are none.
    static bool ParseMp3Header(const uint8_t* bytes, Mp3Frame& frame);
    // From the file's position, the next valid frame header; the file is
    // left at its first byte. False when none remains.
    static bool FindMp3FrameHeader(std::FILE* file, Mp3Frame& frame);
    // The next frame's bytes (empty when none is left).
    static std::vector<uint8_t> ReadMp3Frame(std::FILE* file, Mp3Frame* frame = nullptr);
    // Whether the file holds MP3 audio rather than headers found by chance.
    static bool HoldsMp3Audio(std::FILE* file);
    // Index of the SWF rate (5512, 11025, 22050, 44100) nearest to `rate`;
    // the lower one on a tie.
    static int SoundRateIndex(int rate);
    static int SoundRateOfIndex(int index);
    // DefineSound of a PCM WAV file, compressed to ADPCM at 2..5 bits per
    // code. A file that cannot be used shows its message once per export
    // and abandons it. 1 when written.
    int WriteDefineSoundWav(const std::string& path, int id, int adpcmBits);
    // DefineSound of the Layer III frames found in a file, copied as they
    // are; whatever lies between frames is left out.
    int WriteDefineSoundMp3(const std::string& path, int id);
    // The ADPCM data of `frames` frames of interleaved 16-bit samples.
    void WriteAdpcmSamples(int bits, int channels, int frames, const std::vector<int16_t>& samples);
    void WriteSoundInfo(int loops);
    void WriteStartSound(int id, int loops);
    // Up, over and down sounds of a button; an id of 0 has no sound info.
    void WriteDefineButtonSound(int buttonId, int upId, int upLoops, int overId, int overLoops, int downId,
                                int downLoops);
    // Opens the export's one sound stream (MP3); ignored while one is open.
    // A file that cannot be opened is reported; the export goes on.
    void OpenSoundStream(const std::string& path);
    void WriteSoundStreamHead(bool stereo, int rateIndex, int samplesPerFrame);
    // The blocks of the open stream due in the frame being written.
    void WriteSoundStreamBlocks();
    // One block of up to `frames` MP3 frames; closes the stream at the end
    // of the file. The frames written.
    int WriteSoundStreamBlock(int frames, int seekSamples);
    // Stream state: the SoundStreamHead goes before the first block.
    int m_StreamHeadPending = 0;
    int m_StreamRate = 11000;
    int m_StreamFrameSamples = 574;
    unsigned m_StreamSamplesDue = 0;
    unsigned m_StreamSamplesWritten = 0;

    // --- Text-field scroll bar ------------------------------------------------
    // Six characters from the counter (knob, its hit area, the knob button,
    // the knob clip, the track, the bar clip); the bar clip's id.
    int WriteTextScrollBar(int& nextId, const SwfScrollBarStyle& style, int fieldHeight, const std::string& instance);

    // --- Header, frame, label and metadata tags ----------------------------
    void WriteFrameSize(int width, int height);
    void WriteFrameRate(int framesPerSecond);
    void WriteFrameCount(int count);
    void SeekToFrameCount();
    void SeekFileToFrameCount();
    // Writes the final frame count, in the buffer or in the spilled file.
    void PatchFrameCount(int count);
    void WriteFileAttributesAndMetadata(unsigned flags, const std::string& title, const std::string& description,
                                        bool as3);
    void WriteSetBackgroundColor(unsigned color);
    void WriteTemplateTag();
    void WriteSceneAndFrameLabelData();
    void WriteSingleSceneData();
    void WriteShowFrame();
    void WriteFrameLabel(std::string_view label);
    void WriteEndTag();
    void MarkBodyStart();
    void PatchBodyLength(int zero);
    // The RDF text of the Metadata tag.
    static std::string MetadataText(std::string title, std::string description);

    // --- Action tags --------------------------------------------------------
    void BeginDoAction();
    void BeginDoInitAction();
    void EndActionTag();
    void CloseTag();

    // --- Single AVM1 actions for the ActionScript 1/2 compiler ------------
    void WriteActionPushZero();
    void WriteActionPushDouble(float value);
    // The same for a number the compiler holds in double precision.
    void WriteActionPushDouble(double value);
    void WriteActionPushNull();
    void WriteActionPushUndefined();
    void WriteActionGetUrl2Target();
    void WriteActionGetUrl2Variables();
    void WriteActionSetTarget(std::string_view target);
    void WriteActionSetVariable();
    // Empties the document's AVM1 constant pool.
    void ResetConstantPool();

    // --- Links and state -----------------------------------------------------
    CExportSwf* SetDocument(SwfDocument* doc)
    {
        m_Doc = doc;
        return this;
    }
    CExportSwf* SetMainFrame(CMainFrameState* frame)
    {
        m_MainFrame = frame;
        return this;
    }
    CExportSwf* SetApp(CZevApp* app)
    {
        m_App = app;
        return this;
    }
    SwfDocument* GetDocument() const { return m_Doc; }
    CMainFrameState* GetMainFrame() const { return m_MainFrame; }
    CZevApp* GetApp() const { return m_App; }

    // SymbolClass tags of the document's records not yet written: all of
    // them, the main timeline's, or the others. No tag when none is left.
    void WriteSymbolClassTag();
    void WriteMainTimelineSymbolClassTag();
    void WriteOtherSymbolClassTag();

    // The first failure of this export: the writes after it are refused and
    // the export is abandoned. Its text is told when it is recorded; the
    // callers of the export open a common::NoticeCollector to take it.
    bool Failed() const { return m_Failed; }
    const std::string& Failure() const { return m_Failure; }
    // Records and tells `text`, unless a failure is recorded already (the
    // first is the cause); an empty text is told by the caller.
    void Fail(const std::string& text = {});
    void ClearFailure()
    {
        m_Failed = false;
        m_Failure.clear();
    }
    // Shown instead of the output buffer message when the buffer overflows,
    // by callers that know better what made it overflow.
    std::string m_OverflowText;

private:
    bool m_Failed = false;
    std::string m_Failure;

public:
    int m_StreamOpen = 0;
    int m_IsMeasuringPass = 0;
    int m_Version = 0;
    int m_Length = 0;
    int m_SavedLength = 0;
    int m_BodyStart = 0;
    int m_FrameCountEnd = 0;
    int m_TagStart = 0;
    int m_TagFilePos = 0;
    int m_SpriteTagStart = 0;
    int m_BitCount = 0;
    int m_SavedBitCount = 0;
    std::FILE* m_StreamFile = nullptr;
    int m_CanCompress = 0;
    int m_IsAS3 = 0;
    int m_NoConstantPool = 0;
    // Set while a clip's init actions (DoInitAction) are written.
    int m_InitActionMode = 0;
    // The last ActionScript 3 instruction emitted: opcode, operands, length.
    int m_LastOpcode = 0;
    int m_LastOperand1 = 0;
    int m_LastOperand2 = 0;
    int m_LastOperand3 = 0;
    int m_LastInstructionLength = 0;
    int m_Flushed = 0;
    int m_BitmapBytes = 0;
    int m_FlushCount = 0;
    int m_StringVersion = -1;
    std::string m_ClassContext[7];
    int m_SoundBytes = 0;
    int m_ScriptBytes = 0;
    // Clip event flags of the handlers written for the placement being
    // written; the clip action writers add theirs.
    uint32_t m_AllEventFlags = 0;
    // Position of the open button's ActionOffset field.
    int m_ButtonActionOffset = 0;
    // Bounds of the open 3D effect shape, twips.
    int m_EffectMinX = 100000, m_EffectMaxX = -100000;
    int m_EffectMinY = 100000, m_EffectMaxY = -100000;
    // The effect shape has its style arrays (its first face wrote them).
    bool m_bEffectStyles = false;
    // Style index widths of the shape being written.
    int m_FillBits = 0;
    int m_LineBits = 0;
    // Where the edges of the shape being written have left the pen (twips).
    int m_PenX = 0;
    int m_PenY = 0;

    // --- ActionScript 3 byte code (script/abc/AbcSwfLink.h) -----------------------------
    // The assembler of the ABC block being generated, while one is.
    CAbcWriter* m_pAbcWriter = nullptr;
    // The try/finally and the catch clauses of the method body being
    // generated; the writer deletes them with itself.
    std::unique_ptr<SwfScriptRecord> m_PendingFinally;
    std::vector<std::unique_ptr<SwfScriptRecord>> m_CatchRecords;
    // The symbol holder of the class being generated (not owned).
    SwfClassSlots* m_ClassHolder = nullptr;
    // The compiler of method bodies (not owned).
    SwfMethodBodies* m_MethodBodies = nullptr;

protected:
    // Code page of the text handed to WriteString.
    int TextCodePage() const;
    // Zeroes the per-export counters; shared by both passes' Begin.
    void ResetExportCounters();

    SwfDocument* m_Doc = nullptr;
    CMainFrameState* m_MainFrame = nullptr;
    CZevApp* m_App = nullptr;
};
