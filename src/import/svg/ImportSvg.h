// The SVG importer: a text search for the elements it knows, in file order,
// each element's text lexed and turned into vector shapes, text shapes and
// gradient fills of the current key frame. It is not an XML parser.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "import/ImportTarget.h"
#include "model/shape/vector/ShapeWVByFrame.h"

class CGradient;
class CSvgGradient;

// Token codes: below 128 the character itself (signed, so bytes from 128
// give negative codes).
enum SvgToken : int {
    SVG_END = 128,
    SVG_INTEGER = 129,
    SVG_REAL = 130,
    SVG_STRING = 131,
    SVG_NAME = 132,
    SVG_EMPTY_TAG_END = 241,
    SVG_FILL = 242,
    SVG_WIDTH = 243,
    SVG_HEIGHT = 244,
    SVG_STROKE_WIDTH = 245,
    SVG_STROKE = 246,
    SVG_X = 247,
    SVG_X1 = 248,
    SVG_X2 = 249,
    SVG_Y = 250,
    SVG_Y1 = 251,
    SVG_Y2 = 252,
    SVG_CX = 253,
    SVG_CY = 254,
    SVG_R = 255,
    SVG_RX = 256,
    SVG_RY = 257,
    SVG_POINTS = 258,
    SVG_D = 259,
    SVG_MOVETO_REL = 260,
    SVG_MOVETO = 261,
    SVG_LINETO_REL = 262,
    SVG_LINETO = 263,
    SVG_CURVETO_REL = 264,
    SVG_CURVETO = 265,
    SVG_SMOOTH_CURVETO_REL = 266,
    SVG_SMOOTH_CURVETO = 267,
    SVG_QUADTO_REL = 268,
    SVG_QUADTO = 269,
    SVG_SMOOTH_QUADTO_REL = 270,
    SVG_SMOOTH_QUADTO = 271,
    SVG_ARC_REL = 272,
    SVG_ARC = 273,
    SVG_HLINETO_REL = 274,
    SVG_HLINETO = 275,
    SVG_VLINETO_REL = 276,
    SVG_VLINETO = 277,
    SVG_CLOSEPATH = 278,
    SVG_CLASS = 279,
    SVG_TRANSFORM = 280,
    SVG_STYLE = 281,
    SVG_RGB = 282,
    SVG_FONT_SIZE = 283,
    SVG_FONT_STYLE = 284,
    SVG_FONT_WEIGHT = 285,
    SVG_FONT_FAMILY = 286,
    SVG_SPACE = 288,
    SVG_DX = 289,
    SVG_DY = 290,
    SVG_MATRIX = 291,
    SVG_TRANSLATE = 292,
    SVG_SCALE = 293,
    SVG_ROTATE = 294,
    SVG_SKEWX = 295,
    SVG_SKEWY = 296,
    SVG_FILL_OPACITY = 297,
    SVG_STROKE_OPACITY = 298,
    SVG_ID = 299,
    SVG_XLINK_HREF = 300,
    SVG_STOP_COLOR = 301,
    SVG_STOP_OPACITY = 302,
    SVG_OFFSET = 303,
    SVG_URL = 304,
    SVG_FX = 305,
    SVG_FY = 306,
    SVG_GRADIENTUNITS = 307,
    SVG_GRADIENTTRANSFORM = 308,
};

// The leading number of a text (0 when there is none, and for magnitudes
// below 0.0001 and values that are no finite number), as a float.
float ParseFloatValue(const std::string& text);

// A token's value: its kind (3 integer, 4 string, 5 real) and text.
struct SvgTokenValue {
    int kind = 0;
    std::string text;
};

// A character source over a private copy of one element's text.
class CSvgString {
public:
    explicit CSvgString(std::string text) : m_Text(std::move(text)), m_Length(static_cast<int>(m_Text.size())) {}
    virtual ~CSvgString() = default;
    // False (and c = 0) at the end.
    bool GetChar(char& c);
    void SkipChar()
    {
        char c;
        GetChar(c);
    }
    void UngetChar(char c)
    {
        m_Pushed = true;
        m_PushedChar = c;
    }
    // The next characters from the position on, at most 30.
    void GetContext(std::string& text, int& length) const;
    int Position() const { return m_Position; }

private:
    bool m_Pushed = false;
    int m_Position = 0;
    char m_PushedChar = 0;
    std::string m_Text;
    int m_Length;
};

// The inherited graphic state of one nesting level of g elements.
struct SvgStyleState {
    int m_nFillKind = 0;
    uint32_t m_nFillColor = 0;
    uint32_t m_nStrokeColor = 0;
    int m_nStrokeKind = 0;
    int m_nStrokeWidth = 0;
    float m_fFillOpacity = 1.0f;
    float m_fStrokeOpacity = 1.0f;
    // The alpha of the fill and stroke colours (rgba(), 8-digit hex).
    float m_fFillAlpha = 1.0f;
    float m_fStrokeAlpha = 1.0f;
    int m_nFontSize = 16;
    // The colour property (what currentColor names), black unless set.
    uint32_t m_nColor = 0;
    int m_nFontWeight = 400;
    int m_nFontStyle = 0;
    std::string m_strFontFamily = "arial";
    std::string m_strGroupId;
    float m_fTx = 0, m_fTy = 0, m_fA = 1, m_fD = 1, m_fC = 0, m_fB = 0;
};

// Six matrix floats in the stored order Tx, Ty, A, D, C, B.
struct SvgMatrix {
    float tx = 0, ty = 0, a = 1, d = 1, c = 0, b = 0;
    static SvgMatrix Of(const SvgStyleState& s) { return {s.m_fTx, s.m_fTy, s.m_fA, s.m_fD, s.m_fC, s.m_fB}; }
    bool IsIdentity() const { return tx == 0 && ty == 0 && a == 1 && d == 1 && c == 0 && b == 0; }
};

// The outputs of one style attribute value.
struct SvgStyleOutputs {
    int* fillKind = nullptr;
    uint32_t* fillColor = nullptr;
    uint32_t* strokeColor = nullptr;
    int* strokeKind = nullptr;
    int* strokeWidth = nullptr;
    float* fillOpacity = nullptr;
    float* strokeOpacity = nullptr;
    int* fontSize = nullptr;
    std::string* fontFamily = nullptr;
    std::string* gradientId = nullptr;
    float* fillAlpha = nullptr;
    float* strokeAlpha = nullptr;
};

class CImportSvg : public vector_import::CImportTarget {
public:
    CImportSvg(std::string path, CZevDoc& doc);
    ~CImportSvg() override;

    // Runs one import into the current key frame: 0 when the file cannot be
    // read, 1 when every element reader succeeded (or the file holds an
    // illustrator block), else 0.
    virtual int Import();
    virtual int NextToken(CSvgString& source, SvgTokenValue& value, int& line);

    // The import run over text already in memory (Import reads the file).
    int ImportText(const std::string& text);
    // The element kind at or after `from` (0 when none) and its extent.
    int FindNextElement(const std::string& text, int from, int& start, int& end);

    const std::string& Errors() const { return m_Errors; }
    // True when a reader failed or the import was refused.
    bool Failed() const { return m_Failed; }

    // ---- Lexer ----
    int NextWordToken(CSvgString& source, SvgTokenValue& value, int& line);
    int PeekToken(CSvgString& source);
    int GetToken(CSvgString& source, SvgTokenValue& value, int& line);
    int PeekWordToken(CSvgString& source);
    int GetWordToken(CSvgString& source, SvgTokenValue& value, int& line);
    char PeekChar(CSvgString& source);
    void ReadString(CSvgString& source, std::string& text, char quote);
    char ReadEscape(CSvgString& source, int line);
    void ReportUnterminated(int line);
    void AddError(int line, const std::string& message);
    void AddErrorAt(CSvgString& source, int line, const std::string& message);
    static void DecodeCharRefs(std::string& text);
    void ResetLexer()
    {
        m_nLine = 1;
        m_bTokenHeld = 0;
    }

    // ---- Colours ----
    // The colour; its alpha (1 when it gives none) into `alpha`.
    static uint32_t ParseColor(std::string& value, float* alpha = nullptr);
    static int ParseRgbFunction(const std::string& value, int& red, int& green, int& blue);
    // The keyword's colour; false for no keyword.
    static bool FindColorKeyword(const std::string& lowerName, uint32_t& color);

    // ---- Attributes and style ----
    int ReadAttributeValue(CSvgString& source, SvgTokenValue& value, int& line, std::string& out);
    // The axis a percentage length is taken of.
    enum class LengthAxis { None, Width, Height, Diagonal };
    // A length in pixels: percentages of the viewport of the file being read,
    // em and ex of the font size.
    static float ParseLength(std::string value, LengthAxis axis = LengthAxis::None);
    // An opacity: a number or a percentage.
    static float ParseOpacity(std::string value);
    // The viewport percentages refer to and the font size em refers to,
    // for the file being read (one import at a time per thread).
    // The current colour is the one currentColor names.
    struct LengthContext {
        float width = 100, height = 100, fontSize = 16;
        // The font size of the element's parent: what em means in its own.
        float parentFontSize = 16;
        uint32_t currentColor = 0;
    };
    static LengthContext& CurrentLengthContext();
    // The value an element's text gives a property as an attribute or in
    // its style attribute; false when it gives none.
    static bool FindElementProperty(const std::string& element, const std::string& name, std::string& value);
    static float ParseNumber(const std::string& value);
    int ParseStyle(const std::string& style, const SvgStyleOutputs& out);
    // A style value's fill, stroke and opacities into the state (font outputs
    // dropped), the lexer's lookahead kept; a url names `gradientId`.
    int ApplyStyle(const std::string& style, SvgStyleState& s, std::string& gradientId);
    // ParseTransform with the lexer's lookahead kept.
    int ApplyTransform(const std::string& value, SvgMatrix& m);
    int ReadStyleNumber(CSvgString& source, float& out);
    int ReadStyleString(CSvgString& source, std::string& out);
    int ReadStyleColor(CSvgString& source, uint32_t& color, int& kind, std::string* gradientId,
                       float* alpha = nullptr);
    int ReadStopColorAttribute(CSvgString& source, uint32_t& color, int& kind);
    int ReadFontSize(CSvgString& source, int& out);
    int ReadFontWeight(CSvgString& source, int& out);
    int ReadFontStyle(CSvgString& source, int& out);
    int ReadFontFamily(CSvgString& source, std::string& out);

    // ---- Transforms ----
    int ParseTransform(const std::string& value, SvgMatrix& m);

    // ---- Gradients ----
    int ReadLinearGradient(const std::string& text, int start, int end) { return ReadGradient(text, start, end, 1); }
    int ReadRadialGradient(const std::string& text, int start, int end) { return ReadGradient(text, start, end, 0); }
    int ReadGradientStops(CSvgString& source, CSvgGradient& gradient);
    int ReadStop(CSvgString& source, CSvgGradient& gradient);
    int ParseStopStyle(const std::string& style, uint32_t& color, int& transparency);
    CSvgGradient* FindGradient(const std::string& id) const;
    CSvgGradient* FindGradientByUrl(const std::string& value) const;

    // ---- Groups and use ----
    int ReadGroup(const std::string& text, std::string& groupId, int start, int end, SvgStyleState& state);
    int ReadUse(const std::string& text, int start, int end, const SvgStyleState& state);

    // ---- Text ----
    int ReadText(const std::string& text, int start, int end, const SvgStyleState& state);

    // ---- Basic shapes ----
    int ReadRect(const std::string& text, int start, int end, const SvgStyleState& s) { return ReadBasic(0, text, start, end, s); }
    int ReadCircle(const std::string& text, int start, int end, const SvgStyleState& s) { return ReadBasic(1, text, start, end, s); }
    int ReadEllipse(const std::string& text, int start, int end, const SvgStyleState& s) { return ReadBasic(2, text, start, end, s); }
    int ReadLine(const std::string& text, int start, int end, const SvgStyleState& s) { return ReadBasic(3, text, start, end, s); }
    int ReadPolyline(const std::string& text, int start, int end, const SvgStyleState& s) { return ReadBasic(4, text, start, end, s); }
    int ReadPolygon(const std::string& text, int start, int end, const SvgStyleState& s) { return ReadBasic(5, text, start, end, s); }
    int ReadPointList(const std::string& value, NSidedByFrame& record);

    // ---- Shape building ----
    void StoreElementMatrix(const ShapeByFrame& record, const SvgMatrix& m);
    int CheckVertexLimit(const NSidedByFrame& record);
    int TrimOutline(NSidedByFrame* record);
    int IsIdUnusableAsName(const std::string& id) const;
    void ApplyElementTransform(NSidedByFrame& record, const SvgMatrix& m);
    void ApplyGradientFill(NSidedByFrame* record, const CSvgGradient* gradient);
    // Reserves the slots a reader means to fill (TrimOutline's measure).
    void ReserveVertices(const NSidedByFrame& record, int count) { Info(&record).m_nReservedSlots = count; }

    // ---- Paths ----
    int ReadPath(const std::string& text, int start, int end, const SvgStyleState& state);
    NSidedByFrame* CreatePathShape(const std::string& groupId, uint32_t fillColor, uint32_t strokeColor,
                                   int strokeKind, int strokeWidth);
    int ReadPathData(const std::string& d, const std::string& groupId, uint32_t fillColor, uint32_t strokeColor,
                     int strokeKind, int strokeWidth);
    void AddCubicAsQuadratics(NSidedByFrame& shape, float x0, float y0, float x1, float y1, float x2, float y2,
                              float x3, float y3);
    static void PointBetween(float ax, float ay, float bx, float by, double t, float& x, float& y);
    static void MidPoint(float ax, float ay, float bx, float by, float& x, float& y);

    // Vertex limit per shape.
    static constexpr int kVertexLimit = 3997;

protected:
    int ReadGradient(const std::string& text, int start, int end, int linear);
    int ReadBasic(int kind, const std::string& text, int start, int end, const SvgStyleState& state);
    void FinishPathShapes(const SvgStyleState& s, const CSvgGradient* gradient, const std::string& id,
                          const SvgMatrix& gradientMatrix);
    void SimplifyPathShape(NSidedByFrame& shape);
    void AddArc(NSidedByFrame*& target, float x1, float y1, float rx, float ry, float rotation, int large, int sweep,
                float x2, float y2);
    int ReadTextContent(CSvgString& source, float& x, float y, uint32_t color, int size, int weight, int italic,
                        std::string& family);
    int ReadTspan(CSvgString& source, float& x, float y, uint32_t color, int size, int weight, int italic,
                  std::string& family);
    int ReadTspanContent(CSvgString& source, float& x, float y, uint32_t color, int size, int weight, int italic,
                         const std::string& family);
    int SkipToTagEnd(CSvgString& source);
    void AddTextRun(const std::string& text, float x, float y, uint32_t color, int size, int weight, int italic,
                    const std::string& family, float& width);
    // The lookahead saved around a nested parse.
    struct HeldToken {
        int held, code;
    };
    HeldToken SaveLookahead() const { return {m_bTokenHeld, m_nHeldToken}; }
    void RestoreLookahead(HeldToken h)
    {
        m_bTokenHeld = h.held;
        m_nHeldToken = h.code;
    }

public:
    int m_bInDefs = 0;
    int m_bTokenHeld = 0;
    int m_nHeldToken = 0;
    int m_nLine = 1;
    int m_nHeldTokenLine = 0;
    SvgTokenValue m_HeldTokenValue;
    std::vector<NSidedByFrame*> m_PathShapes;
    std::string m_FileName;
    std::string m_LastId;
    std::vector<std::unique_ptr<CSvgGradient>> m_Gradients;
    std::string m_Errors;

protected:
    bool m_Failed = false;
    // Whether the keyword table applies (the EPS tokenizer has none).
    bool m_Keywords = true;
    // Whether a blank may follow an exponent letter.
    bool m_BlankAfterExponent = true;
    // Cached next occurrence per element marker (FindNextElement).
    std::vector<long long> m_MarkerCache;
    long long m_DefsEndCache = -2;  // the next "</defs>"; -2 not searched yet
};
