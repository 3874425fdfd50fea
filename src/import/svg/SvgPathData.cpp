// Path data: every command with its current point, cubic curves and arcs as
// quadratic segments, further contours after a closepath, new shapes after
// an open sub-path.
#include <cmath>
#include <cstdlib>

#include "common/geometry/CubicBezier.h"
#include "import/svg/ImportSvg.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kTwoPi = 6.283185307;

bool IsNumber(int token) { return token == SVG_INTEGER || token == SVG_REAL; }

// Relies on the path command codes forming one unbroken range from SVG_MOVETO_REL to
// SVG_CLOSEPATH.
bool IsCommand(int token) { return token >= SVG_MOVETO_REL && token <= SVG_CLOSEPATH; }

int OperandCount(int command)
{
    switch (command) {
    case SVG_MOVETO: case SVG_MOVETO_REL: case SVG_LINETO: case SVG_LINETO_REL:
    case SVG_SMOOTH_QUADTO: case SVG_SMOOTH_QUADTO_REL: return 2;
    case SVG_HLINETO: case SVG_HLINETO_REL: case SVG_VLINETO: case SVG_VLINETO_REL: return 1;
    case SVG_QUADTO: case SVG_QUADTO_REL: case SVG_SMOOTH_CURVETO: case SVG_SMOOTH_CURVETO_REL: return 4;
    case SVG_CURVETO: case SVG_CURVETO_REL: return 6;
    case SVG_ARC: case SVG_ARC_REL: return 7;
    default: return 0;
    }
}

// Relative commands have even codes, so the order of the token codes must keep that parity. A
// closepath is excluded because it has no operands to shift.
bool IsRelative(int command) { return command % 2 == 0 && command != SVG_CLOSEPATH; }

// The quadratic control point standing in for a cubic segment.
void QuadraticControl(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, float& qx,
                      float& qy)
{
    // This averages the two estimates (3 * x1 - x0) / 2 and (3 * x2 - x3) / 2. With 0, 2, 2, 0 it
    // gives 0.75 * 4 - 0 = 3, the exact control of the quadratic that this cubic equals.
    qx = static_cast<float>(0.75 * (static_cast<double>(x1) + x2) - 0.25 * (static_cast<double>(x0) + x3));
    qy = static_cast<float>(0.75 * (static_cast<double>(y1) + y2) - 0.25 * (static_cast<double>(y0) + y3));
}

double SignedAngle(double ux, double uy, double vx, double vy)
{
    const double lengths = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
    if (lengths == 0)
        return 0;
    // Rounding can push the cosine slightly outside -1 to 1, where acos returns no number, hence
    // the clamp. The sign of the cross product then gives the direction of the turn: (1,0) to
    // (0,1) is positive, to (0,-1) negative.
    const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, (ux * vx + uy * vy) / lengths)));
    return ux * vy - uy * vx < 0 ? -angle : angle;
}

}  // namespace

void CImportSvg::PointBetween(float ax, float ay, float bx, float by, double t, float& x, float& y)
{
    const float dx = bx - ax, dy = by - ay;
    x = static_cast<float>(ax + t * dx);
    y = static_cast<float>(ay + t * dy);
}

void CImportSvg::MidPoint(float ax, float ay, float bx, float by, float& x, float& y)
{
    const float sx = ax + bx, sy = ay + by;
    x = static_cast<float>(sx / 2.0);
    y = static_cast<float>(sy / 2.0);
}

// Splits the cubic into four quadratics that meet on it at a quarter, half and three quarters of
// its parameter. For (0,0), (0,16), (16,16), (16,0) the joints are (2.5,9), (8,12) and (13.5,9).
void CImportSvg::AddCubicAsQuadratics(NSidedByFrame& shape, float x0, float y0, float x1, float y1, float x2,
                                      float y2, float x3, float y3)
{
    float ax, ay, bx, by;
    PointBetween(x0, y0, x1, y1, 0.75, ax, ay);
    PointBetween(x3, y3, x2, y2, 0.75, bx, by);
    const auto dx = static_cast<float>((x3 - x0) / 16.0), dy = static_cast<float>((y3 - y0) / 16.0);
    float c1x, c1y, c2x, c2y, c3x, c3y, c4x, c4y;
    PointBetween(x0, y0, x1, y1, 0.375, c1x, c1y);
    PointBetween(ax, ay, bx, by, 0.375, c2x, c2y);
    // The shift by a sixteenth of the chord is what puts the outer joints on the cubic. In the
    // example above c2x is 6 - 1 = 5, and the middle of c1x = 0 and c2x is 2.5.
    c2x -= dx, c2y -= dy;
    PointBetween(bx, by, ax, ay, 0.375, c3x, c3y);
    c3x += dx, c3y += dy;
    PointBetween(x3, y3, x2, y2, 0.375, c4x, c4y);
    float a1x, a1y, a2x, a2y, a3x, a3y;
    MidPoint(c1x, c1y, c2x, c2y, a1x, a1y);
    MidPoint(ax, ay, bx, by, a2x, a2y);
    MidPoint(c3x, c3y, c4x, c4y, a3x, a3y);
    AddCurve(shape, a1x, a1y, c1x, c1y);
    AddCurve(shape, a2x, a2y, c2x, c2y);
    AddCurve(shape, a3x, a3y, c3x, c3y);
    AddCurve(shape, x3, y3, c4x, c4y);
}

void CImportSvg::AddArc(NSidedByFrame*& target, float x1, float y1, float rx, float ry, float rotation, int large,
                        int sweep, float x2, float y2)
{
    // A zero radius turns the arc into a straight line, and equal end points draw nothing unless a
    // radius is zero. Both cases must leave before the divisions by the radii and lengths below.
    if (rx == 0 || ry == 0 || (x1 == x2 && y1 == y2)) {
        if (rx == 0 || ry == 0)
            if (CheckVertexLimit(*target))
                AddLine(*target, x2, y2);
        return;
    }
    // The rotation is cut to whole degrees and brought within one turn: 390.5 becomes 390 and then
    // 30.
    const double degrees = std::fmod(std::trunc(static_cast<double>(rotation)), 360.0);
    const auto phi = static_cast<float>(degrees * kPi / 180.0);
    const float cs = std::cos(phi), sn = std::sin(phi);
    double Rx = std::fabs(rx), Ry = std::fabs(ry);
    // From here the end points are converted to a centre and two angles. The half chord is turned
    // into the axes of the ellipse, where the centre is easy to compute.
    const double dx = (x1 - x2) * 0.5, dy = (y1 - y2) * 0.5;
    const double x1p = cs * dx + sn * dy, y1p = -sn * dx + cs * dy;
    // Radii too small for the end points grow until the arc fits.
    const double lambda = (x1p * x1p) / (Rx * Rx) + (y1p * y1p) / (Ry * Ry);
    if (lambda > 1) {
        // From (0,0) to (10,0) with radii of 2, lambda is 25 / 4 = 6.25, and its root 2.5 grows
        // both radii to 5, just enough to span the chord.
        Rx *= std::sqrt(lambda);
        Ry *= std::sqrt(lambda);
    }
    const auto rx2 = static_cast<float>(Rx * Rx), ry2 = static_cast<float>(Ry * Ry);
    const double num = static_cast<double>(rx2) * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p;
    const double den = rx2 * y1p * y1p + ry2 * x1p * x1p;
    // k stays zero when the quotient is negative or too small to use; the centre then lies halfway
    // between the end points.
    double k = 0;
    if (std::fabs(num) >= 1 && std::fabs(den) >= 0.01 && std::fabs(num / den) >= 0.001 && num / den > 0)
        k = std::sqrt(num / den);
    // Two ellipses pass through both points; the flags choose the centre. From (10,0) to (0,10)
    // with radii of 10, large 0 and sweep 1, k stays 1 and the centre comes out at (0,0).
    if ((large != 0) == (sweep != 0))
        k = -k;
    const double cxp = k * Rx * y1p / Ry, cyp = -k * Ry * x1p / Rx;
    const double cx = cs * cxp - sn * cyp + (x1 + x2) / 2.0;
    const double cy = sn * cxp + cs * cyp + (y1 + y2) / 2.0;
    const double ux = (x1p - cxp) / Rx, uy = (y1p - cyp) / Ry;
    const double vx = (-x1p - cxp) / Rx, vy = (-y1p - cyp) / Ry;
    double theta = SignedAngle(1, 0, ux, uy);
    const double t = theta / kTwoPi;
    theta = (t - std::trunc(t)) * 2 * kPi;
    double delta = SignedAngle(ux, uy, vx, vy);
    // SignedAngle gives the shorter way round, so a full turn is added or taken off when sweep
    // asks for the other direction: 90 degrees without sweep becomes -270.
    if (!sweep && delta > 0)
        delta -= kTwoPi;
    if (sweep && delta < 0)
        delta += kTwoPi;
    // dx and dy are half the chord, so chords shorter than about 89 units get four parts and
    // longer ones eight.
    const int parts = dx * dx + dy * dy < 2000 ? 4 : 8;
    // Eight samples span seven steps in each part. For a quarter circle in four parts a step is 90
    // / 28, about 3.2 degrees.
    const double step = delta / (7.0 * parts);
    auto at = [&](double angle, BezierPoint& p) {
        p.x = static_cast<float>(cs * Rx * std::cos(angle) - sn * Ry * std::sin(angle) + cx);
        p.y = static_cast<float>(sn * Rx * std::cos(angle) + cs * Ry * std::sin(angle) + cy);
    };
    double angle = theta;
    for (int part = 0; part < parts; ++part) {
        BezierPoint samples[8];
        for (int i = 0; i < 8; ++i) {
            at(angle, samples[i]);
            // Not advanced after the last sample, so the next part starts on the very point where
            // this one ended.
            if (i < 7)
                angle += step;
        }
        if (!CheckVertexLimit(*target))
            continue;
        CCubicBezier fitter;
        fitter.FitCurve(samples, 8, 0.5);
        const BezierPoint q = fitter.QuadraticControl();
        AddCurve(*target, fitter.m_dEndX, fitter.m_dEndY, q.x, q.y);
    }
}

// Returns 0 only when there is no shape to draw into or a new one cannot be made. Errors in the
// data itself go to the log and give 1.
int CImportSvg::ReadPathData(const std::string& d, const std::string& groupId, uint32_t fillColor,
                             uint32_t strokeColor, int strokeKind, int strokeWidth)
{
    if (m_PathShapes.empty())
        return 0;
    std::string text;
    text.reserve(d.size() * 2);
    for (char c : d) {
        // Command letters are set apart because the lexer lets digits and dashes continue a name:
        // "M10-5" would be read as one name, but becomes " M 10 -5". An e is not split off, so
        // exponents stay with their number.
        if (std::string_view("mMlLzZcCsSqQtTaAhHvV").find(c) != std::string_view::npos) {
            text += ' ';
            text += c;
            text += ' ';
        } else if (c == '-') {
            text += " -";
        } else {
            text += c;
        }
    }
    CSvgString source(text);
    ResetLexer();
    SvgTokenValue value;
    int line = 0;
    // Path data in error is drawn up to the error, as SVG has it: the
    // commands before it stay, the message goes to the log and the drawing
    // is read on.
    const auto inError = [&](const char* message) {
        AddErrorAt(source, line, message);
        return 1;
    };
    NSidedByFrame* target = m_PathShapes.front();
    float curX = 0, curY = 0, startX = 0, startY = 0;
    // pendingRestart means that a contour was closed and the next one goes into the same shape;
    // its first vertex must then carry the restart flag.
    bool pendingRestart = false, firstCommand = true, afterMoveAbs = false, afterMoveRel = false;
    int lastCommand = 0, closeCount = 0;
    // The control point a smooth curve reflects, when the previous command left one.
    bool haveCubicControl = false, haveQuadControl = false;
    float lastCubicX = 0, lastCubicY = 0, lastQuadX = 0, lastQuadY = 0;
    for (;;) {
        int token = PeekToken(source);
        if (token == ',') {
            GetToken(source, value, line);
            token = PeekToken(source);
            // After a comma only a number or the end may follow, so neither a second comma nor a
            // command letter is accepted there.
            if (!IsNumber(token) && token != SVG_END && token != 0) {
                return inError("expecting float or integer");
            }
        }
        if (token == SVG_END || token == 0)
            return 1;
        int command = 0;
        if (IsNumber(token)) {
            // Numbers without a letter repeat the last command, except that after a moveto they
            // draw lines: "M 0 0 10 0" draws a line to (10,0). After a closepath lastCommand is
            // zero, so bare numbers are an error.
            command = afterMoveAbs ? SVG_LINETO : afterMoveRel ? SVG_LINETO_REL : lastCommand;
            if (command == 0) {
                return inError("expecting a path command");
            }
        } else {
            afterMoveAbs = afterMoveRel = false;
            if (!IsCommand(token)) {
                return inError("expecting a path command");
            }
            lastCommand = 0;
            command = token;
            GetToken(source, value, line);
        }
        float args[7] = {};
        const int count = OperandCount(command);
        for (int i = 0; i < count; ++i) {
            if (i > 0 && PeekToken(source) == ',')
                GetToken(source, value, line);
            const int kind = GetToken(source, value, line);
            if (!IsNumber(kind)) {
                return inError("expecting float or integer");
            }
            args[i] = kind == SVG_REAL ? ParseNumber(value.text) : static_cast<float>(std::atoi(value.text.c_str()));
        }
        const bool relative = IsRelative(command);
        // Relative operands are measured from the current point and absolute ones from zero, so
        // the cases below add ox and oy without asking which kind they have.
        const float ox = relative ? curX : 0, oy = relative ? curY : 0;
        // Once the limit refuses more vertices, commands are still read and still move the current
        // point; only the drawing is left out.
        const bool allowed = CheckVertexLimit(*target) != 0;
        // Must run before a case adds its own vertex. A command drawn right after a closepath
        // opens its contour at the start point of the closed one.
        auto restartIfPending = [&]() {
            if (pendingRestart && command != SVG_MOVETO && command != SVG_MOVETO_REL && command != SVG_CLOSEPATH &&
                allowed)
                AddLine(*target, startX, startY, 1);
        };
        bool leftCubic = false, leftQuad = false;
        switch (command) {
        case SVG_MOVETO:
        case SVG_MOVETO_REL: {
            const float tx = ox + args[0], ty = oy + args[1];
            if (pendingRestart) {
                if (allowed)
                    AddLine(*target, tx, ty, 1);
            } else if (firstCommand) {
                if (allowed)
                    AddLine(*target, tx, ty, 0);
            } else {
                // The sub-path before was left open, so this one gets its own shape. "M0 0 L10 0
                // M20 20 L30 20" makes two shapes; with a Z before the second M it makes two
                // contours in one.
                NSidedByFrame* shape = CreatePathShape(groupId, fillColor, strokeColor, strokeKind, strokeWidth);
                if (!shape)
                    return 0;
                m_PathShapes.push_back(shape);
                target = shape;
                AddLine(*target, tx, ty, 0);
            }
            // The start point is kept for a closepath, which returns to it.
            curX = startX = tx;
            curY = startY = ty;
            afterMoveAbs = command == SVG_MOVETO;
            afterMoveRel = command == SVG_MOVETO_REL;
            firstCommand = false;
            break;
        }
        case SVG_LINETO:
        case SVG_LINETO_REL: {
            const float tx = ox + args[0], ty = oy + args[1];
            if (pendingRestart) {
                restartIfPending();
                if (allowed)
                    AddLine(*target, tx, ty);
            } else if (firstCommand) {
                firstCommand = false;
                break;
            } else if (allowed) {
                AddLine(*target, tx, ty);
            }
            curX = tx, curY = ty;
            firstCommand = false;
            break;
        }
        case SVG_HLINETO:
        case SVG_HLINETO_REL:
        case SVG_VLINETO:
        case SVG_VLINETO_REL: {
            restartIfPending();
            const bool horizontal = command == SVG_HLINETO || command == SVG_HLINETO_REL;
            // The coordinate without an operand is taken from the current point as it is.
            const float tx = horizontal ? ox + args[0] : curX, ty = horizontal ? curY : oy + args[0];
            if (allowed)
                AddLine(*target, tx, ty);
            curX = tx, curY = ty;
            break;
        }
        case SVG_QUADTO:
        case SVG_QUADTO_REL:
        case SVG_SMOOTH_QUADTO:
        case SVG_SMOOTH_QUADTO_REL: {
            restartIfPending();
            float cx, cy, tx, ty;
            if (command == SVG_QUADTO || command == SVG_QUADTO_REL) {
                cx = ox + args[0], cy = oy + args[1], tx = ox + args[2], ty = oy + args[3];
            } else {
                // The previous control point mirrored in the current point: with (8,6) before and
                // (10,10) now it is (12,14). Without a quadratic command directly before, the
                // current point itself serves as control.
                cx = haveQuadControl ? 2 * curX - lastQuadX : curX;
                cy = haveQuadControl ? 2 * curY - lastQuadY : curY;
                tx = ox + args[0], ty = oy + args[1];
            }
            if (allowed)
                AddCurve(*target, tx, ty, cx, cy);
            // A reflected control point is stored too, so a chain of smooth commands keeps
            // mirroring the one before.
            lastQuadX = cx, lastQuadY = cy, leftQuad = true;
            curX = tx, curY = ty;
            break;
        }
        case SVG_CURVETO:
        case SVG_CURVETO_REL:
        case SVG_SMOOTH_CURVETO:
        case SVG_SMOOTH_CURVETO_REL: {
            restartIfPending();
            float x1, y1, x2, y2, x3, y3;
            if (command == SVG_CURVETO || command == SVG_CURVETO_REL) {
                x1 = ox + args[0], y1 = oy + args[1], x2 = ox + args[2], y2 = oy + args[3];
                x3 = ox + args[4], y3 = oy + args[5];
            } else {
                x1 = haveCubicControl ? 2 * curX - lastCubicX : curX;
                y1 = haveCubicControl ? 2 * curY - lastCubicY : curY;
                x2 = ox + args[0], y2 = oy + args[1], x3 = ox + args[2], y3 = oy + args[3];
            }
            if (allowed) {
                const float ddx = x3 - curX, ddy = y3 - curY;
                // End points less than 30 units apart get a single quadratic, others four. The
                // distance between the ends decides, not the length of the curve.
                if (ddx * ddx + ddy * ddy < 900) {
                    float qx, qy;
                    QuadraticControl(curX, curY, x1, y1, x2, y2, x3, y3, qx, qy);
                    AddCurve(*target, x3, y3, qx, qy);
                } else {
                    AddCubicAsQuadratics(*target, curX, curY, x1, y1, x2, y2, x3, y3);
                }
            }
            // A following smooth curve mirrors the second control point, the one next to the end.
            lastCubicX = x2, lastCubicY = y2, leftCubic = true;
            curX = x3, curY = y3;
            break;
        }
        case SVG_ARC:
        case SVG_ARC_REL: {
            restartIfPending();
            const float tx = ox + args[5], ty = oy + args[6];
            AddArc(target, curX, curY, args[0], args[1], args[2], args[3] != 0, args[4] != 0, tx, ty);
            curX = tx, curY = ty;
            break;
        }
        case SVG_CLOSEPATH: {
            ++closeCount;
            // From the second closepath on there is more than one contour, so the first vertex
            // gets the restart mark too, which AddLine gave it as 0 at the first moveto.
            if (closeCount == 2 && target->GetVertexCount() > 0)
                if (CVertexByFrame* first = target->GetVertexAt(0); first && first->GetParent())
                    first->GetParent()->SetRestart(1);
            // The peeked token stays held for the next round of the loop. It decides how to close:
            // a single contour at the end of the data uses CloseShape, otherwise a line back to
            // the start leaves room for further contours.
            const int next = PeekToken(source);
            if (pendingRestart || closeCount > 1) {
                pendingRestart = true;
                if (allowed)
                    AddLine(*target, startX, startY);
            } else if (next == SVG_END || next == 0) {
                target->CloseShape();
            } else {
                pendingRestart = true;
                if (allowed)
                    AddLine(*target, startX, startY);
            }
            // A relative command after the closepath is measured from the start of the closed
            // contour.
            curX = startX, curY = startY;
            break;
        }
        default:
            break;
        }
        // A closepath leaves pendingRestart set for the command after it, and lastCommand at zero.
        if (command != SVG_CLOSEPATH) {
            pendingRestart = false;
            lastCommand = command;
        }
        // Set anew in each round, so any other command in between makes a smooth curve forget the
        // old control point.
        haveCubicControl = leftCubic;
        haveQuadControl = leftQuad;
    }
}
