// The path element: its shapes made while the d value is read, then all of
// them finished with the element's final style, transform, name and gradient.
#include <cmath>
#include <cstdlib>

#include "common/geometry/CubicBezier.h"
#include "import/svg/ImportSvg.h"
#include "import/svg/SvgElementText.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

NSidedByFrame* CImportSvg::CreatePathShape(const std::string& groupId, uint32_t fillColor, uint32_t strokeColor,
                                           int, int strokeWidth)
{
    // The colours and width are those known when the shape is made; FinishPathShapes sets the
    // final ones once all attributes are read.
    NSidedByFrame* record = NewVectorShape(0, fillColor, strokeWidth, strokeColor, 1);
    if (!record)
        return nullptr;
    vector_import::ImportedShape& info = Info(record);
    info.m_nPathMark = 1;
    if (m_bInDefs)
        info.m_bShown = 0;
    info.m_nReservedSlots = 4000;
    info.m_strSvgGroupId = groupId;
    return record;
}

int CImportSvg::ReadPath(const std::string& text, int start, int end, const SvgStyleState& state)
{
    const std::string element = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    // Without white space there is only a tag name and no attribute, which counts as read, not as
    // a failure.
    if (element.find_first_of(" \t\r\n") == std::string::npos)
        return 1;
    const std::string attributes = svg_import::AttributeText(text, start, end);
    m_PathShapes.clear();
    CSvgString source(attributes);
    ResetLexer();
    // A copy of the inherited style: attributes of this element override it without reaching the
    // caller's state.
    SvgStyleState s = state;
    SvgMatrix matrix = SvgMatrix::Of(state);
    SvgMatrix gradientMatrix;
    const CSvgGradient* gradient = nullptr;
    std::string id;
    bool failed = false;
    // The first shape must exist before the attributes are read, because ReadPathData draws into
    // the front of m_PathShapes and gives up when the list is empty.
    NSidedByFrame* first = CreatePathShape(s.m_strGroupId, s.m_nFillColor, s.m_nStrokeColor, s.m_nStrokeKind,
                                           s.m_nStrokeWidth);
    // Failing to get a shape ends the import of this path with 0 only if the shape limit is the
    // cause.
    if (!first)
        return TooManyShapes() ? 0 : 1;
    m_PathShapes.push_back(first);
    SvgTokenValue value;
    int line = 0;
    while (!failed) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            break;
        std::string v;
        const bool honoured = token == SVG_FILL || token == SVG_STROKE_WIDTH || token == SVG_STROKE ||
                              token == SVG_D || token == SVG_CLASS || token == SVG_TRANSFORM ||
                              token == SVG_STYLE || token == SVG_FILL_OPACITY || token == SVG_STROKE_OPACITY ||
                              token == SVG_ID;
        // Only the name is consumed here. The equals sign and the value come round as tokens of
        // their own and are passed over the same way; a quoted value is one string token, so words
        // inside it are not taken for attributes.
        if (!honoured) {
            GetToken(source, value, line);
            continue;
        }
        if (!ReadAttributeValue(source, value, line, v)) {
            failed = true;
            break;
        }
        switch (token) {
        case SVG_FILL:
            if (v == "none") {
                s.m_nFillKind = 0;
            } else if (v.find("url(#") != std::string::npos) {
                gradient = FindGradientByUrl(v);
                // Keeps the matrix as it stands at this attribute; a transform read later changes
                // matrix but not this copy.
                gradientMatrix = matrix;
            } else {
                s.m_nFillColor = ParseColor(v, &s.m_fFillAlpha);
                s.m_nFillKind = 1;
            }
            break;
        case SVG_STROKE_WIDTH:
            // Adding 0.9 before the cast rounds most fractions up: 0.5 gives 1, 1.2 gives 2, and a
            // whole 1 stays 1. The upper bound keeps the cast to int in range.
            s.m_nStrokeWidth = static_cast<int>(std::fmin(ParseLength(v, LengthAxis::Diagonal) + 0.9f, 1.0e6f));
            break;
        case SVG_STROKE:
            if (v == "none") {
                s.m_nStrokeKind = 0;
            } else {
                s.m_nStrokeColor = ParseColor(v, &s.m_fStrokeAlpha);
                s.m_nStrokeKind = 1;
            }
            if (s.m_nStrokeWidth == 0)
                s.m_nStrokeWidth = 1;
            break;
        case SVG_D: {
            // ReadPathData peeks into a source of its own through the same token slot, so the
            // token held for this attribute list is put aside and restored afterwards.
            const HeldToken held = SaveLookahead();
            if (!ReadPathData(v, s.m_strGroupId, s.m_nFillColor, s.m_nStrokeColor, s.m_nStrokeKind, s.m_nStrokeWidth))
                failed = true;
            RestoreLookahead(held);
            if (TooManyShapes())
                failed = true;
            break;
        }
        case SVG_TRANSFORM:
            failed = !ApplyTransform(v, matrix);
            break;
        case SVG_STYLE: {
            std::string gradientId;
            failed = !ApplyStyle(v, s, gradientId);
            if (!gradientId.empty()) {
                gradient = FindGradient(gradientId);
                gradientMatrix = matrix;
            }
            break;
        }
        case SVG_FILL_OPACITY: s.m_fFillOpacity = ParseOpacity(v); break;
        case SVG_STROKE_OPACITY: s.m_fStrokeOpacity = ParseOpacity(v); break;
        case SVG_ID:
            m_LastId = v;
            id = v;
            break;
        default: break;
        }
    }
    SvgStyleState finished = s;
    finished.m_fTx = matrix.tx, finished.m_fTy = matrix.ty, finished.m_fA = matrix.a, finished.m_fD = matrix.d;
    finished.m_fC = matrix.c, finished.m_fB = matrix.b;
    // Reached after a failure as well, so the shapes drawn up to then still get their style,
    // transform and name.
    FinishPathShapes(finished, gradient, id, gradientMatrix);
    m_PathShapes.clear();
    return failed ? 0 : 1;
}

void CImportSvg::FinishPathShapes(const SvgStyleState& s, const CSvgGradient* gradient, const std::string& id,
                                  const SvgMatrix& gradientMatrix)
{
    // The loop runs over a copy because m_PathShapes is rebuilt meanwhile with only the shapes
    // that TrimOutline lets through.
    const std::vector<NSidedByFrame*> shapes = m_PathShapes;
    m_PathShapes.clear();
    for (NSidedByFrame* shape : shapes) {
        if (TrimOutline(shape))
            continue;
        m_PathShapes.push_back(shape);
        StoreElementMatrix(*shape, gradientMatrix);
        // Simplified before the transform, so the fitting works on the coordinates of the path
        // data, whatever scale the element has.
        if (shape->GetVertexCount() > 100)
            SimplifyPathShape(*shape);
        // The opacity attribute and the alpha of the colour multiply: 0.5 and 0.5 give 0.25.
        svg_import::ApplyFillAndBorder(*shape, s.m_nFillKind, s.m_nFillColor, s.m_nStrokeColor, s.m_nStrokeKind,
                                       s.m_nStrokeWidth, s.m_fFillOpacity * s.m_fFillAlpha,
                                       s.m_fStrokeOpacity * s.m_fStrokeAlpha, false);
        ApplyElementTransform(*shape, SvgMatrix::Of(s));
        // A use may name a path by its own id too.
        Info(shape).m_strSvgId = id;
        if (!IsIdUnusableAsName(id))
            shape->GetShape()->SetName(id);
        // Comes last, over the fill and transform already set. With no gradient the plain fill
        // stays.
        if (gradient)
            ApplyGradientFill(shape, gradient);
    }
}

// Each pass replaces pairs of neighbouring curves by one fitted curve. Where all segments are
// curves, about a third of the vertices go per pass: 300 become 200, then 134, then 90, and the
// loop stops below 100.
void CImportSvg::SimplifyPathShape(NSidedByFrame& shape)
{
    int previous = shape.GetVertexCount();
    for (int pass = 0; pass < 10; ++pass) {
        for (int j = 1; j + 1 < shape.GetVertexCount(); ++j) {
            CVertexByFrame* u = shape.GetVertexAt(j - 1);
            CVertexByFrame* v = shape.GetVertexAt(j);
            CVertexByFrame* w = shape.GetVertexAt(j + 1);
            // Both segments must be curves, and neither may start a contour, or the merge would
            // join separate contours or bend straight lines.
            if (!u || !v || !w || !v->IsCurve() || v->IsRestart() || !w->IsCurve() || w->IsRestart())
                continue;
            // Sixteen points along each of the two segments.
            BezierPoint points[33];
            int n = 0;
            points[n++] = {u->GetX(), u->GetY()};
            auto sample = [&](float x0, float y0, float cx, float cy, float x1, float y1) {
                for (int k = 1; k <= 16; ++k) {
                    const double t = k / 16.0, r = 1 - t;
                    points[n++] = {r * r * x0 + 2 * r * t * cx + t * t * x1, r * r * y0 + 2 * r * t * cy + t * t * y1};
                }
            };
            sample(u->GetX(), u->GetY(), v->GetControlX(), v->GetControlY(), v->GetX(), v->GetY());
            sample(v->GetX(), v->GetY(), w->GetControlX(), w->GetControlY(), w->GetX(), w->GetY());
            CCubicBezier fitter;
            fitter.FitCurve(points, n, 0.5);
            const BezierPoint q = fitter.QuadraticControl();
            // v moves to the end of the fitted curve and takes its control point, which makes w
            // redundant; w is deleted only after that.
            v->SetX(vector_import::FiniteCoordinate(fitter.m_dEndX));
            v->SetY(vector_import::FiniteCoordinate(fitter.m_dEndY));
            v->SetControlX(vector_import::FiniteCoordinate(q.x));
            v->SetControlY(vector_import::FiniteCoordinate(q.y));
            shape.DeleteVertexAt(j + 1);
            // Together with the loop's own step this leaves the next segment alone in this pass.
            // With vertices 0 to 6, pairs 1-2 and 4-5 are merged and 3 and 6 stay.
            ++j;
        }
        const int count = shape.GetVertexCount();
        // A pass that removes fewer than five vertices ends the work early, since further passes
        // would gain little.
        if (count < 100 || std::abs(count - previous) < 5)
            break;
        previous = count;
    }
}
