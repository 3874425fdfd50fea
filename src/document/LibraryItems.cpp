/*
 * Loads and saves the colour dialogs' swatches and maps component names to their kind numbers. A
 * solid swatch is complete in its own record, whereas a gradient swatch is a bare tag followed by
 * the gradient's record.
 */
#include "document/LibraryItems.h"

#include <string>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/movie/ZevMovie.h"

CLibMovieClip::CLibMovieClip(CZevMovie* movie) : m_Movie(movie) {}
CLibMovieClip::~CLibMovieClip() = default;

int CSolidSample::Load(CRecordReader& reader)
{
    reader.SetClass("CSolidSample");
    uint32_t color = 0;
    // The colour goes through a local, so m_Color keeps its old value unless both lines were read.
    if (!reader.Unsigned(color, "$c$") || !reader.Int(m_Transparency, "$t$"))
        return 0;
    m_Color = color;
    return 1;
}

int CGradientSample::Load(CRecordReader& reader)
{
    // The swatch's gradient is a record of its own ("$gsa$").
    reader.SetClass("CGradientSample");
    return 1;
}

int CSolidSample::Save(CRecordWriter& writer) const
{
    writer.Tag("$ssam$");
    writer.Unsigned("$c$", m_Color);
    writer.Int("$t$", m_Transparency);
    return writer.Ok() ? 1 : 0;
}

int CGradientSample::Save(CRecordWriter& writer) const
{
    writer.Tag("$gsam$");
    // A swatch without a gradient writes its tag alone.
    if (m_Gradient && !m_Gradient->SaveAsSample(writer))
        return 0;
    return writer.Ok() ? 1 : 0;
}

// The whole name must match, including case; 0 means no component.
int ComponentKindOfName(const std::string& name)
{
    static const struct {
        const char* name;
        int kind;
    } kinds[] = {
        {"VC8_Button", 16001}, {"VC8_ComboBox", 16002}, {"VC8_ContentPane", 16003}, {"VC8_Object", 16004},
        {"VC8_Slider", 16005}, {"VC8_Switch", 16006}, {"VC8_SlideShow", 16007}, {"VC8_MediaPlayer", 16009},
    };
    for (const auto& k : kinds)
        if (name == k.name)
            return k.kind;
    return 0;
}
