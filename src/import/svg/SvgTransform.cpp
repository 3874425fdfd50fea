// Transform lists: each function multiplied onto the caller's matrix on the
// right, in the order written.
#include <cmath>
#include <cstdlib>

#include "import/svg/ImportSvg.h"

namespace {

float Radians(float degrees)
{
    const auto factor = static_cast<float>(3.1415926535 / 180.0);
    return degrees * factor;
}

}  // namespace

// ParseTransform resets the lexer to read a text of its own, so the caller's lookahead is set
// aside and put back on success and on error alike; without that the token peeked from the outer
// source would be lost.
int CImportSvg::ApplyTransform(const std::string& value, SvgMatrix& m)
{
    const HeldToken held = SaveLookahead();
    const int ok = ParseTransform(value, m);
    RestoreLookahead(held);
    return ok;
}

// Returns 1 at the end of the text and 0 after reporting an error. The matrix is updated after
// each function, so on a 0 the functions before the bad one are already in m.
int CImportSvg::ParseTransform(const std::string& text, SvgMatrix& m)
{
    CSvgString source(text);
    ResetLexer();
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            return 1;
        if (token != SVG_MATRIX && token != SVG_TRANSLATE && token != SVG_SCALE && token != SVG_ROTATE &&
            token != SVG_SKEWX && token != SVG_SKEWY) {
            // Anything between functions that is no function name, such as a comma, is skipped
            // without an error.
            GetToken(source, value, line);
            continue;
        }
        GetToken(source, value, line);
        if (GetToken(source, value, line) != '(') {
            AddErrorAt(source, line, "expecting a left parenthesis");
            return 0;
        }
        const int most = token == SVG_MATRIX ? 6 : token == SVG_ROTATE ? 3 : (token == SVG_SKEWX || token == SVG_SKEWY) ? 1 : 2;
        const bool commas = token != SVG_SKEWX && token != SVG_SKEWY;
        float args[6] = {0, 0, 0, 0, 0, 0};
        int count = 0;
        while (PeekToken(source) != ')') {
            const int kind = GetToken(source, value, line);
            if (kind != SVG_REAL && kind != SVG_INTEGER) {
                AddErrorAt(source, line, "expecting value");
                return 0;
            }
            if (count >= most) {
                static const char* kNames[] = {"matrix", "translate", "scale", "rotate", "skewX", "skewY"};
                // The index relies on the six tokens being numbered consecutively from SVG_MATRIX
                // in the order of the table.
                AddErrorAt(source, line, std::string("too many arguments to ") + kNames[token - SVG_MATRIX]);
                return 0;
            }
            args[count++] = kind == SVG_REAL ? ParseNumber(value.text) : static_cast<float>(std::atoi(value.text.c_str()));
            if (commas && PeekToken(source) == ',')
                GetToken(source, value, line);
        }
        GetToken(source, value, line);
        // T = [[t11, t12, t13], [t21, t22, t23]].
        float t11 = 1, t12 = 0, t13 = 0, t21 = 0, t22 = 1, t23 = 0;
        switch (token) {
        case SVG_MATRIX:
            t11 = args[0], t21 = args[1], t12 = args[2], t22 = args[3], t13 = args[4], t23 = args[5];
            break;
        case SVG_TRANSLATE:
            t13 = args[0], t23 = args[1];
            break;
        case SVG_SCALE:
            t11 = count > 0 ? args[0] : 1.0f;
            // One argument scales both axes: scale(2) gives t11 = t22 = 2, and scale() leaves both
            // at 1.
            t22 = count > 1 ? args[1] : t11;
            break;
        case SVG_ROTATE: {
            const float angle = Radians(args[0]);
            const float cs = std::cos(angle), sn = std::sin(angle);
            t11 = cs, t12 = -sn, t21 = sn, t22 = cs;
            if (count > 1) {
                const float cx = args[1], cy = args[2];
                // The offsets keep the centre fixed. For rotate(90 10 0), cs = 0 and sn = 1 give
                // t13 = 10 and t23 = -10, so the point (10, 0) maps to itself.
                t13 = cx - cx * cs + cy * sn;
                t23 = cy - cx * sn - cy * cs;
            }
            break;
        }
        case SVG_SKEWX:
            t12 = std::tan(Radians(args[0]));
            break;
        case SVG_SKEWY:
            t21 = std::tan(Radians(args[0]));
            break;
        default: break;
        }
        // The six results are held in locals because each reads old fields of m; assigning in
        // place would feed new values into later sums.
        const float a = m.a * t11 + m.c * t21, c = m.a * t12 + m.c * t22, tx = m.a * t13 + m.c * t23 + m.tx;
        const float b = m.b * t11 + m.d * t21, d = m.b * t12 + m.d * t22, ty = m.b * t13 + m.d * t23 + m.ty;
        m.a = a, m.c = c, m.tx = tx, m.b = b, m.d = d, m.ty = ty;
    }
}
