/*
 * Builds the whole SVG document in memory, header first and then the text each shape of the
 * current key frame writes of itself, and hands it to a replacing file in one piece. A shape that
 * fails therefore ends the export before the target file is opened. Failures leave their reason in
 * m_Problem, and m_Told records whether the user has already seen it.
 */
#include "import/svg/SvgExport.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "document/ZevDoc.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

// A missing key frame or a failing shape only sets m_Problem and leaves m_Told false, so showing
// the message is up to the caller.
int CSvgExport::Write(int scope)
{
    CVKeyFrame* frame = m_Doc.GetCurrentKeyFrame();
    if (!frame) {
        m_Problem = "the document has no key frame";
        return 0;
    }
    const int w = static_cast<int>(m_Doc.m_MovieWidth), h = static_cast<int>(m_Doc.m_MovieHeight);
    std::ostringstream out;
    out << "<?xml version=\"1.0\" standalone=\"no\"?>\n"
        << "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
        << "  \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
        << "<svg width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << " " << h << "\"\n"
        << "     xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
        << "  <title>Pellwick Shapes</title>\n"
        << "  <desc>Pellwick Shapes</desc>\n";
    // Shapes are written relative to the stage's top-left corner.
    const IntPoint stage = StageTopLeftOf(m_Doc.m_MovieWidth, m_Doc.m_MovieHeight);
    const int offsetX = -stage.x, offsetY = -stage.y;
    for (ShapeByFrame* record : frame->CurrentShapes()) {
        if (record && !record->WriteSvg(out, scope, offsetX, offsetY)) {
            m_Problem = "a shape could not be written";
            return 0;
        }
    }
    out << "  </svg>\n";
    // The file is replaced only once all of it was written.
    platform::ReplacingFile file;
    if (!file.Open(m_Path) || !file.Write(out.str()) || !file.Commit()) {
        // EIO stands in when the file reports no error number.
        const std::string error = std::strerror(file.Error() ? file.Error() : EIO);
        m_Problem = error;
        platform::AfxMessageBox(m_Path + ": " + error, platform::MB_OK);
        platform::AfxMessageBox("Could not create the file", platform::MB_OK);
        m_Told = true;
        return 0;
    }
    return 1;
}
