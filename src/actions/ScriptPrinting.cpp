/*
 * Cuts script text into printed lines and draws them with cairo into a string in memory, which is
 * written to disk only when the finished surface reports no error. The same line cutter serves the
 * counting pass and the drawing pass, so the page count holds only while both use the same width
 * and measure. Empty text bypasses cairo and gets a file without pages.
 */
#include "actions/ScriptPrinting.h"

#include <algorithm>
#include <cstdio>
#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo.h>
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/fonts/Fonts.h"

namespace actions {

// Measures the whole line again after each added character, so a line that reaches exactly the
// width already counts as too long. With one unit per character and width 8, "hello world" stops
// at "hello wo"; the last blank is at 5, so the position goes from 8 back to 6 and "hello " is
// returned with its blank.
std::string NextPrintLine(const std::string& text, std::size_t& position, int width, const PrintMeasure& measure)
{
    std::string line;
    bool ended = false, overflowed = false;
    while (position < text.size()) {
        const char c = text[position];
        if (c == '\r') {
            ++position;
            // "\r\n" is one break; taken as two it would print an extra empty line.
            if (position < text.size() && text[position] == '\n')
                ++position;
            ended = true;
            break;
        }
        if (c == '\n') {
            ++position;
            ended = true;
            break;
        }
        line += c;
        ++position;
        if (measure(line) >= width) {
            overflowed = true;
            break;
        }
    }
    // A blank that reaches the width may stay at the end, since no word is cut there. The last
    // character is looked at only after an overflow, when the line cannot be empty.
    if (ended || !overflowed || line.back() == ' ')
        return line;
    const std::size_t space = line.rfind(' ');
    if (space != std::string::npos) {
        position -= line.size() - (space + 1);
        line.resize(space + 1);
    } else if (line.size() > 1) {
        // A character wider than the page still takes its own line.
        line.pop_back();
        --position;
    }
    return line;
}

int CountPrintLines(const std::string& text, int width, const PrintMeasure& measure)
{
    int count = 0;
    // Ends because each call moves the position by at least one character. A break at the very end
    // of the text adds no empty line.
    for (std::size_t position = 0; position < text.size(); ++count)
        NextPrintLine(text, position, width, measure);
    return count;
}

int PrintPageCount(int lines, int linesPerPage)
{
    if (linesPerPage <= 0)
        return 0;
    // A started page counts in full: 101 lines at 50 a page give 2 + 1 = 3.
    return lines / linesPerPage + (lines % linesPerPage ? 1 : 0);
}

namespace {

cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// An empty script is a job that ends with no page; cairo would always add
// a blank one, so this file is written by hand.
std::string PagelessJob(bool postScript)
{
    if (postScript)
        return "%!PS-Adobe-3.0\n%%Pages: 0\n%%EndComments\n%%Trailer\n%%EOF\n";
    std::string pdf = "%PDF-1.4\n";
    const std::size_t catalog = pdf.size();
    pdf += "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    const std::size_t pages = pdf.size();
    pdf += "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n";
    const std::size_t table = pdf.size();
    char entries[64];
    // A PDF cross-reference entry is exactly 20 bytes, so the blank before the line break must
    // stay. The catalog's offset is 9, the length of the "%PDF-1.4" line with its break.
    std::snprintf(entries, sizeof entries, "%010zu 00000 n \n%010zu 00000 n \n", catalog, pages);
    pdf += "xref\n0 3\n0000000000 65535 f \n" + std::string(entries);
    return pdf + "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
}

}  // namespace

bool PrintScriptToFile(const std::string& text, int points, const std::string& path)
{
    if (!platform::OutputProblem(path).empty())
        return false;
    const bool postScript = path.size() > 3 && path.compare(path.size() - 3, 3, ".ps") == 0;
    if (text.empty())
        return platform::WriteWholeFile(path, PagelessJob(postScript)) == platform::WriteFailure::None;
    // A4 in points; the printable area keeps a printer's half inch round it.
    constexpr double kPageWidth = 595.0, kPageHeight = 842.0, kEdge = 36.0;
    std::string bytes;
    cairo_surface_t* surface = postScript
                                   ? cairo_ps_surface_create_for_stream(Collect, &bytes, kPageWidth, kPageHeight)
                                   : cairo_pdf_surface_create_for_stream(Collect, &bytes, kPageWidth, kPageHeight);
    cairo_t* cr = cairo_create(surface);
    // The face from its file, so that printing needs no font lookup of cairo's own.
    // The FreeType face lives as long as cairo keeps the font face.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    static const cairo_user_data_key_t kFaceKey{};
    FT_Face ftFace = nullptr;
    cairo_font_face_t* face = nullptr;
    const std::string file = platform::FindFontFile("Arial", 400, false);
    if (library && !file.empty() && FT_New_Face(library, file.c_str(), 0, &ftFace) == 0) {
        face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
        // The callback frees the FreeType face when the last reference to the cairo face goes, so
        // it must not be freed here as well.
        cairo_font_face_set_user_data(face, &kFaceKey, ftFace,
                                      [](void* data) { FT_Done_Face(static_cast<FT_Face>(data)); });
        cairo_set_font_face(cr, face);
    } else {
        cairo_select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }
    cairo_set_font_size(cr, std::max(1, points));
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const int lineHeight = std::max(1, static_cast<int>(font.ascent + font.descent + 0.5));
    const int width = static_cast<int>(kPageWidth - 2 * kEdge), height = static_cast<int>(kPageHeight - 2 * kEdge);
    // Measures with the font and size that the context holds at the time of the call, so both are
    // set before the lines are counted.
    const PrintMeasure measure = [cr](std::string_view piece) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, platform::ToUtf8(piece).c_str(), &extents);
        return static_cast<int>(extents.x_advance + 0.5);
    };
    // The printable height is 842 - 72 = 770, so a line height of 12 gives 64 lines a page.
    const int linesPerPage = std::max(1, height / lineHeight);
    const int pages = PrintPageCount(CountPrintLines(text, width, measure), linesPerPage);
    std::size_t position = 0;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int page = 0; page < pages; ++page) {
        for (int row = 0; row < linesPerPage && position < text.size(); ++row) {
            const std::string line = NextPrintLine(text, position, width, measure);
            cairo_move_to(cr, kEdge, kEdge + row * lineHeight + font.ascent);
            cairo_show_text(cr, platform::ToUtf8(line).c_str());
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing makes cairo send the rest of the document to Collect; only then are the bytes
    // complete and the status worth reading.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (face)
        cairo_font_face_destroy(face);
    return ok && platform::WriteWholeFile(path, bytes) == platform::WriteFailure::None;
}

}  // namespace actions
