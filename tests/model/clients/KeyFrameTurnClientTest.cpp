// The key frame's turns checked against the rotation of a 2D graphics
// library (python3-cairo): a turn by theta on the stage, whose y axis grows
// downwards, is the library's rotation by -theta about the pivot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "CommandSupport.h"
#include "RecordingShape.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "platform/Folders.h"
#include "../../support/ClientMissing.h"

namespace {

// Turns a box through the key frame's own methods, has a generated Python script turn the same
// points with cairo, and compares the two lists pair by pair. Nothing but order links the lists:
// the script's loops, the reading loops and the shape's points must all run by turn and then by
// point.
struct Turn {
    const char* name;
    // Zoom and origin go to the main frame state only; the script ignores them, so the result must
    // not depend on the view.
    float zoom;
    int originX, originY;
    int quarter;  // 1 left, -1 right, 0 a turn by `degrees`
    // Needed for quarter turns as well, because the script works from this value alone.
    double degrees;
};

// The four corners in order, then the middle of the right edge and a point inside.
const float kPoints[][2] = {{90, 40}, {110, 40}, {110, 60}, {90, 60}, {110, 50}, {97.5f, 43.25f}};

// The points after the key frame's turn of a box whose centre is (100, 50).
std::vector<std::pair<double, double>> TurnedByKeyFrame(const Turn& t)
{
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;
    main.m_Zoom = t.zoom;
    main.m_StageOriginX = t.originX;
    main.m_StageOriginY = t.originY;
    CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
    movie.AddKeyFrame(frame);
    auto* definition = new ShapeWV("box");
    movie.AddShapeParent(definition);
    auto* box = CRecordingShape::Box(definition, kPoints[0][0], kPoints[0][1], kPoints[2][0], kPoints[2][1]);
    box->AddPoint(kPoints[4][0], kPoints[4][1]);
    box->AddPoint(kPoints[5][0], kPoints[5][1]);
    box->Select();
    frame->AddShape(box);
    frame->BeginModification(0, "turn", 0);
    if (t.quarter > 0)
        frame->RotateLeft90();
    else if (t.quarter < 0)
        frame->RotateRight90();
    else {
        const double theta = t.degrees * std::numbers::pi / 180.0;
        // The bounds are left, right, top, bottom, and the 0.5 fractions put the pivot at (100,
        // 50). At 30 degrees (110, 50) goes to about (108.66, 45): up, as y grows downwards.
        frame->Rotate(90, 110, 40, 60, std::sin(theta), std::cos(theta), 0.5f, 0.5f);
    }
    std::vector<std::pair<double, double>> out;
    // Read through the frame and not through box, so the check holds even if the frame has put
    // another object in its place.
    for (const CVertexByFrame* p : static_cast<CRecordingShape*>(frame->GetShapeAt(0))->m_Points)
        out.emplace_back(p->GetX(), p->GetY());
    // The coordinates are already copied, so the result does not depend on the movie's contents.
    movie.DeleteContents();
    return out;
}

TEST(KeyFrameTurnClient, TurnsMatchTheLibrarysRotationAboutThePivot)
{
    // The system's interpreter has the Debian module even when another
    // python3 comes first on the PATH.
    std::string out, python;
    for (const char* candidate : {"python3", "/usr/bin/python3"})
        if (RunCommand(std::string(candidate) + " -c 'import cairo'", out) == 0) {
            python = candidate;
            break;
        }
    if (python.empty())
        PELLWICK_CLIENT_MISSING("python3 with the cairo module is not installed (Debian package python3-cairo)");
    const Turn turns[] = {{"left", 1.0f, 0, 0, 1, 90}, {"right", 1.0f, 0, 0, -1, -90},
        {"left at zoom 2", 2.0f, 37, 11, 1, 90}, {"right at zoom 2", 2.0f, 5, 8, -1, -90},
        {"30 degrees", 1.0f, 0, 0, 0, 30}, {"-135 degrees", 1.0f, 0, 0, 0, -135}};

    std::ostringstream script;
    script << "import cairo, math\n";
    // Prints one line per turn and point, 6 x 6 = 36. transform_distance ignores translation, so
    // the pivot is subtracted before and added back after.
    for (const Turn& t : turns)
        for (const auto& p : kPoints)
            script << "m = cairo.Matrix.init_rotate(-math.radians(" << t.degrees << "))\n"
                   << "dx, dy = m.transform_distance(" << p[0] << " - 100.0, " << p[1] << " - 50.0)\n"
                   << "print('%.9f %.9f' % (100.0 + dx, 50.0 + dy))\n";
    const std::filesystem::path file = platform::TempFolder() / "turns.py";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Python opens it.
    std::ofstream(file) << script.str();
    ASSERT_EQ(RunCommand(python + " " + file.string(), out), 0) << out;

    std::istringstream lines(out);
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.name);
        for (const auto& [x, y] : TurnedByKeyFrame(t)) {
            double ex = 0, ey = 0;
            // Fails if the script printed fewer numbers than there are points.
            ASSERT_TRUE(lines >> ex >> ey) << out;
            EXPECT_NEAR(x, ex, 1e-4);
            EXPECT_NEAR(y, ey, 1e-4);
        }
    }
}

}  // namespace
